#pragma once
// The pre-pay dialog's logic as tests drive it: a desk over the test's pumps, whose drivers say
// whether they send presets, with the captions it shows and the Error.Log lines it writes kept.

#include "platform/ui/prompter.h"
#include "till/forecourt/manual/prepay.h"
#include "till/forecourt/pumpstate.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qem::till::forecourt::manual::testing {

struct PrePayCounter {
    PrePayCounter(ui::Prompter& prompter, PumpStates& pumps, int pumpCount, std::function<bool(int pump)> sendsPresets)
        : prompter(prompter), pumps(pumps), pumpCount(pumpCount), sendsPresets(std::move(sendsPresets))
    {
    }

    // `prePayMethod`: the pre-pay dialog, else the authorise-only one.
    PrePayDesk desk(bool prePayMethod);

    ui::Prompter& prompter;
    PumpStates& pumps;
    int pumpCount;
    std::function<bool(int pump)> sendsPresets;
    std::vector<std::string> captions;  // "<kind>:<pump>:<text>"
    std::vector<std::string> errorLog;
};

// A pre-pay typed in full: the pump, its first grade and the amount, then Enter in the litres box.
void completePrePay(PrePayDesk& desk, int pump, const std::string& amount);

}  // namespace qem::till::forecourt::manual::testing
