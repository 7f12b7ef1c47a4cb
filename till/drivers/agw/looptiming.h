#pragma once
// The loop's pace and line. Replies are read after fixed waits, not on events, and the pumps need
// them: a shorter wait reads a reply before the pump has given it. Authorise, price and preset
// frames get no reply; the driver drains its input right after them.

#include "common/comm/commtypes.h"
#include "till/drivers/agw/address.h"

#include <chrono>

namespace qem::till::drivers::agw {

namespace wait {
using std::chrono::milliseconds;

// Before a reply is read.
inline constexpr milliseconds AfterStatusRequestSingleHose{70};
inline constexpr milliseconds AfterStatusRequestMultiHose{60};
inline constexpr milliseconds AfterSaleRequestSingleHose{280};
inline constexpr milliseconds AfterSaleRequestMultiHose{420};
inline constexpr milliseconds AfterClearHose{50};
inline constexpr milliseconds AfterTotaliserRequest{300};
inline constexpr milliseconds AfterTagRequest{100};

// Between the input being drained and the sale request.
inline constexpr milliseconds BeforeSaleRequest{80};

// Price downloads: after each hose's price, between the two downloads of a poll, after both.
inline constexpr milliseconds AfterHosePrice{50};
inline constexpr milliseconds BetweenPriceDownloadsSingleHose{150};
inline constexpr milliseconds BetweenPriceDownloadsMultiHose{200};
inline constexpr milliseconds AfterPriceDownloads{250};
inline constexpr milliseconds BeforeFirstCyclePrices{10};

inline constexpr milliseconds AfterCallSound{50};  // after each call sound of a poll

// Clearing a stale multi-hose sale, hose 4 down to hose 1: after hoses 4 and 3, then after hose 2.
inline constexpr milliseconds AfterStaleHoseHigh{100};
inline constexpr milliseconds AfterStaleHose2{50};

inline constexpr milliseconds BetweenClearPumpHoses{50};  // the technical menu's clear of hoses 1 to 4

// The shift close, after each totaliser read: a first-loop single-hose pump, a multi-hose hose.
inline constexpr milliseconds AfterSingleHoseShiftTotals{78};
inline constexpr milliseconds AfterHoseShiftTotals{100};
}  // namespace wait

constexpr std::chrono::milliseconds afterStatusRequest(Dispenser dispenser)
{
    return dispenser == Dispenser::SingleHose ? wait::AfterStatusRequestSingleHose : wait::AfterStatusRequestMultiHose;
}

constexpr std::chrono::milliseconds afterSaleRequest(Dispenser dispenser)
{
    return dispenser == Dispenser::SingleHose ? wait::AfterSaleRequestSingleHose : wait::AfterSaleRequestMultiHose;
}

constexpr std::chrono::milliseconds betweenPriceDownloads(Dispenser dispenser)
{
    return dispenser == Dispenser::SingleHose ? wait::BetweenPriceDownloadsSingleHose
                                              : wait::BetweenPriceDownloadsMultiHose;
}

// The line: 4800 baud, even parity, 8 data bits, one stop bit.
inline constexpr comm::TBaud LoopBaud = comm::TBaud::b4800;
inline constexpr comm::tParitet LoopParity = comm::tParitet::Even;
inline constexpr comm::tDataBit LoopDataBits = 8;
inline constexpr comm::tStopBits LoopStopBits = comm::tStopBits::s10;

}  // namespace qem::till::drivers::agw
