#pragma once
// The demo station with its tables on a database of its own on the test server, for tests of
// what the till does when that server goes away and comes back.

#include "testing/postgres/testdatabase.h"
#include "testing/station/tempstation.h"

namespace qem::testing::postgres {

class DemoOnServer {
public:
    // Lays the demo station out in `station` (password "demo"), its tables on a new database.
    explicit DemoOnServer(const station::TempStation& station);

    const TestDatabase& server() const { return database_; }

private:
    TestDatabase database_;
};

}  // namespace qem::testing::postgres
