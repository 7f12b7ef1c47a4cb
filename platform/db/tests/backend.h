#pragma once
// A backend of the table engine as its tests see it: a name, and how a test makes a fresh data
// folder and damages one. The engine's suites run once for every backend that backends() lists.

#include "platform/db/database.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace qem::db::testing {

struct Backend {
    std::string name;
    // A fresh, empty data folder of the station, named `name` (nested names like "Shifts/7").
    std::function<Database(const qem::testing::station::TempStation& station, std::string_view name)> makeFolder;
    // Damages what the folder stores, as a crash or a failing disk would; empty for a backend whose
    // storage cannot be damaged from outside its server.
    std::function<void(const Database& folder)> damage;
};

// Tables in an SQLite file inside each data folder.
Backend sqliteBackend();

// Tables on the PostgreSQL server whose maintenance database $QEM_TEST_POSTGRES names (a libpq
// connection string), each test in a database of its own; none without that variable.
std::optional<Backend> postgresBackend();

// Every backend the engine has; a parameterised suite runs once on each.
inline auto backends() {
    std::vector<Backend> all{sqliteBackend()};
    if (auto server = postgresBackend()) all.push_back(*std::move(server));
    return ::testing::ValuesIn(all);
}

inline std::string backendName(const ::testing::TestParamInfo<Backend>& info) { return info.param.name; }

inline void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

}  // namespace qem::db::testing
