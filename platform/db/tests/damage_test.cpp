#include "platform/db/database.h"
#include "platform/db/detail/storage.h"
#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "platform/db/tests/dbtest.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qem::db::testing {
namespace {

// The SQLite backend's own handling of a damaged database file.
using Damage = DbTest;

void overwrite(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

TEST_F(Damage, GarbageFileIsADamagedFileNotACrash) {
    const auto dir = station.root() / "Garbage";
    std::filesystem::create_directories(dir);
    overwrite(detail::storageFile(dir), std::string(5000, 'x'));
    EXPECT_THROW(Database::at(Location(dir)).tableNames(), DamagedFile);
}

TEST_F(Damage, TruncatedFileIsADamagedFileNotACrash) {
    Database db = folder("Cut");
    db.createTable(stockLayout());
    {
        Table t(db, "Stock");
        t.open();
        std::vector<std::pair<int, std::string>> rows;
        for (int i = 0; i < 500; ++i) rows.emplace_back(i, std::string(20, 'a'));
        addStock(t, rows);
    }
    const auto file = detail::storageFile(db.folder());
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    overwrite(file, bytes.substr(0, bytes.size() / 3) + std::string(4096, '\x7f'));
    bool failed = false;
    try {
        Database again = Database::at(Location(db.folder()));
        Table t(again, "Stock");
        t.open();
        t.last();
        (void)t.recordCount();
    } catch (const DamagedFile&) {
        failed = true;
    }
    EXPECT_TRUE(failed);
}

TEST_F(Damage, ADamagedFolderDoesNotHarmTheOthers) {
    const auto dir = station.root() / "Garbage";
    std::filesystem::create_directories(dir);
    overwrite(detail::storageFile(dir), "not a database at all, not even close to one....................................");
    EXPECT_THROW(Database::at(Location(dir)).tableExists("Stock"), DamagedFile);
    Database good = folder("Good");
    good.createTable(stockLayout());
    EXPECT_TRUE(good.tableExists("Stock"));
}

}  // namespace
}  // namespace qem::db::testing
