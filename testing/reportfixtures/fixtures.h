#pragma once
// Reports shaped like the office's own, over small fixed data, for the layout's golden dumps, the
// backend comparison and the fixture viewer.

#include "platform/db/layout.h"
#include "platform/db/value.h"
#include "platform/report/layout.h"
#include "platform/report/page.h"
#include "platform/report/report.h"
#include "platform/report/rows.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qem::testing::reportfixtures {

// A fixture's rows as a table holds them, in the table's key order.
struct FixtureTable {
    db::TableLayout layout;
    std::string order;  // the fields the report reads the rows in ("Group"), ties by key
    std::vector<std::vector<db::Value>> rows;  // in that order
};

// Where a fixture's rows come from: memory, or a table of the engine they were written to.
using RowsFrom = std::function<std::unique_ptr<report::RowSource>(const FixtureTable&)>;
std::unique_ptr<report::RowSource> rowsInMemory(const FixtureTable& table);

// A report with the rows it reads; sources()[0] is the report's own rows.
class FixtureReport {
public:
    report::Report report;

    report::RowSource& add(std::unique_ptr<report::RowSource> rows);
    // Lays the report out as printed at 2026-12-18 14:05:09.
    std::vector<report::Page> layout();

private:
    std::vector<std::unique_ptr<report::RowSource>> sources_;
};

struct Fixture {
    std::string name;  // also the golden dump's file name
    std::function<std::unique_ptr<FixtureReport>(const RowsFrom&)> make;
};

const std::vector<Fixture>& fixtures();

// The sales-per-group report over `rows` generated items, for timing the layout.
std::unique_ptr<FixtureReport> groupedSales(int rows, const RowsFrom& from);

}  // namespace qem::testing::reportfixtures
