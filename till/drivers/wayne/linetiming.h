#pragma once
// The line's settings and pace. The till reads a reply after a fixed wait, with no other time-out:
// it reads the echo of its request, then takes the reply only when all 13 bytes have come, so a
// pump must have answered by the time the wait ends, and a shorter wait reads no reply.

#include "common/comm/commtypes.h"

#include <chrono>

namespace qem::till::drivers::wayne {

// 9600 baud, 8 data bits, odd parity, one stop bit, no XON/XOFF: only the parity differs from the
// port component's defaults.
inline constexpr comm::TBaud LineBaud = comm::TBaud::b9600;
inline constexpr comm::tParitet LineParity = comm::tParitet::Odd;
inline constexpr comm::tDataBit LineDataBits = 8;
inline constexpr comm::tStopBits LineStopBits = comm::tStopBits::s10;

// A totaliser reading: the high-half request, its wait and reply; a pause; the low-half request,
// its wait and reply.
struct TotaliserPace {
    std::chrono::milliseconds afterHigh;
    std::chrono::milliseconds beforeLow;
    std::chrono::milliseconds afterLow;
};

namespace wait {
using std::chrono::milliseconds;

// Direct and iGem.
inline constexpr milliseconds AfterStatusRequest{100};
inline constexpr milliseconds AfterSaleCheckStatusRequest{200};  // the second read of the two-read sale check
inline constexpr milliseconds AfterIGemSaleRequest{100};
inline constexpr milliseconds BetweenIGemSaleReadsFirstPort{50};
inline constexpr milliseconds BetweenIGemSaleReadsSecondPort{10};
inline constexpr milliseconds BetweenPriceDownloads{80};
inline constexpr milliseconds AfterShiftHose{100};  // the shift close's pause after each hose 1 to 3, read or not
inline constexpr milliseconds BeforeTagRead{50};    // after closing the Direct port for a tag reader on the line

// M70.
inline constexpr milliseconds M70AfterStatusRequest{150};
inline constexpr milliseconds M70AfterPriceDownload{100};  // then the pump's totalisers are read
inline constexpr milliseconds M70BetweenSaleReadings{20};  // after each sale totaliser reading and its keeping
// The shift close closes the Direct port ahead of an M70 pump's reading and waits: 78 ms for
// protocol code 6, 100 ms for code 7.
inline constexpr milliseconds M70ShiftReadAfterDirectClosed{78};
inline constexpr milliseconds M70DShiftReadAfterDirectClosed{100};

// Totaliser readings: Direct and iGem; M70 litres at the shift close and after a price download,
// M70 money, and the M70 sale check's litres.
inline constexpr TotaliserPace DirectTotaliser{milliseconds{100}, milliseconds{100}, milliseconds{100}};
inline constexpr TotaliserPace M70LitreTotaliser{milliseconds{150}, milliseconds{150}, milliseconds{200}};
inline constexpr TotaliserPace M70MoneyTotaliser{milliseconds{100}, milliseconds{100}, milliseconds{100}};
inline constexpr TotaliserPace M70SaleTotaliser{milliseconds{100}, milliseconds{100}, milliseconds{200}};
}  // namespace wait

}  // namespace qem::till::drivers::wayne
