// The waits against the line: a reply can only be read if the request and the whole reply fit on
// the wire before the wait ends.

#include "common/linecodec/wiretime.h"
#include "till/drivers/wayne/frame.h"
#include "till/drivers/wayne/linetiming.h"

#include <gtest/gtest.h>

namespace qem::till::drivers::wayne {
namespace {

double wireMilliseconds(std::size_t bytes)
{
    return linecodec::wireTime(bytes, LineBaud, LineDataBits, LineParity, LineStopBits).count();
}

TEST(LineTiming, EveryReplyWaitCoversTheRequestAndTheReplyOnTheWire)
{
    struct Case {
        const char* what;
        std::size_t requestBytes;
        std::chrono::milliseconds wait;
    };
    const Case cases[] = {
        {"status", ShortFrameBytes, wait::AfterStatusRequest},
        {"sale check", ShortFrameBytes, wait::AfterSaleCheckStatusRequest},
        {"M70 status", ShortFrameBytes, wait::M70AfterStatusRequest},
        {"iGem sale value", LongFrameBytes, wait::AfterIGemSaleRequest},
        {"Direct totaliser high", LongFrameBytes, wait::DirectTotaliser.afterHigh},
        {"Direct totaliser low", LongFrameBytes, wait::DirectTotaliser.afterLow},
        {"M70 litre totaliser high", LongFrameBytes, wait::M70LitreTotaliser.afterHigh},
        {"M70 money totaliser high", LongFrameBytes, wait::M70MoneyTotaliser.afterHigh},
        {"M70 sale totaliser high", LongFrameBytes, wait::M70SaleTotaliser.afterHigh},
    };
    EXPECT_NEAR(wireMilliseconds(1), 1.146, 0.001);  // 11 bits at 9600 baud
    for (const Case& c : cases)
        EXPECT_LT(wireMilliseconds(c.requestBytes + ReplyBytes), static_cast<double>(c.wait.count())) << c.what;
}

}  // namespace
}  // namespace qem::till::drivers::wayne
