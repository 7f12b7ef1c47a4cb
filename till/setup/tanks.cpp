/*
 * Reads and changes single rows of the TankConf table and turns the table into bars for display.
 * Each call opens its own table, finds the tank by number and returns a copy of the row, so
 * callers hold no table between calls. Both changes go through one helper that edits, posts and
 * reads the row back.
 */
#include "till/setup/tanks.h"

#include "tables/fieldnames.h"
#include "platform/text/floatformat.h"
#include "till/forecourt/host/configtable.h"

#include <algorithm>

namespace qem::till::setup {

namespace {

namespace tank = field::TankConf;

// Reads the row the table stands on, so the caller must have found it first.
TankRow rowOf(db::Table& table)
{
    return {static_cast<int>(table.fieldByName(tank::Number).asInteger()), table.fieldByName(tank::Level).asFloat(),
            table.fieldByName(tank::Reorder).asFloat(),                     table.fieldByName(tank::Volume).asFloat(),
            table.fieldByName(tank::Grades).asString(),                     table.fieldByName(tank::FuelDrops).asFloat()};
}

// The change sees a row already in edit mode and must not post it; the post follows here. An
// unknown tank returns before the change is run.
template <typename Change>
std::optional<TankRow> changeTank(int tank, const core::settings::TillSettings& settings, Change change)
{
    forecourt::host::ConfigTable table("TankConf", settings);
    if (!table->findKey({db::Value::integer(tank)}))
        return std::nullopt;
    table->edit();
    change(*table);
    table->post();
    return rowOf(*table);
}

}  // namespace

std::string litresText(double litres) { return floatToStrF(litres, text::FloatFormat::Number, 15, 0); }

std::optional<TankRow> findTank(int tank, const core::settings::TillSettings& settings)
{
    forecourt::host::ConfigTable table("TankConf", settings);
    if (!table->findKey({db::Value::integer(tank)}))
        return std::nullopt;
    return rowOf(*table);
}

std::optional<TankRow> bookFuelDrop(int tank, double litres, const core::settings::TillSettings& settings)
{
    return changeTank(tank, settings, [litres](db::Table& row) {
        // A level of 5000 with drops of 1000 becomes 8000 and 4000 after a delivery of 3000.
        row.fieldByName(tank::Level).setAsFloat(row.fieldByName(tank::Level).asFloat() + litres);
        row.fieldByName(tank::FuelDrops).setAsFloat(row.fieldByName(tank::FuelDrops).asFloat() + litres);
    });
}

std::optional<TankRow> amendTankLevel(int tank, double level, const core::settings::TillSettings& settings)
{
    return changeTank(tank, settings, [level](db::Table& row) {
        row.fieldByName(tank::Level).setAsFloat(level);
        row.fieldByName(tank::FuelDrops).setAsFloat(0.0);
    });
}

int previousTank(int shown) { return std::max(shown - 1, 1); }

// The inner maximum keeps the answer at 1 even when the count is 0; on the last tank the number
// stays.
int nextTank(int shown, int tankCount) { return std::min(shown + 1, std::max(tankCount, 1)); }

std::vector<TankBar> tankBars(int tankCount, const core::settings::TillSettings& settings)
{
    std::vector<TankBar> bars;
    forecourt::host::ConfigTable table("TankConf", settings);
    // A count of 0 or less gives no bars.
    const int wanted = std::min(tankCount, MaxTanks);
    for (table->first(); !table->eof() && static_cast<int>(bars.size()) < wanted; table->next()) {
        // The label is the row's position in the table, not its tank number, so a first row for
        // tank 7 is still "T1".
        const int label = static_cast<int>(bars.size()) + 1;
        bars.push_back({"T" + std::to_string(label), table->fieldByName(tank::Level).asFloat(), label % 2 == 1});
    }
    return bars;
}

}  // namespace qem::till::setup
