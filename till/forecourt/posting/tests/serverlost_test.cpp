// The posting of a delivery while the station's database server goes away: the pump's sale is
// kept, its tile says why, and the poll after the server is back books what was left, once.

#include "domain/pumpfile/pumpfile.h"
#include "testing/postgres/demoonserver.h"
#include "till/forecourt/posting/tests/postingfixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qem::till::forecourt::posting::testing {
namespace {

using qem::testing::postgres::DemoOnServer;
using qem::testing::postgres::TestDatabase;

class ServerLostPosting : public PostingTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        if (!TestDatabase::serverConfigured())
            GTEST_SKIP() << "no test server (scripts/test-postgres.sh)";
        served.emplace(station);
        autoSale = GetParam();
        posting = makePosting();
    }

    std::optional<DemoOnServer> served;
};

TEST_P(ServerLostPosting, BetweenStepsKeepsTheSaleAndTheNextPollBooksTheRestOnce)
{
    deliver(MarysDelivery);
    // The posting pauses before each step: the server goes after steps 2 and 3 are booked.
    clock.onPause = [&](int pause) {
        if (pause == 3)
            served->server().cutOff();
    };
    ASSERT_TRUE(poll(1));
    clock.onPause = nullptr;
    EXPECT_EQ(clock.pauses, 3) << "the steps after the lost one wait for the next poll";
    EXPECT_TRUE(pumps[1].SaleStepDone[3]);
    EXPECT_FALSE(pumps[1].SaleStepDone[4]);
    ASSERT_EQ(screen.tileErrors.size(), 1u);
    EXPECT_TRUE(screen.tileErrors[0].starts_with("1:The station's database server cannot be reached"))
        << screen.tileErrors[0];

    ASSERT_TRUE(poll(1)) << "still gone: the sale stays pending and the poll goes on";
    EXPECT_EQ(screen.tileErrors.size(), 1u) << "the tile says it once";

    served->server().restore();
    ASSERT_TRUE(poll(1));
    EXPECT_EQ(screen.tileErrors.back(), "1:") << "the tile is cleared once the sale is booked";
    expectMarysDeliveryBookedOnce();
}

INSTANTIATE_TEST_SUITE_P(Modes, ServerLostPosting, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AutoSale" : "Normal"; });

}  // namespace
}  // namespace qem::till::forecourt::posting::testing
