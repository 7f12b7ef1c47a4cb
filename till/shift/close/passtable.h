#pragma once
// What the shift close itself does to read the totalisers of a pump, by the pump's protocol
// code: which read of the driver that polls the code it calls (by pump or hose by hose), how often
// a pass tries, the pauses around the reads, and the port it opens and closes around them. A
// driver may carry its code's connect, close and hose loop in its own pump read; its row then says
// just "by pump".

#include "till/forecourt/host/protocolcodes.h"

#include <chrono>
#include <optional>
#include <string_view>

namespace qem::shift {

enum class PassRead {
    Pump,              // ReadShiftTotalisers(pump)
    Hose,              // ReadHoseShiftTotalisers(pump, hose), hose by hose
    PumpWhenOneHose,   // by pump for a one-hose pump, otherwise hose by hose
    DriverFilesItself, // the driver files its readings whenever the pump reports them
};

// The hoses a read by pump stands for.
enum class PumpReadCovers { HoseOne, EveryHose };

struct PassRule {
    int code = NoProtocol;
    PassRead read = PassRead::Pump;
    int triesPerPass = 1;
    PumpReadCovers covers = PumpReadCovers::HoseOne;
    int lastHose = 4;                  // hose by hose: hoses 1 to min(the pump's hoses, lastHose)
    bool pauseForMissingHoses = false; // the pause after a hose also for a hose the pump lacks
    std::chrono::milliseconds pauseAfterPumpRead{0};
    std::chrono::milliseconds pauseAfterHoseRead{0};
    bool connectAround = false;        // Connect on the pump's interface before, ClosePort after
    // The driver of this code shares the port: closed first when open.
    std::optional<int> closeFirstDriverOfCode{};
    std::chrono::milliseconds pauseAfterCloseFirst{0};
    std::string_view failureLine{};    // to the sale trace when the pump's reading fails
};

// The row of a protocol code; nothing for a code the close reads nothing of.
const PassRule* passRule(int code);

}  // namespace qem::shift
