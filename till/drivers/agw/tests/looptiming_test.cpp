// The waits against the line: the driver reads a reply once after its wait, so the request and the
// whole reply must have crossed the wire at 4800 baud 8E1 by then.

#include "common/linecodec/wiretime.h"
#include "till/drivers/agw/looptiming.h"
#include "till/drivers/agw/requests.h"
#include "till/drivers/agw/salereply.h"
#include "till/drivers/agw/statusreply.h"
#include "till/drivers/agw/tagreply.h"
#include "till/drivers/agw/totaliserreply.h"

#include <gtest/gtest.h>

namespace qem::till::drivers::agw {
namespace {

double loopMilliseconds(std::size_t bytes)
{
    return linecodec::wireTime(bytes, LoopBaud, LoopDataBits, LoopParity, LoopStopBits).count();
}

TEST(LoopTiming, EveryReplyWaitCoversTheRequestAndTheReplyOnTheWire)
{
    struct Case {
        const char* what;
        Command command;
        Bytes replyBody;
        std::chrono::milliseconds wait;
    };
    const Case cases[] = {
        {"single-hose status", Command::Status, statusReply(Status::Idle), afterStatusRequest(Dispenser::SingleHose)},
        {"multi-hose status", Command::Status, statusReply(Status::Idle), afterStatusRequest(Dispenser::MultiHose)},
        {"single-hose sale", Command::SaleData, saleReply({}), afterSaleRequest(Dispenser::SingleHose)},
        {"multi-hose sale", Command::SaleData, saleReply({}), afterSaleRequest(Dispenser::MultiHose)},
        {"single-hose totaliser", Command::Totaliser, totaliserReply(Dispenser::SingleHose, 0),
         wait::AfterTotaliserRequest},
        {"multi-hose totaliser", Command::Totaliser, totaliserReply(Dispenser::MultiHose, 0),
         wait::AfterTotaliserRequest},
        {"tag", Command::TagRequest, tagReply(1, {9, 31}), wait::AfterTagRequest},
        {"clear hose", Command::ClearHose, Bytes{}, wait::AfterClearHose},  // at most the three lead bytes
    };
    EXPECT_NEAR(loopMilliseconds(1), 2.292, 0.001);  // 11 bits at 4800 baud
    for (const Case& c : cases) {
        const Bytes request = plainRequest(1, 1, c.command);
        const std::size_t onTheWire = request.size() + replyTo(request, c.replyBody).size();
        EXPECT_LT(loopMilliseconds(onTheWire), static_cast<double>(c.wait.count())) << c.what;
    }
}

}  // namespace
}  // namespace qem::till::drivers::agw
