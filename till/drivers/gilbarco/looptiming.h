#pragma once
// The loop's pace. The exchanges are timed by fixed waits, not by events, and the pumps need them:
// a shorter wait reads an answer before the pump has given it.

#include "common/comm/commtypes.h"

#include <chrono>

namespace qem::till::drivers::gilbarco {

namespace wait {
using std::chrono::milliseconds;

inline constexpr milliseconds AfterStatusCommand{50};
inline constexpr milliseconds BetweenStatusRetries{30};
inline constexpr milliseconds AfterAuthorise{20};  // also between the three authorisations at a call
inline constexpr milliseconds AfterDataRequest{60};
inline constexpr milliseconds AfterDataRequestAnswer{5};
inline constexpr milliseconds AfterBlockByte{70};
inline constexpr milliseconds AfterLastBlockByte{5};
inline constexpr milliseconds PresetToAuthorise{1000};
inline constexpr milliseconds BetweenPriceDownloads{150};
inline constexpr milliseconds BeforeTagRead{10};
inline constexpr milliseconds AfterCallTotals{50};

inline constexpr milliseconds BeforeSaleRead{20};  // also before its second attempt
inline constexpr milliseconds AfterSaleCommand{30};
inline constexpr milliseconds AfterRunningTotalsCommand{20};  // also before its second attempt
inline constexpr milliseconds BeforeShiftTotals{50};          // also before its second attempt
inline constexpr milliseconds AfterShiftTotalsCommand{50};

// WaitForBytes: one wait before counting, one per pass, one after.
inline constexpr milliseconds BeforeCounting{20};
inline constexpr milliseconds PerCountingPass{1};
inline constexpr milliseconds AfterCounting{13};
}  // namespace wait

// The line: even parity, 8 data bits, one stop bit; the driver's own rate until the interface's
// BRate in Proto.Ini sets one of the four loop rates.
inline constexpr comm::TBaud DriverBaud = comm::TBaud::b5687;
inline constexpr comm::tParitet LoopParity = comm::tParitet::Even;
inline constexpr int DefaultBRate = 5787;

// The four rates a loop runs at; any other BRate leaves the loop's rate as it is.
constexpr bool isLoopRate(int bRate)
{
    return bRate == 5487 || bRate == 5587 || bRate == 5687 || bRate == 5787;
}

// The rate for an interface's BRate; any other value leaves the driver's own rate.
constexpr comm::TBaud loopBaud(int bRate)
{
    switch (bRate) {
    case 5487: return comm::TBaud::b5487;
    case 5587: return comm::TBaud::b5587;
    case 5687: return comm::TBaud::b5687;
    case 5787: return comm::TBaud::b5787;
    default: return DriverBaud;
    }
}

}  // namespace qem::till::drivers::gilbarco
