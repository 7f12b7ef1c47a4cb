#include "platform/db/table.h"
#include "platform/db/tests/dbtest.h"
#include "platform/db/transaction.h"

#include <gtest/gtest.h>

namespace qem::db::testing {
namespace {

// A back office uses more folders at once than SQLite attaches to one connection (ten).
using ManyFolders = DbTest;

TEST_P(ManyFolders, ManyFoldersAtOnceStayUsableAndCursorsKeepTheirPlace) {
    std::vector<Database> folders;
    for (int i = 0; i < 14; ++i) {
        folders.push_back(folder("Shift" + std::to_string(i)));
        folders.back().createTable(stockLayout());
    }
    Table big(folders[0], "Stock");
    big.open();
    std::vector<std::pair<int, std::string>> rows;
    for (int i = 1; i <= 300; ++i) rows.emplace_back(i, "x");
    addStock(big, rows);
    big.first();
    int seen = 0;
    for (; seen < 200; ++seen) big.next();

    // Every other folder is used meanwhile, pushing the first one off the connection.
    for (std::size_t i = 1; i < folders.size(); ++i) {
        Table t(folders[i], "Stock");
        t.open();
        addStock(t, {{static_cast<int>(i), "y"}});
    }
    for (; !big.eof(); big.next()) ++seen;
    EXPECT_EQ(seen, 300);
    EXPECT_EQ(big.fieldByName("PluNumber").asInteger(), 300);

    Transaction work({folders[3], folders[12]});
    Table a(folders[3], "Stock");
    a.open();
    a.deleteRecord();
    work.rollback();
    a.refresh();
    EXPECT_EQ(a.recordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, ManyFolders, backends(), backendName);

}  // namespace
}  // namespace qem::db::testing
