// Every fixture report laid out over rows read back from the table engine gives the same pages as
// over the rows held in memory: on SQLite, and in the server pass on PostgreSQL.

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "testing/reportfixtures/fixtures.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qem::testing::reportfixtures {
namespace {

class ReportOnTables : public station::StationTest {
protected:
    ReportOnTables()
    {
        std::filesystem::create_directories(station.path("C:\\Reports"));
        database_ = db::Database::fromFolder("C:\\Reports\\");
    }

    // Writes the rows into a table of their layout and reads them back in the report's order.
    std::unique_ptr<report::RowSource> rowsFromTable(const FixtureTable& fixture)
    {
        database_->createTable(fixture.layout);
        db::Transaction writing({*database_});
        db::Table table(*database_, fixture.layout.name);
        table.open();
        for (const auto& row : fixture.rows) {
            table.append();
            for (std::size_t field = 0; field < row.size(); ++field)
                table.field(static_cast<int>(field)).setValue(row[field]);
            table.post();
        }
        table.close();
        writing.commit();
        return std::make_unique<report::TableRows>(*database_, fixture.layout.name, fixture.order);
    }

    std::optional<db::Database> database_;
};

TEST_F(ReportOnTables, EveryFixtureLaysOutAsOverRowsInMemory)
{
    for (const Fixture& fixture : fixtures()) {
        const auto fromTables = fixture.make([this](const FixtureTable& table) { return rowsFromTable(table); });
        EXPECT_EQ(report::dumpPages(fromTables->layout()), report::dumpPages(fixture.make(rowsInMemory)->layout()))
            << fixture.name;
    }
}

}  // namespace
}  // namespace qem::testing::reportfixtures
