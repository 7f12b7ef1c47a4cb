/*
 * Sets up the demo station for the set-up tests and gives them short ways to read and add table
 * rows. The tables are found by alias, so the station has to be copied before a helper is called.
 * Each helper opens a Table of its own, and no row position is shared between calls.
 */
#include "till/setup/tests/setupstation.h"

#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/text/convert.h"
#include "testing/demo/demostationcopy.h"

namespace qem::till::setup::testing {

text::Currency money(const char* text) { return text::strToCurr(text); }

SetupStation::SetupStation()
{
    // Being in the base constructor, the copy is finished before a derived fixture's members and
    // constructor body touch a table.
    qem::testing::demo::copyDemoStation(station.root(), "demo");
    settings.TillId = "FC  1 - A";
    settings.PumpCount = 4;
    settings.TankCount = 4;
    settings.CompanyVatRate = 15;
}

std::vector<std::string> SetupStation::errorLogLines() const
{
    return station.logMessages(log::ErrorLog::TillPath);
}

std::vector<std::string> SetupStation::column(const char* alias, const char* table, db::FieldName field)
{
    db::Table rows(alias, table);
    rows.open();
    std::vector<std::string> values;
    // An empty table is at its end straight after first(), which gives an empty list.
    for (rows.first(); !rows.eof(); rows.next())
        values.push_back(rows.fieldByName(field).asString());
    return values;
}

int SetupStation::rowCount(const char* alias, const char* table)
{
    db::Table rows(alias, table);
    rows.open();
    return rows.recordCount();
}

std::vector<text::Currency> SetupStation::pumpPrices()
{
    db::Table grades("ConfigData", "Grade");
    grades.open();
    std::vector<text::Currency> prices;
    for (grades.first(); !grades.eof(); grades.next())
        prices.push_back(db::moneyOf(grades.fieldByName(field::Grade::Price1)));
    return prices;
}

void SetupStation::addRow(const char* alias, const char* table,
                          const std::vector<std::pair<db::FieldName, db::Value>>& values)
{
    db::Table rows(alias, table);
    rows.open();
    // The new row is filled in field by field and is stored only by post().
    rows.append();
    for (const auto& [field, value] : values)
        rows.fieldByName(field).setValue(value);
    rows.post();
}

}  // namespace qem::till::setup::testing
