#pragma once
// A fresh station per test: drive C: points at a temporary folder holding C:\Windows, and all of
// it is removed again when the test ends. In the suite's server pass (QEM_TEST_STATIONS_ON_SERVER
// set) its tables live on the private test server instead, in a database of its own that goes
// with it.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qem::testing::station {

class TempStation {
public:
    TempStation();
    ~TempStation();
    TempStation(const TempStation&) = delete;
    TempStation& operator=(const TempStation&) = delete;

    // Whether the station keeps its tables on the test server (the server pass).
    bool tablesOnServer() const { return !database_.empty(); }
    // Its database on the test server; empty when its tables are in its folders.
    const std::string& database() const { return database_; }

    // The folder that C: stands for.
    const std::filesystem::path& root() const { return root_; }

    // A station path ("C:\QemPos\QemPos.Ini", "Pump1.Ini") made local.
    std::filesystem::path path(std::string_view stationPath) const;

    // Writes `text` as the whole file at a station path, creating its folders; returns the local path.
    std::filesystem::path writeFile(std::string_view stationPath, std::string_view text) const;

    // The whole file at a station path; empty when it does not exist.
    std::string readFile(std::string_view stationPath) const;

    // The messages of a log written "date  time  message" a line (Error.Log), in order.
    std::vector<std::string> logMessages(std::string_view stationPath) const;

    // Maps another drive letter to a fresh folder of this station (a till's C: as seen from the
    // back office) and returns that folder.
    std::filesystem::path mapDrive(char letter) const;

private:
    std::filesystem::path base_;
    std::filesystem::path root_;
    std::optional<std::string> previousDriveC_;
    std::string database_;
};

// Makes `to` an exact copy of `from`: its files, and its tables wherever they are; `to` keeps
// its own database on the server, and any session on either database ends.
void copyStation(const TempStation& from, const TempStation& to);

// Test fixture base: every test gets its own station.
class StationTest : public ::testing::Test {
protected:
    TempStation station;
};

}  // namespace qem::testing::station
