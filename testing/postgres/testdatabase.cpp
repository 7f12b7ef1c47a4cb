#include "testing/postgres/testdatabase.h"

#include "testing/postgres/testserver.h"

#include <string>

namespace qem::testing::postgres {
namespace {

// A value as a connection string quotes it.
std::string quoted(const std::string& value) {
    std::string text = "'";
    for (const char c : value) {
        if (c == '\\' || c == '\'') text += '\\';
        text += c;
    }
    return text + "'";
}

}  // namespace

bool TestDatabase::serverConfigured() { return postgres::serverConfigured(); }

TestDatabase::TestDatabase() : name_(uniqueName("qem_test_")) { cloneDatabase("template0", name_); }

TestDatabase::~TestDatabase() {
    try {
        dropDatabase(name_);
    } catch (const std::exception&) {
        // The private server goes with the run; a database left behind goes with it.
    }
}

std::string TestDatabase::connectionString() const {
    std::string text;
    for (const auto& [keyword, value] : serverSettings())
        if (keyword != "dbname") text += keyword + "=" + quoted(value) + " ";
    return text + "dbname=" + name_;
}

std::string TestDatabase::serverSection() const { return stationSettings(name_); }

void TestDatabase::serveStation(const station::TempStation& station) const {
    station.writeFile("C:\\Windows\\QemServer.Ini", serverSection());
}

}  // namespace qem::testing::postgres
