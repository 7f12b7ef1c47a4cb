#pragma once
// A demo station whose shift already holds many recorded sale lines, with an open sale on it
// that rings up the same ten shop items each time: the ground for timing a sale's completion.

#include "platform/clock/manualclock.h"
#include "platform/db/bench/plainsqlite.h"
#include "platform/text/regionalsettings.h"
#include "testing/station/tempstation.h"
#include "till/core/sale/bench/plainsale.h"
#include "till/core/sale/bench/unattendedsale.h"

#include <memory>
#include <string>

namespace qem::till::core::sale::bench {

class BenchStation {
public:
    explicit BenchStation(int recordedLines);

    OpenSale& sale() { return till_.sale(); }
    PlainConnection& plain() { return *plain_; }
    const std::string& lastMessage() const { return till_.lastMessage(); }

    // Empties the open sale, then rings up the ten shop items as a cash sale under the invoice
    // counter's number. Throws when an item does not ring.
    void ringUpSale();
    // What the completion stamps on the sale's receipt record.
    PlainReceipt receiptFor(std::string invoice) const;
    std::int64_t saleMastRows() { return plain_->rowCount("TempData", "SaleMast"); }

private:
    void recordEarlierSales(int lines);

    text::ScopedRegionalSettings regional_{text::RegionalSettings{}};
    qem::testing::station::TempStation station_;
    clock::ManualClock clock_{clock::makeLocalDateTime({2026, 3, 1, 14, 5, 9, 0})};
    UnattendedSale till_;
    std::unique_ptr<PlainConnection> plain_;
};

// The process's one station: drive C: and the engine's connection are the process's too.
BenchStation& benchStation();

}  // namespace qem::till::core::sale::bench
