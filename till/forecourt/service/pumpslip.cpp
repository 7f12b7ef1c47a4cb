/*
 * Builds the slip as a fixed sequence of captioned lines. The stored values come from a single
 * fetch of the pump's file and are read as text, while the two flags come from the PumpState
 * passed in, so the slip sets file and memory side by side.
 */
#include "till/forecourt/service/pumpslip.h"

#include "domain/pumpfile/pumpfile.h"
#include "domain/pumpfile/pumpkeys.h"

#include <array>

namespace qem::till::forecourt::service {

namespace {

namespace k = domain::pumpfile::pumpkeys;

// Turns a typed key into a text key of the same section and name, so a value prints as it was
// written: 10.00 stays 10.00 instead of passing through a number.
template <typename T>
domain::pumpfile::PumpKey<std::string> asStored(const domain::pumpfile::PumpKey<T>& key)
{
    return {key.section, key.name};
}

// The slip's flags print as stored Booleans print on this station's slips: True is -1.
std::string flagText(bool flag) { return flag ? "-1" : "0"; }

constexpr std::array<const char*, 7> StepCaptions{"One    : ", "Two    : ", "Three  : ", "Four   : ",
                                                  "Five   : ", "Six    : ", "Seven  : "};

}  // namespace

std::vector<std::string> pumpSlipLines(int pump, const PumpState& state)
{
    const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
    const auto text = [&stored](const auto& key) { return stored.read(asStored(key), std::string()); };
    std::vector<std::string> lines{
        "Status : " + text(k::Status),     "Att    : " + text(k::Attendant), "Money  : " + text(k::Money),
        "Liters : " + text(k::Liter),      "PPL    : " + text(k::PPL),       "Hose   : " + text(k::Hose),
        "IToD   : " + text(k::IdleToDisp), "Force  : " + text(k::ForceSale),
    };
    // Steps count from 1 and the captions from 0, hence the step - 1.
    for (int step = 1; step <= static_cast<int>(StepCaptions.size()); ++step)
        lines.push_back(StepCaptions[step - 1] + text(k::Step(step)));
    lines.insert(lines.end(), 2, "");
    lines.push_back("Display : " + flagText(state.PumpCallTotesRead));
    lines.push_back("Totes   : " + flagText(state.PumpCallTotesRead));
    lines.insert(lines.end(), 2, "");
    for (int hose = 1; hose <= 4; ++hose) {
        const std::string number = std::to_string(hose);
        lines.push_back("Call " + number + " : " + text(k::HoseCall(hose)));
        lines.push_back("Sale " + number + " : " + text(k::HoseSale(hose)));
    }
    // Blank lines bring the slip to its fixed length: 8 values, 7 steps, 2 blank, 2 flags, 2
    // blank, 8 readings and these 6 make 35.
    lines.insert(lines.end(), 6, "");
    return lines;
}

}  // namespace qem::till::forecourt::service
