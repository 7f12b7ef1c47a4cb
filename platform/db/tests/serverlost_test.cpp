// The PostgreSQL backend when the station's server goes away and comes back: a typed failure
// while it is gone, nothing of a transaction it broke, and the next use connects anew.

#include "platform/db/datafolders.h"
#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "platform/db/tests/dbtest.h"
#include "platform/db/transaction.h"
#include "testing/postgres/testdatabase.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qem::db::testing {
namespace {

using qem::testing::postgres::TestDatabase;

// A folder with a Stock table of two rows, on a server that the test can cut off and restore.
class ServerLost : public qem::testing::station::StationTest {
protected:
    void SetUp() override {
        if (!TestDatabase::serverConfigured()) GTEST_SKIP() << "no test server (scripts/private-postgres.sh)";
        server_.emplace();
        server_->serveStation(station);
        perm_.emplace(DataFolders::create(Location(station.root() / "QemPos" / "PermData")));
        perm().createTable(stockLayout());
        addStock({{1, "Bread"}, {2, "Milk"}});
    }

    const TestDatabase& server() const { return *server_; }
    Database& perm() { return *perm_; }

    void addStock(const std::vector<std::pair<int, std::string>>& rows) {
        Table stock(perm(), "Stock");
        stock.open();
        for (const auto& [plu, description] : rows) {
            stock.append();
            stock.fieldByName("PluNumber").setAsInteger(plu);
            stock.fieldByName("Description").setAsString(description);
            stock.post();
        }
    }

    int stockRows() {
        Table stock(perm(), "Stock");
        stock.open();
        return stock.recordCount();
    }

    // The failure must say in the cashier's words what is wrong.
    template <typename Work>
    static void expectUnreachable(Work work, const char* what) {
        try {
            work();
            ADD_FAILURE() << what << ": no failure";
        } catch (const ServerUnreachable& failure) {
            EXPECT_TRUE(std::string_view(failure.what()).starts_with("The station's database server cannot be reached"))
                << what << ": " << failure.what();
        }
    }

private:
    std::optional<TestDatabase> server_;
    std::optional<Database> perm_;
};

TEST_F(ServerLost, AReadFailsWhileItIsGoneAndWorksOnceItIsBack) {
    Table opened(perm(), "Stock");
    opened.open();
    ASSERT_EQ(opened.recordCount(), 2);

    server().cutOff();
    expectUnreachable([&] { return stockRows(); }, "the first read");
    expectUnreachable([&] { return stockRows(); }, "a read that connects again while it is still gone");

    server().restore();
    EXPECT_EQ(stockRows(), 2);
    opened.first();
    EXPECT_EQ(opened.fieldByName("Description").asString(), "Bread") << "a cursor opened in the old session";
    addStock({{3, "Eggs"}});
    EXPECT_EQ(stockRows(), 3) << "a write outside a transaction";
}

TEST_F(ServerLost, AConnectionLostWhileIdleIsMadeAnewForTheNextTransaction) {
    ASSERT_EQ(stockRows(), 2);
    server().cutOff();
    server().restore();

    Transaction work({perm()});
    addStock({{3, "Eggs"}});
    work.commit();
    EXPECT_EQ(stockRows(), 3);
}

// Cut off half-way through a transaction, flat or nested: every later call inside it fails, also
// once the server is back; it ends without a failure of its own, and none of it is stored.
TEST_F(ServerLost, ATransactionItBrokeLeavesNothingAndTheNextOneWorks) {
    for (const bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "nested" : "flat");
        const int before = stockRows();
        {
            Transaction outer({perm()});
            std::optional<Transaction> inner;
            if (nested) inner.emplace(std::initializer_list<Database>{perm()});
            Transaction& work = nested ? *inner : outer;
            addStock({{10, "Tea"}});

            server().cutOff();
            expectUnreachable([&] { addStock({{11, "Rice"}}); }, "a write while it is gone");
            server().restore();
            expectUnreachable([&] { addStock({{12, "Salt"}}); }, "a write once it is back");
            expectUnreachable([&] { return stockRows(); }, "a read once it is back");
            expectUnreachable([&] { work.commit(); }, "the commit");
            EXPECT_NO_THROW(work.rollback());
            if (nested) EXPECT_NO_THROW(outer.rollback());
        }
        EXPECT_EQ(stockRows(), before) << "nothing of the broken transaction";

        Transaction next({perm()});
        addStock({{nested ? 21 : 20, "Jam"}});
        next.commit();
        EXPECT_EQ(stockRows(), before + 1);
    }
}

}  // namespace
}  // namespace qem::db::testing
