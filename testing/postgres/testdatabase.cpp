#include "testing/postgres/testdatabase.h"

#include "platform/db/detail/postgres/serversettings.h"
#include "testing/postgres/testserver.h"

#include <string>

namespace qem::testing::postgres {
bool TestDatabase::serverConfigured() { return postgres::serverConfigured(); }

TestDatabase::TestDatabase() : name_(uniqueName("qem_test_")) { cloneDatabase("template0", name_); }

TestDatabase::~TestDatabase() {
    try {
        dropDatabase(name_);
    } catch (const std::exception&) {
        // The private server goes with the run; a database left behind goes with it.
    }
}

void TestDatabase::cutOff() const {
    // Each session has ended when this returns, so the next call of the test meets a closed connection.
    onServer({"ALTER DATABASE " + name_ + " ALLOW_CONNECTIONS false",
              "SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity WHERE datname = '" + name_ +
                  "' AND pid <> pg_backend_pid()"});
}

void TestDatabase::restore() const { onServer({"ALTER DATABASE " + name_ + " ALLOW_CONNECTIONS true"}); }

std::string TestDatabase::connectionString() const {
    std::string text;
    for (const auto& [keyword, value] : serverSettings())
        if (keyword != "dbname") text += keyword + "=" + db::detail::postgres::quotedValue(value) + " ";
    return text + "dbname=" + name_;
}

std::string TestDatabase::serverSection() const { return stationSettings(name_); }

void TestDatabase::serveStation(const station::TempStation& station) const {
    station.writeFile("C:\\Windows\\QemServer.Ini", serverSection());
}

}  // namespace qem::testing::postgres
