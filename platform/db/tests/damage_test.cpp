/*
 * Fills a table, lets the backend under test damage the folder's storage, then checks that reading
 * it reports DamagedFile while a second folder still takes and counts rows.
 */
#include "platform/db/database.h"
#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "platform/db/tests/dbtest.h"

#include <gtest/gtest.h>

namespace qem::db::testing {
namespace {

using Damage = DbTest;

TEST_P(Damage, ADamagedFolderIsADamagedFileErrorAndDoesNotHarmTheOthers) {
    if (!GetParam().damage) GTEST_SKIP() << GetParam().name << " keeps no storage a test can damage";
    Database db = folder("Cut");
    db.createTable(stockLayout());
    {
        // The inner scope ends this cursor before the storage is damaged.
        Table t(db, "Stock");
        t.open();
        std::vector<std::pair<int, std::string>> rows;
        for (int i = 0; i < 500; ++i) rows.emplace_back(i, std::string(20, 'a'));
        addStock(t, rows);
    }
    GetParam().damage(db);
    // Opening, moving and counting are wrapped together because the damage may show at any of
    // these steps, not necessarily at open().
    const auto readAll = [&] {
        Database again = Database::at(db.location());
        Table t(again, "Stock");
        t.open();
        t.last();
        (void)t.recordCount();
    };
    EXPECT_THROW(readAll(), DamagedFile);
    Database good = folder("Good");
    good.createTable(stockLayout());
    Table t(good, "Stock");
    t.open();
    addStock(t, {{40, "Bread"}});
    EXPECT_EQ(t.recordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Damage, backends(), backendName);

}  // namespace
}  // namespace qem::db::testing
