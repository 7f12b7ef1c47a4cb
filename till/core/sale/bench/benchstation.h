#pragma once
// A demo station whose shift already holds many recorded sale lines, with an open sale on it
// that rings up the same ten shop items each time: the ground for timing a sale's completion.
// Its tables are in its folders or on a database of its own on the test server.

#include "platform/clock/manualclock.h"
#include "platform/db/bench/plainsqlite.h"
#include "platform/text/regionalsettings.h"
#include "testing/postgres/testdatabase.h"
#include "testing/station/tempstation.h"
#include "till/core/sale/bench/plainsale.h"
#include "till/core/sale/bench/unattendedsale.h"

#include <memory>
#include <optional>
#include <string>

namespace qem::till::core::sale::bench {

enum class TablesAt { Folders, Server };

class BenchStation {
public:
    // Makes drive C: this station. On its folders the earlier lines are written with the plain
    // connection, on the server through the engine.
    BenchStation(TablesAt where, int recordedLines);

    // Drive C: stands for this station again, and with it the engine's backend.
    void makeCurrent() const;

    OpenSale& sale() { return till_.sale(); }
    // The plain SQLite connection to the station's folders; std::logic_error on the server.
    PlainConnection& plain();
    const std::string& lastMessage() const { return till_.lastMessage(); }

    // Empties the open sale, then rings up the ten shop items as a cash sale under the invoice
    // counter's number. Throws when an item does not ring.
    void ringUpSale();
    // What the completion stamps on the sale's receipt record.
    PlainReceipt receiptFor(std::string invoice) const;
    // Counted with the plain connection where there is one, else through the engine on the
    // current station.
    std::int64_t saleMastRows();

private:
    text::ScopedRegionalSettings regional_{text::RegionalSettings{}};
    qem::testing::station::TempStation station_;
    std::optional<qem::testing::postgres::TestDatabase> database_;
    clock::ManualClock clock_{clock::makeLocalDateTime({2026, 3, 1, 14, 5, 9, 0})};
    UnattendedSale till_;
    std::unique_ptr<PlainConnection> plain_;
};

}  // namespace qem::till::core::sale::bench
