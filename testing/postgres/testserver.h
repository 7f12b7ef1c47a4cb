#pragma once
// The private test server that $QEM_TEST_POSTGRES names (a libpq connection string to its
// maintenance database, as scripts/private-postgres.sh prints it). No test reaches another server.

#include <initializer_list>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace qem::testing::postgres {

// Whether the tests have a server to run on.
bool serverConfigured();

// The connection settings by libpq keyword, those the connection string gives;
// std::runtime_error when there is no server or the string does not parse.
std::map<std::string, std::string> serverSettings();

// The database the connection string names, where the server pass keeps its stations.
std::string serverDatabase();

// Runs each statement in turn on that database over one session; std::runtime_error when one
// fails.
void onServer(std::initializer_list<std::string> statements);

// A database or computer name that nothing else of the run uses.
std::string uniqueName(std::string_view kind);

// Makes database `to` as a copy of `from`, ending every session on `from` first (a template
// database copies only while nobody uses it).
void cloneDatabase(const std::string& from, const std::string& to);
void dropDatabase(const std::string& name);
// Makes `target` a fresh copy of `source`, ending every session on either first.
void replaceDatabase(const std::string& target, const std::string& source);

// The database that a station's QemServer.Ini text names; empty for none.
std::string databaseNamedIn(const std::string& settings);

// The text of a station's QemServer.Ini that keeps its tables in `database` on the test server,
// its folders' schemas named after `machine` (none: after their paths alone).
std::string stationSettings(const std::string& database, const std::string& machine = {});

// Writes the QemServer.Ini of the station whose C: drive stands for `root`.
void writeServerSettings(const std::filesystem::path& root, std::string_view text);

// Another station's files and tables copied onto the station at `target`: the target's
// QemServer.Ini outlives the copy of the source's files, and on the server the target's database
// becomes a copy of the source's.
class StationCopy {
public:
    explicit StationCopy(std::filesystem::path target);
    // Whether the target keeps its tables on the test server.
    bool onServer() const { return !settings_.empty(); }
    // Once the source's files are in place: the target's settings back, its tables the source's.
    void finish(const std::string& sourceDatabase) const;

private:
    std::filesystem::path target_;
    std::string settings_;
};

}  // namespace qem::testing::postgres
