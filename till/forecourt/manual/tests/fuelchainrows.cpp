/*
 * Writes one grade, one tank and a row for each pump into the configuration tables, linked so that
 * a price lookup can follow them. The rows go in by position, so a table that already holds rows
 * has its first ones overwritten and any further ones left alone.
 */
#include "till/forecourt/manual/tests/fuelchainrows.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "tables/fieldnames.h"
#include "tables/files.h"

#include <string_view>

namespace qem::till::forecourt::manual::testing {
namespace {

// The n-th row in table order, as the fuel chain takes it; appended when the table is shorter.
template <typename Fill>
void fillRow(std::string_view table, int position, Fill fill)
{
    db::Table rows("ConfigData", table);
    rows.open();
    // Example: position 2 edits the second row of a three-row table, but is appended to a table
    // with one row.
    if (rows.recordCount() >= position) {
        rows.setRecNo(position);
        rows.edit();
    } else {
        rows.append();
    }
    fill(rows);
    rows.post();
    rows.close();
}

}  // namespace

void layOutOneGradeFuelChain(int pumps, const std::string& grade, text::Currency price)
{
    tables::CreateGrade();
    tables::CreateTankConfig();
    tables::CreatePumpConfig();
    db::Transaction transaction{db::Database::fromAlias("ConfigData")};
    fillRow("Grade", 1, [&](db::Table& row) {
        row.fieldByName(field::Grade::Number).setAsInteger(1);
        row.fieldByName(field::Grade::GradeName).setAsString(grade);
        row.fieldByName(field::Grade::Price1).setAsMoney({price.raw()});
    });
    fillRow("TankConf", 1, [&](db::Table& row) {
        row.fieldByName(field::TankConf::Number).setAsInteger(1);
        row.fieldByName(field::TankConf::GradeNu).setAsInteger(1);
        row.fieldByName(field::TankConf::Grades).setAsString(grade);
    });
    // Pumps go in ascending order so that, in an empty table, each append lands at the position
    // equal to its pump number.
    for (int pump = 1; pump <= pumps; ++pump)
        fillRow("PumpConf", pump, [pump](db::Table& row) {
            row.fieldByName(field::PumpConf::Number).setAsInteger(pump);
            // This is the number of the tank row written above, which in turn names the grade.
            row.fieldByName(field::PumpConf::Hose1).setAsString("1");
        });
    transaction.commit();
}

}  // namespace qem::till::forecourt::manual::testing
