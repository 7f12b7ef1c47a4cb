// Every wait after a request is long enough for the request and the whole reply to cross the
// line at 9600 baud: a reply that cannot be waiting at the driver's look is never read.

#include "till/drivers/tokheim/looptiming.h"

#include "common/linecodec/wiretime.h"
#include "till/drivers/tokheim/shortreplies.h"

#include <gtest/gtest.h>

namespace qem::till::drivers::tokheim {
namespace {

using std::chrono::milliseconds;

// Time for the bytes to cross the line back to back, with the loop's own line settings. At ten
// bits a byte and 9600 baud, 84 bytes take 840 / 9600 s = 87.5 ms.
double lineMilliseconds(std::size_t bytes)
{
    return linecodec::wireTime(bytes, LoopBaud, LoopDataBits, LoopParity, LoopStopBits).count();
}

// Sizes are line bytes, so replies count their complements too. They are written out here rather
// than taken from the layouts, and must be changed along with them if a reply length changes.
constexpr std::size_t RequestBytes = 4;
constexpr std::size_t LoopBTotalsRequestBytes = 6;
constexpr std::size_t SingleTotals = 32, MpdTotals = 80, LongDisplay = 22, ShortDisplay = 18;

// One request with its reply, and the time the driver gives both together. The wait runs from the
// start of the request, so the request's own bytes use up part of it.
struct Exchange {
    const char* what;
    std::size_t requestBytes;
    std::size_t replyBytes;
    milliseconds wait;  // from the request to the last look
};

TEST(LoopTiming, EveryReplyCanBeWholeByTheDriversLook)
{
    namespace a = wait::loopA;
    namespace b = wait::loopB;
    // Where the driver pauses several times before its last look, the pauses are added up, since
    // the reply keeps arriving through all of them. Display data is checked at 22 bytes on loop A
    // but at 18 on loop B, which drives only models with the shorter reply. Retries on loop B have
    // rows of their own, because a repeated request needs its whole reply time again.
    const Exchange exchanges[] = {
        {"A status", RequestBytes, ByteReplyBytes, a::StatusFirstLook},
        {"A dispenser type", RequestBytes, ByteReplyBytes, a::AfterTypeRequest},
        {"A hose", RequestBytes, ByteReplyBytes, a::AfterHoseRequest},
        {"A tag", RequestBytes, TagReplyBytes, a::AfterTagRequest},
        {"A display data", RequestBytes, LongDisplay, wait::countingWindow(a::DisplayDataPasses)},
        {"A call totals", RequestBytes, SingleTotals,
         a::AfterTotalsRequest + a::AfterCallTotalsRequest + wait::countingWindow(a::CallTotalsPassesSingle)},
        {"A call totals MPD", RequestBytes, MpdTotals,
         a::AfterTotalsRequest + a::AfterCallTotalsRequest + wait::countingWindow(a::CallTotalsPassesMpd)},
        {"A initial totals", RequestBytes, SingleTotals,
         a::AfterTotalsRequest + a::AfterInitTotalsRequest + a::InitTotalsSingle},
        {"A initial totals MPD", RequestBytes, MpdTotals,
         a::AfterTotalsRequest + a::AfterInitTotalsRequest + a::InitTotalsMpd},
        {"A sale totals", RequestBytes, SingleTotals,
         a::AfterTotalsRequest + a::AfterSaleTotalsRequestSingle + wait::countingWindow(a::SaleTotalsPassesSingle)},
        {"A sale totals MPD", RequestBytes, MpdTotals,
         a::AfterTotalsRequest + a::AfterSaleTotalsRequestMpd + wait::countingWindow(a::SaleTotalsPassesMpd)},
        {"A shift totals", RequestBytes, SingleTotals,
         a::AroundShiftTotalsRequest + wait::countingWindow(a::ShiftTotalsPassesSingle)},
        {"A shift totals MPD", RequestBytes, MpdTotals,
         a::AroundShiftTotalsRequest + wait::countingWindow(a::ShiftTotalsPassesMpd)},
        {"B status", RequestBytes, ByteReplyBytes, b::StatusLook},
        {"B timer status", RequestBytes, ByteReplyBytes, b::TimerStatusLook},
        {"B dispenser type", RequestBytes, ByteReplyBytes, b::AfterTypeRequest},
        {"B hose", RequestBytes, ByteReplyBytes, b::AfterHoseRequest},
        {"B tag", RequestBytes, TagReplyBytes, b::AfterTagRequest},
        {"B display data", RequestBytes, ShortDisplay, b::AfterDisplayDataRequest},
        {"B display data again", RequestBytes, ShortDisplay, b::DisplayDataRetry},
        {"B shift totals", LoopBTotalsRequestBytes, SingleTotals, b::AfterShiftTotalsRequestSingle},
        {"B shift totals MPD", LoopBTotalsRequestBytes, MpdTotals, b::AfterShiftTotalsRequestMpd},
        {"B shift totals again", LoopBTotalsRequestBytes, SingleTotals, b::ShiftTotalsRetrySingle},
        {"B shift totals MPD again", LoopBTotalsRequestBytes, MpdTotals, b::ShiftTotalsRetryMpd},
    };
    // The comparison is strict: a wait equal to the line time fails, as it leaves no margin at
    // all. A tag exchange of 4 + 6 bytes takes about 10.4 ms, so a wait of 10 ms would fail and 11
    // ms would pass.
    for (const Exchange& e : exchanges)
        EXPECT_LT(lineMilliseconds(e.requestBytes + e.replyBytes), static_cast<double>(e.wait.count())) << e.what;
}

TEST(LoopTiming, TenBitsAByteAndTheCountingWindow)
{
    // 4 request and 2 reply bytes are 60 bits, and 60 / 9600 s is 6.25 ms. With a parity bit it
    // would be 66 bits and 6.875 ms, so this line catches a change of the line settings.
    EXPECT_DOUBLE_EQ(lineMilliseconds(6), 6.25);  // a status exchange: no parity bit
    // Loop B's multi-hose totals with their request outlast the single-hose wait.
    EXPECT_GT(lineMilliseconds(6 + 80), static_cast<double>(wait::loopB::AfterShiftTotalsRequestSingle.count()));
    // Both values fit one millisecond a pass on top of a fixed 25 ms. Loop A's rows above rest on
    // this sum, so a shorter window would cut the time they allow for a reply.
    EXPECT_EQ(wait::countingWindow(100), milliseconds(125));
    EXPECT_EQ(wait::countingWindow(1), milliseconds(26));
}

}  // namespace
}  // namespace qem::till::drivers::tokheim
