#pragma once
// Where a demo test's station keeps its tables: the typed demo suites run once in the station's
// folders and once on a database of the test server (skipped without one).

#include "testing/postgres/testdatabase.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>

namespace qem::testing::demo::testing {

struct InFolders {
    static bool available() { return true; }
    // A station without QemServer.Ini keeps its tables in its folders (the suite's server pass
    // writes one).
    void serve(const station::TempStation& station, std::string_view settingsFile, std::string_view /*computer*/ = {}) const
    {
        std::filesystem::remove(station.path(settingsFile));
    }
};

struct OnServer {
    static bool available() { return postgres::TestDatabase::serverConfigured(); }
    // Names the database in the QemServer.Ini at `settingsFile` (a station path), followed by the
    // lines that name the computer and its drives ("Machine=..." and a [Drives] section).
    void serve(const station::TempStation& station, std::string_view settingsFile, std::string_view computer = {}) const
    {
        station.writeFile(settingsFile, database.serverSection() + std::string(computer));
    }

    postgres::TestDatabase database;
};

using DemoStorages = ::testing::Types<InFolders, OnServer>;

struct DemoStorageNames {
    template <class Storage>
    static std::string GetName(int)
    {
        return std::is_same_v<Storage, OnServer> ? "PostgreSQL" : "SQLite";
    }
};

}  // namespace qem::testing::demo::testing
