#pragma once
// The Tokheim loops' line and pace. Replies are read after fixed pauses, with no other time-out:
// a reply must be waiting when the driver looks, and one that comes later is purged by the next
// exchange. The pumps need these pauses; a shorter one looks before the pump has answered.

#include "common/comm/commtypes.h"

#include <chrono>

namespace qem::till::drivers::tokheim {

// 9600 baud, 8 data bits, no parity, one stop bit: the port's own defaults.
inline constexpr comm::TBaud LoopBaud = comm::TBaud::b9600;
inline constexpr comm::tParitet LoopParity = comm::tParitet::Zero;
inline constexpr comm::tDataBit LoopDataBits = 8;
inline constexpr comm::tStopBits LoopStopBits = comm::tStopBits::s10;

namespace wait {
using std::chrono::milliseconds;

// WaitForBytes (n, count): a pause, up to count - 1 looks one pass apart, a pause.
inline constexpr milliseconds BeforeCounting{13};
inline constexpr milliseconds PerCountingPass{1};
inline constexpr milliseconds AfterCounting{13};

// The longest WaitForBytes takes for `count`, when the bytes never come.
constexpr milliseconds countingWindow(int count)
{
    return BeforeCounting + PerCountingPass * (count - 1) + AfterCounting;
}

namespace loopA {
// The status exchange: one look, then up to two retries (and a third for a delivering pump), each
// after a pause and a fresh request.
inline constexpr milliseconds StatusFirstLook{13};
inline constexpr milliseconds BeforeStatusRetry{26};
inline constexpr milliseconds StatusSecondLook{30};
inline constexpr milliseconds StatusThirdLook{37};
inline constexpr milliseconds StatusDeliveringLook{39};
inline constexpr milliseconds AfterMpdStatusRequest{13};

inline constexpr milliseconds AfterTypeRequest{26};  // also after its second try
inline constexpr milliseconds AfterTypeStored{10};
inline constexpr milliseconds AfterPumpFileRead{5};
inline constexpr milliseconds AfterPumpSetBack{10};
inline constexpr milliseconds AfterDeliveryEndedByPump{10};

inline constexpr milliseconds AfterHoseRequest{26};
inline constexpr milliseconds BeforeTagRequest{13};
inline constexpr milliseconds AfterTagRequest{26};
inline constexpr milliseconds BeforeOtherTagRead{37};  // a tag reader that is not the pump's own
inline constexpr milliseconds BeforeCallTotals{50};
inline constexpr milliseconds AfterCallTotalsRequest{50};
inline constexpr milliseconds BeforeAuthorise{50};
inline constexpr milliseconds BeforeRepeatedHoseWrites{10};

inline constexpr milliseconds AfterUnitPrice{13};  // after each send of a round, and once more
inline constexpr milliseconds BetweenPriceTableSteps{93};

inline constexpr milliseconds AfterTotalsRequest{50};  // the totals request's own pause
inline constexpr milliseconds AfterInitTotalsRequest{50};
inline constexpr milliseconds InitTotalsSingle{80};  // then this, before the reply is read
inline constexpr milliseconds InitTotalsMpd{180};
inline constexpr milliseconds AfterRunningTotalsRead{50};  // between the two purges
inline constexpr milliseconds AroundShiftTotalsRequest{20};  // before the purge and after the request
inline constexpr milliseconds MpdShiftTotalsRetry{91};

inline constexpr milliseconds BeforeDisplayDataRequest{20};
inline constexpr milliseconds AfterSaleDataRead{50};
inline constexpr milliseconds BeforeSaleTotalsSingle{13};
inline constexpr milliseconds BeforeSaleTotalsMpd{50};
inline constexpr milliseconds AfterSaleTotalsRequestSingle{50};
inline constexpr milliseconds AfterSaleTotalsRequestMpd{100};

// WaitForBytes counts.
inline constexpr int DisplayDataPasses = 100;
inline constexpr int CallTotalsPassesSingle = 120;
inline constexpr int CallTotalsPassesMpd = 250;
inline constexpr int SaleTotalsPassesSingle = 110;
inline constexpr int SaleTotalsPassesMpd = 350;
inline constexpr int ShiftTotalsPassesSingle = 92;
inline constexpr int ShiftTotalsPassesMpd = 110;
}  // namespace loopA

namespace loopB {
inline constexpr milliseconds StatusLook{111};  // also for the retry of a pump in error
inline constexpr milliseconds AfterTypeRequest{74};
inline constexpr milliseconds AfterHoseRequest{37};
inline constexpr milliseconds AfterTagRequest{37};
inline constexpr milliseconds BeforeOtherTagRead{37};
inline constexpr milliseconds AfterMpdAuthorise{37};
inline constexpr milliseconds AfterUnitPrice{37};  // after each of the six unit-price sends
inline constexpr milliseconds BetweenPriceTables{148};
inline constexpr milliseconds AfterDisplayDataRequest{111};
inline constexpr milliseconds BetweenDisplayDataReads{37};
inline constexpr milliseconds DisplayDataRetry{148};  // a "Sale" check that found nothing waiting
inline constexpr milliseconds AfterShiftTotalsRequestSingle{74};
// A multi-hose reply takes about 90 ms on the line with its request, so it cannot be whole after
// the single-hose 74 ms; the shift close would then never store it. It gets its own retry's wait.
inline constexpr milliseconds AfterShiftTotalsRequestMpd{148};
inline constexpr milliseconds ShiftTotalsRetrySingle{111};
inline constexpr milliseconds ShiftTotalsRetryMpd{148};
inline constexpr milliseconds TimerInterval{1000};
inline constexpr milliseconds TimerStatusLook{74};
}  // namespace loopB
}  // namespace wait

}  // namespace qem::till::drivers::tokheim
