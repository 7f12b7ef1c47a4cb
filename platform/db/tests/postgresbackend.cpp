/*
 * Supplies the PostgreSQL backend for the tests, or none when no test server is configured. The
 * first folder made at a station without a settings file gets a new database to serve that
 * station; while the file is there, further folders use it as it stands.
 */
#include "platform/db/tests/backend.h"

#include "platform/db/datafolders.h"
#include "testing/postgres/testdatabase.h"

#include <memory>
#include <vector>

namespace qem::db::testing {
namespace {

using qem::testing::postgres::TestDatabase;

// Each test's database on the test server, dropped when the test ends along with the engine's
// session on it.
class TestDatabases : public ::testing::EmptyTestEventListener {
public:
    // The reference stays good while more databases are added, since each is held by pointer, but
    // only until the test ends.
    const TestDatabase& make() { return *made_.emplace_back(std::make_unique<TestDatabase>()); }

private:
    void OnTestEnd(const ::testing::TestInfo&) override { made_.clear(); }
    std::vector<std::unique_ptr<TestDatabase>> made_;
};

TestDatabases& testDatabases() {
    // A bare pointer, because gtest deletes its listeners: a static object would be destroyed a
    // second time.
    static TestDatabases* const listening = [] {
        auto* made = new TestDatabases;
        ::testing::UnitTest::GetInstance()->listeners().Append(made);  // gtest owns it
        return made;
    }();
    return *listening;
}

Database makeServerFolder(const qem::testing::station::TempStation& station, std::string_view name) {
    if (station.readFile("C:\\Windows\\QemServer.Ini").empty()) testDatabases().make().serveStation(station);
    return DataFolders::create(Location(station.root() / "QemPos" / std::string(name)));
}

}  // namespace

std::optional<Backend> postgresBackend() {
    if (!TestDatabase::serverConfigured()) return std::nullopt;
    return Backend{"PostgreSQL", makeServerFolder, {}};
}

}  // namespace qem::db::testing
