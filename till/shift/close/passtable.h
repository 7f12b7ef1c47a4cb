#pragma once
// What the shift close itself does to read the totalisers of a pump, by the pump's protocol
// code: which read of the driver that polls the code it calls (by pump or hose by hose), how often
// a pass tries and the pauses after the reads. A driver that opens and closes its port and reads
// hose by hose within its pump read (the Wayne drivers) has a row that says just "by pump".

#include "till/forecourt/host/protocolcodes.h"

#include <chrono>
#include <string_view>

namespace qem::till::shift::close {

enum class PassRead {
    Pump,              // ReadShiftTotalisers(pump)
    Hose,              // ReadHoseShiftTotalisers(pump, hose), hose by hose
    PumpWhenOneHose,   // by pump for a one-hose pump, otherwise hose by hose
    DriverFilesItself, // the driver files its readings whenever the pump reports them
};

// The hoses a read by pump stands for.
enum class PumpReadCovers { HoseOne, EveryHose };

struct PassRule {
    int code = forecourt::host::NoProtocol;
    PassRead read = PassRead::Pump;
    int triesPerPass = 1;
    PumpReadCovers covers = PumpReadCovers::HoseOne;
    int lastHose = 4;  // the pump's hoses up to this one are read or covered
    std::chrono::milliseconds pauseAfterPumpRead{0};
    std::chrono::milliseconds pauseAfterHoseRead{0};
    std::string_view failureLine{};  // to the sale trace when the pump's reading fails
};

// The row of a protocol code; nothing for a code the close reads nothing of.
const PassRule* passRule(int code);

}  // namespace qem::till::shift::close
