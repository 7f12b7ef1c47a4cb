#include "platform/db/tests/backend.h"

#include "platform/db/datafolders.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace qem::db::testing {
namespace {

const char* maintenanceDatabase() { return std::getenv("QEM_TEST_POSTGRES"); }

struct ConnectionCloser {
    void operator()(PGconn* conn) const { PQfinish(conn); }
};
struct ResultClearer {
    void operator()(PGresult* result) const { PQclear(result); }
};
struct OptionsFree {
    void operator()(PQconninfoOption* options) const { PQconninfoFree(options); }
};

// Runs a command on the maintenance database.
void administer(const std::string& sql) {
    std::unique_ptr<PGconn, ConnectionCloser> conn(PQconnectdb(maintenanceDatabase()));
    if (PQstatus(conn.get()) != CONNECTION_OK)
        throw std::runtime_error("Cannot reach the test server: " + std::string(PQerrorMessage(conn.get())));
    std::unique_ptr<PGresult, ResultClearer> result(PQexec(conn.get(), sql.c_str()));
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
        throw std::runtime_error(sql + ": " + PQresultErrorMessage(result.get()));
}

// The station's settings file pointing at `database` on the test server.
std::string serverSettings(const std::string& database) {
    std::unique_ptr<PQconninfoOption, OptionsFree> options(PQconninfoParse(maintenanceDatabase(), nullptr));
    if (!options) throw std::runtime_error("QEM_TEST_POSTGRES is not a connection string");
    std::string text = "[Server]\nDatabase=" + database + "\n";
    for (const PQconninfoOption* o = options.get(); o->keyword; ++o) {
        if (!o->val) continue;
        const std::string keyword = o->keyword;
        if (keyword == "host") text += "Host=" + std::string(o->val) + "\n";
        if (keyword == "port") text += "Port=" + std::string(o->val) + "\n";
        if (keyword == "user") text += "User=" + std::string(o->val) + "\n";
        if (keyword == "sslmode") text += "SslMode=" + std::string(o->val) + "\n";
    }
    return text;
}

// Drops each test's database when the test ends, along with the engine's session on it.
class DatabaseDropper : public ::testing::EmptyTestEventListener {
public:
    void track(std::string database) { databases_.push_back(std::move(database)); }

private:
    void OnTestEnd(const ::testing::TestInfo&) override {
        for (const auto& database : databases_) administer("DROP DATABASE IF EXISTS " + database + " WITH (FORCE)");
        databases_.clear();
    }
    std::vector<std::string> databases_;
};

DatabaseDropper& dropper() {
    static DatabaseDropper* const listening = [] {
        auto* made = new DatabaseDropper;
        ::testing::UnitTest::GetInstance()->listeners().Append(made);  // gtest owns it
        return made;
    }();
    return *listening;
}

Database makeFolder(const qem::testing::station::TempStation& station, std::string_view name) {
    if (station.readFile("QemServer.Ini").empty()) {
        static int made = 0;
        const std::string database = "qem_test_" + std::to_string(::getpid()) + "_" + std::to_string(++made);
        administer("CREATE DATABASE " + database);
        dropper().track(database);
        station.writeFile("QemServer.Ini", serverSettings(database));
    }
    return DataFolders::create(Location(station.root() / "QemPos" / std::string(name)));
}

}  // namespace

std::optional<Backend> postgresBackend() {
    if (!maintenanceDatabase()) return std::nullopt;
    return Backend{"PostgreSQL", makeFolder, {}};
}

}  // namespace qem::db::testing
