/*
 * Checks against a running server that TestDatabase objects get separate databases, drop them when
 * destroyed, and are named in a station's settings. SetUp skips the tests when no server is
 * configured.
 */
#include "testing/postgres/testdatabase.h"

#include "platform/db/detail/postgres/pghandles.h"

#include <gtest/gtest.h>

#include <libpq-fe.h>


namespace qem::testing::postgres {
namespace {

bool reachable(const std::string& connection) {
    // PQconnectdb returns an object to be freed even when connecting fails, so the handle takes it
    // before the status is read.
    const db::detail::postgres::ConnectionHandle made(PQconnectdb(connection.c_str()));
    return PQstatus(made.get()) == CONNECTION_OK;
}

class TestDatabaseTest : public station::StationTest {
protected:
    void SetUp() override {
        if (!TestDatabase::serverConfigured()) GTEST_SKIP() << "no test server (scripts/private-postgres.sh)";
    }
};

TEST_F(TestDatabaseTest, EachIsADatabaseOfItsOwnGoneWhenTheTestEnds) {
    // Declared outside the block, so that it can be tried again after the destructors have run.
    std::string connection;
    {
        const TestDatabase first;
        const TestDatabase second;
        EXPECT_NE(first.name(), second.name());
        connection = first.connectionString();
        EXPECT_TRUE(reachable(connection)) << connection;
    }
    EXPECT_FALSE(reachable(connection)) << "dropped";
}

TEST_F(TestDatabaseTest, TheStationsServerFileNamesTheDatabaseAndNoPassword) {
    const TestDatabase database;
    database.serveStation(station);
    const std::string text = station.readFile("C:\\Windows\\QemServer.Ini");
    EXPECT_NE(text.find("[Server]\nHost="), std::string::npos) << text;
    EXPECT_NE(text.find("\nDatabase=" + database.name() + "\n"), std::string::npos) << text;
    // The first letter is left out so that both Password and password are found.
    EXPECT_EQ(text.find("assword"), std::string::npos) << text;
}

}  // namespace
}  // namespace qem::testing::postgres
