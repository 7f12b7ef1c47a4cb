// The posting of a delivery while the station's database server goes away: the pump's sale is
// kept, its tile says why, and the poll after the server is back books what was left, once.

#include "domain/pumpfile/pumpfile.h"
#include "testing/postgres/demoonserver.h"
#include "till/core/sale/invoicecounter.h"
#include "till/forecourt/posting/tests/postingfixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace qem::till::forecourt::posting::testing {
namespace {

using qem::testing::postgres::DemoOnServer;
using qem::testing::postgres::TestDatabase;

// The server goes at the posting's pause `cutAt`, before step cutAt + 1.
struct Cut {
    bool autoSale;
    int cutAt;
};

void PrintTo(const Cut& cut, std::ostream* out)
{
    *out << (cut.autoSale ? "auto-sale" : "normal") << " before step " << cut.cutAt + 1;
}

class PostingOnServer : public PostingTest {
protected:
    void SetUp() override
    {
        // The skip returns from this function only. A derived SetUp that called it carries on, so
        // it must not use served, which is still empty; the test body is not run.
        if (!TestDatabase::serverConfigured())
            GTEST_SKIP() << "no test server (scripts/private-postgres.sh)";
        served.emplace(station);
    }

    // Empty until SetUp has found a server. As a member of the derived class it is destroyed
    // before the fixture's station, from which it was built.
    std::optional<DemoOnServer> served;
};

class ServerLostPosting : public PostingOnServer, public ::testing::WithParamInterface<Cut> {
protected:
    void SetUp() override
    {
        // The base goes first, so that the demo data is on the server before the posting is built.
        PostingOnServer::SetUp();
        autoSale = GetParam().autoSale;
        posting = makePosting();
    }
};

TEST_P(ServerLostPosting, BetweenStepsKeepsTheSaleAndTheNextPollBooksTheRestOnce)
{
    const int cutAt = GetParam().cutAt;
    deliver(MarysDelivery);
    // The posting pauses before each step: pause n comes before step n + 1.
    clock.onPause = [&](int pause) {
        if (pause == cutAt)
            served->server().cutOff();
    };
    ASSERT_TRUE(poll(1));
    // Without the hook, no later poll can cut the server off again.
    clock.onPause = nullptr;
    EXPECT_EQ(clock.pauses, cutAt) << "the steps after the lost one wait for the next poll";
    // With cutAt 3, the third pause cuts the server, step 4 fails and no fourth pause follows:
    // flag 3 is set, flag 4 is not.
    EXPECT_TRUE(pumps[1].SaleStepDone[cutAt]);
    EXPECT_FALSE(pumps[1].SaleStepDone[cutAt + 1]);
    // A lost server is shown after the first failed check, whereas a table that cannot be updated
    // has to fail eleven times.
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

// An account's auto sale is booked inside the step's transaction: the server goes as the
// account's tables are read.
class AccountSalesThatLoseTheServer final : public AccountAutoSale {
public:
    explicit AccountSalesThatLoseTheServer(const TestDatabase& server) : server_(server) {}

    domain::documents::CounterAdvance PostDebtorAutoSale(int, const CurrentPumpSale&) override
    {
        // Cuts the server on the first call only, so that the retry after the restore can succeed.
        if (!cut_) {
            cut_ = true;
            server_.cutOff();
        }
        // The count itself is not used. This is the first read after the cut, so the loss strikes
        // here, with the step's transaction still open.
        PostingTest::rowCount("PermData", "Company");
        return core::sale::invoiceAdvance(core::sale::ReadInvoiceNumber());
    }

private:
    const TestDatabase& server_;
    bool cut_ = false;
};

TEST_F(PostingOnServer, InsideAStepUndoesTheStepAndTheNextPollBooksItOnce)
{
    AccountSalesThatLoseTheServer accounts(served->server());
    autoSale = true;
    accountSales = &accounts;
    posting = makePosting();
    deliver({.pump = 1, .attendant = "MARY", .accNum = "ACC7"});
    ASSERT_TRUE(poll(1));
    // The one pause came before step 2, and the server was lost within that step.
    EXPECT_EQ(clock.pauses, 1) << "the steps after the lost one wait for the next poll";
    EXPECT_FALSE(pumps[1].SaleStepDone[2]);
    ASSERT_EQ(screen.tileErrors.size(), 1u);
    EXPECT_TRUE(screen.tileErrors[0].starts_with("1:The station's database server cannot be reached"))
        << screen.tileErrors[0];

    served->server().restore();
    ASSERT_TRUE(poll(1));
    EXPECT_FALSE(domain::pumpfile::PumpFile(1).read(domain::pumpfile::pumpkeys::IdleToDisp)) << "the sale completed";
    // A second row here would mean that the first attempt's row had outlived the lost transaction.
    EXPECT_EQ(rowCount("TempData", "Autosale"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cuts, ServerLostPosting,
                         ::testing::Values(Cut{false, 1}, Cut{false, 3}, Cut{true, 1}, Cut{true, 3}),
                         [](const auto& info) {
                             // Turns Cut{true, 3} into AutoBeforeStep4. GoogleTest needs names
                             // that are unique and made of letters, digits and underscores.
                             return std::string(info.param.autoSale ? "Auto" : "Normal") + "BeforeStep" +
                                    std::to_string(info.param.cutAt + 1);
                         });

}  // namespace
}  // namespace qem::till::forecourt::posting::testing
