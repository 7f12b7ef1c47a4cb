/*
 * Writes generated row structs to a real table on a temporary station and compares what comes
 * back. The fixture creates the table from the layout behind the struct, and roundTrip appends a
 * row and reads it through the same cursor. Each test gets a new table, so the expected row
 * numbers start at 1.
 */
#include "tables/rows/everykind.h"
#include "tables/rows/tests/everykindlayout.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace qem::tables::rows {
namespace {

using namespace std::chrono_literals;

class RowRoundTrip : public testing::station::StationTest {
protected:
    RowRoundTrip() { table_.open(); }

    // Appends the row and reads back the row it became.
    row::EveryKind roundTrip(const row::EveryKind& written)
    {
        db::Transaction work({table_.database()});
        table_.append();
        written.write(table_);
        table_.post();
        // The commit comes before the read, and nothing moves the cursor after post, so the struct
        // is filled from the row just added.
        work.commit();
        return row::EveryKind::read(table_);
    }

private:
    // Runs from the initialiser of table_, after the base class has made station and before the
    // constructor body opens the table, so it must not use table_ itself.
    db::Database createTable() const
    {
        const auto folder = station.root() / "QemPos" / "TempData";
        std::filesystem::create_directories(folder);
        db::Database database = db::Database::at(db::Location(folder));
        database.createTable(everyKindLayouts().front().layout);
        return database;
    }

protected:
    db::Table table_{createTable(), "EveryKind"};
};

TEST_F(RowRoundTrip, EveryKindOfFieldReadsBackAsWritten)
{
    // The values strain each kind: negative money, 70000 that does not fit in 16 bits, false
    // instead of blank, milliseconds, a line break in the memo and a zero byte in the blob.
    const row::EveryKind written{.Number = 0,
                                 .Name = "DIESEL",
                                 .Litres = 41.25,
                                 .Amount = text::Currency::fromRaw(-1234567),
                                 .Hose = std::int16_t{-3},
                                 .Pump = 70000,
                                 .Paid = false,
                                 .Day = db::Date{2026y / 3 / 1},
                                 .At = db::TimeOfDay{14h + 5min + 9s + 250ms},
                                 .Stamp = db::DateTime{std::chrono::local_days{2026y / 2 / 28} + 23h + 59min},
                                 .Note = "first line\nsecond line",
                                 .Receipt = {0x00, 0xff, 0x1b}};
    row::EveryKind expected = written;
    expected.Number = 1;  // the table numbers the row itself
    EXPECT_EQ(roundTrip(written), expected);
}

TEST_F(RowRoundTrip, BlankFieldsStayBlankAndZeroStaysZero)
{
    const row::EveryKind blank{};
    EXPECT_EQ(roundTrip(blank), row::EveryKind{.Number = 1});
    // Starts at 1 because field 0 is Number, which the table has filled.
    for (int index = 1; index < table_.fieldCount(); ++index)
        EXPECT_TRUE(table_.field(index).isNull()) << table_.field(index).name();

    // Zeros and false must come back as held values, not as empty optionals. This is the second
    // row, hence number 2 below.
    const row::EveryKind zero{.Litres = 0.0, .Amount = text::Currency(), .Hose = std::int16_t{0}, .Pump = 0,
                              .Paid = false};
    EXPECT_EQ(roundTrip(zero), (row::EveryKind{.Number = 2, .Litres = 0.0, .Amount = text::Currency(),
                                               .Hose = std::int16_t{0}, .Pump = 0, .Paid = false}));
}

TEST_F(RowRoundTrip, ARowReadAndWrittenBackOnAnEditIsUnchanged)
{
    roundTrip({.Name = "PETROL", .Litres = 10.0, .Day = db::Date{2026y / 1 / 5}});
    const db::Value number = table_.fieldByName("Number").value();
    // Taken from the row that roundTrip left current; a field that the edit below dropped, blanked
    // or rounded would differ from this copy.
    const std::vector<db::Value> before = table_.values();

    db::Transaction work({table_.database()});
    table_.edit();
    row::EveryKind::read(table_).write(table_);
    table_.post();
    work.commit();

    EXPECT_EQ(table_.values(), before);
    EXPECT_EQ(table_.fieldByName("Number").value(), number);
}

}  // namespace
}  // namespace qem::tables::rows
