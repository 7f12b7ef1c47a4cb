/*
 * Reports tank contents, fuel values and totaliser readings from ConfigData, and moves the tanks
 * on to the next inventory period. The inventory takes two steps: tankInventory reads and returns
 * the lines together with the figures behind them, and startNextInventoryPeriod later writes those
 * same figures back. Between the steps the caller keeps the TankInventory, so that what is booked
 * is what was printed. The other reports change no table.
 */
#include "till/reports/tankreports.h"

#include "platform/db/transaction.h"
#include "tables/fieldnames.h"
#include "till/reports/hosefields.h"
#include "till/reports/reportcolumns.h"

#include <exception>

namespace qem::till::reports {
namespace {

namespace tc = field::TankConf;

// Readings up to and including this value count as no reading, and the hose gets no line.
constexpr double LeastTotaliser = 0.001;
// Space for a figure written by hand. Its 20 characters follow 3 for the pump, 3 blanks, 1 for the
// hose, 3 blanks and 10 for the reading, which makes a line of 40.
constexpr std::string_view WriteOnLine = "____________________";

}  // namespace

double GetGradePrice(int grade, ui::Prompter& prompter)
{
    try {
        db::Table grades("ConfigData", "Grade");
        grades.open();
        // A grade without a row gives 1.0 silently; the message below is for a table that fails
        // with an exception.
        const double price = grades.findKey({grade}) ? grades.fieldByName(field::Grade::Price1).asFloat() : 1.0;
        grades.close();
        return price;
    } catch (const std::exception&) {
        // Nothing remembers the failure, so a caller that asks for several grades brings up the
        // message once for each.
        prompter.error("Please set up Grades.");
        return 1.0;
    }
}

domain::printing::ReportLines fuelTankListing(const GradePrice& priceOf)
{
    domain::printing::ReportLines lines{std::string(ReportGap), "FUEL TANK ON-HAND LISTING", std::string(ReportRule),
                      " T Grade         PPL   Liters      Rands", std::string(ReportRule)};
    db::Table tanks("ConfigData", "TankConf");
    domain::printing::forEachRow(tanks, [&](db::Table& tank) {
        // The price is asked for before the opening level is looked at, so priceOf also runs for
        // tanks that are then left out.
        const text::Currency price =
            text::Currency::fromDouble(priceOf(static_cast<int>(tank.fieldByName(tc::GradeNu).asInteger())));
        const double level = tank.fieldByName(tc::Level).asFloat();
        // Tests for a missing value, not for zero: a tank with an opening level of 0 is still
        // listed.
        if (tank.fieldByName(tc::OpLevel).isNull())
            return;
        // The last column is price times level: 1000 litres at 20.50 give 20500.00.
        lines.push_back(joinColumns({text::ReportPadLeft(whole(tank.fieldByName(tc::Number).asFloat()), 2),
                                     text::ReportPadRight(tank.fieldByName(tc::Grades).asString(), 12),
                                     text::ReportPadLeft(money(price), 5), text::ReportPadLeft(grouped(level, 7, 0), 7),
                                     text::ReportPadLeft(money(price * level), 10)}));
    });
    return lines;
}

domain::printing::ReportLines mechanicalTotalisers()
{
    domain::printing::ReportLines lines{std::string(ReportGap), "MECHANICAL TOTALISERS", std::string(ReportRule),
                      "Pump Hose  Number                       ", std::string(ReportRule)};
    db::Table totalisers("ConfigData", "Totalise");
    domain::printing::forEachRow(totalisers, [&](db::Table& pump) {
        const std::string number =
            text::ReportPadLeft(whole(pump.fieldByName(field::Totalise::NumberHose).asFloat()), 3);
        // One row of the table holds the readings of all the hoses of a pump in separate columns.
        // The printed hose number is the index plus 1.
        for (std::size_t hose = 0; hose < MechanicalTotaliser.size(); ++hose) {
            const double reading = pump.fieldByName(MechanicalTotaliser[hose]).asFloat();
            if (reading > LeastTotaliser)
                lines.push_back(number + "  " + " " + std::to_string(hose + 1) + "   " +
                                text::ReportPadLeft(fixed(reading, 8, 1), 10) + std::string(WriteOnLine));
        }
    });
    return lines;
}

TankInventory tankInventory()
{
    TankInventory inventory;
    inventory.lines = {std::string(ReportGap), std::string(ReportGap),  std::string(ReportGap),
                       "TANK INVENTORY",       std::string(ReportRule), "Tank Opening    Closing   Drops   L/Sold",
                       std::string(ReportRule)};
    double totalSold = 0;
    db::Table tanks("ConfigData", "TankConf");
    domain::printing::forEachRow(tanks, [&](db::Table& tank) {
        const double closing = tank.fieldByName(tc::Level).asFloat();
        // Such a tank is missing from `printed` as well, so startNextInventoryPeriod leaves its
        // opening level and drops as they are.
        if (closing == 0)
            return;
        const double opening = tank.fieldByName(tc::OpLevel).asFloat();
        const double drops = tank.fieldByName(tc::FuelDrops).asFloat();
        // Opening 10000 plus drops of 5000 less closing 9000 gives 6000 litres sold.
        const double sold = opening + drops - closing;
        totalSold += sold;
        inventory.lines.push_back(" " + joinColumns({text::ReportPadRight(tank.fieldByName(tc::Number).asString(), 2),
                                                     text::ReportPadLeft(grouped(opening, 8, 0), 8),
                                                     text::ReportPadLeft(grouped(closing, 8, 0), 10),
                                                     text::ReportPadLeft(grouped(drops, 8, 0), 7),
                                                     text::ReportPadLeft(grouped(sold, 8, 0), 8)}));
        // Keeps the figures as read, while the lines show them without decimals. Taking them back
        // from the text would lose the fractions.
        inventory.printed.push_back({tank.fieldByName(tc::Number).asInteger(), closing, drops});
    });
    inventory.lines.emplace_back(ReportRule);
    inventory.lines.push_back("Totals" + text::ReportPadLeft(grouped(totalSold, 8, 0), 34));
    return inventory;
}

// Call it once per printed inventory: a second call with the same figures would take the drops off
// again.
void startNextInventoryPeriod(const TankInventory& inventory)
{
    const db::Database config = db::Database::fromAlias("ConfigData");
    // Begun on the same database object that the table uses, before the first edit. An exception
    // on the way skips the commit at the end.
    db::Transaction transaction{config};
    db::Table tanks(config, "TankConf");
    tanks.open();
    for (const TankInventory::PrintedTank& tank : inventory.printed) {
        // A tank whose row has gone since the report was read is passed over, and the others still
        // move on.
        if (!tanks.findKey({tank.number}))
            continue;
        tanks.edit();
        tanks.fieldByName(tc::OpLevel).setAsFloat(tank.closing);
        // Subtracts from the value in the table now. If 5000 was printed and the field has grown
        // to 7000, then 2000 remain; setting it to 0 would lose that delivery.
        tanks.fieldByName(tc::FuelDrops).setAsFloat(tanks.fieldByName(tc::FuelDrops).asFloat() - tank.drops);
        tanks.post();
    }
    tanks.close();
    transaction.commit();
}

}  // namespace qem::till::reports
