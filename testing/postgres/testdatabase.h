#pragma once
// A database of its own on the private test server, dropped again when the test ends. The server
// is named by QEM_TEST_POSTGRES, a libpq connection string to its maintenance database, which
// scripts/private-postgres.sh prints.

#include "testing/station/tempstation.h"

#include <string>

namespace qem::testing::postgres {

class TestDatabase {
public:
    // Whether the tests have a server to run on.
    static bool serverConfigured();

    TestDatabase();  // std::runtime_error when the server cannot make it
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const std::string& name() const { return name_; }
    // A libpq connection string to this database.
    std::string connectionString() const;
    // The [Server] section of a QemServer.Ini that names this database (Host, Port, Database, User).
    std::string serverSection() const;
    // Puts the station's tables on this database: its C:\Windows\QemServer.Ini names it.
    void serveStation(const station::TempStation& station) const;

    // The server goes away for this database as a lost network or a stopped server would take it:
    // it takes no new connection and ends those it has. The shared server itself runs on.
    void cutOff() const;
    // The server takes connections to this database again.
    void restore() const;

private:
    std::string name_;
};

}  // namespace qem::testing::postgres
