/*
 * Adds a delivery's litres and money to the running totals of its hose, grade and totaliser row,
 * and takes its litres off the tank. Each update opens its table, finds one row, edits it and
 * posts all changed columns together. The amounts are added to what the row already holds, so a
 * step must run once per delivery. A missing hose, grade or totaliser row throws NotBooked,
 * whereas the tank update reports a missing row by returning false.
 */
#include "domain/pumpfile/forecourtlimits.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "tables/fieldnames/numberedfields.h"
#include "till/forecourt/posting/postingbookings.h"

#include <string>

namespace qem::till::forecourt::posting {
namespace {

namespace hoses = field::numbered;

void checkHose(int hose)
{
    if (hose < 1 || hose > static_cast<int>(domain::pumpfile::HosesPerPump))
        throw NotBooked("hose " + std::to_string(hose) + " outside 1..4");
}

// The row must already be in edit mode, and the caller posts it. A negative amount subtracts,
// which is how the tank level goes down.
void addLitres(qem::db::Table& row, qem::db::FieldName field, double litres)
{
    auto target = row.fieldByName(field);
    target.setAsFloat(target.asFloat() + litres);
}

void addMoney(qem::db::Table& row, qem::db::FieldName field, text::Currency amount)
{
    auto target = row.fieldByName(field);
    // Summed as Currency, never as a double, so repeated additions do not gather binary rounding
    // errors.
    target.setAsMoney({(text::Currency::fromRaw(target.asMoney().units) + amount).raw()});
}

// The row of a ConfigData table found by its key; NotBooked when there is none.
void openRow(qem::db::Table& table, const qem::db::Value& key, std::string_view what)
{
    // On return the table is open and stands on the row found, so callers can edit or read it at
    // once.
    table.open();
    if (!table.findKey({key}))
        throw NotBooked(std::string(what) + " has no row " + key.asString());
}

// The hose's litres and money on its pump's row: the shift's or the auto sales' own.
void addToHoseTotals(const CurrentPumpSale& sale, const hoses::HoseFields& litres, const hoses::HoseFields& money)
{
    // Checked before the table is opened, so a bad hose leaves no edit begun.
    checkHose(sale.Hose);
    qem::db::Table pumps("ConfigData", "PumpConf");
    openRow(pumps, sale.Pump, "PumpConf");
    pumps.edit();
    // The two arguments are functions from hose number to column name. This lets the shift's and
    // the auto sales' totals share one body, with hose 3 choosing the third hose's columns in
    // both.
    addLitres(pumps, litres(sale.Hose), sale.Litres);
    addMoney(pumps, money(sale.Hose), sale.Money);
    pumps.post();
    pumps.close();
}

}  // namespace

void AddHoseTotals(const CurrentPumpSale& sale)
{
    addToHoseTotals(sale, hoses::PumpConf::TotalLit, hoses::PumpConf::TotalCurr);
}

void AddAutoHoseTotals(const CurrentPumpSale& sale)
{
    addToHoseTotals(sale, hoses::PumpConf::ATotalLit, hoses::PumpConf::ATotalCurr);
}

void AddGradeTotals(const CurrentPumpSale& sale)
{
    qem::db::Table grades("ConfigData", "Grade");
    grades.open();
    // Needed before findKey, because the sale carries the grade's name rather than its number.
    grades.setIndexName("GName");
    if (!grades.findKey({sale.FuelType}))
        throw NotBooked("no grade named '" + sale.FuelType + "'");
    grades.edit();
    addLitres(grades, field::Grade::TotalLit, sale.Litres);
    addMoney(grades, field::Grade::TotalCurr, sale.Money);
    grades.post();
    grades.close();
}

HoseTotalisers UpdateTotalisers(int pump, int hose, text::Currency money, double litres)
{
    namespace t = hoses::Totalise;
    checkHose(hose);
    qem::db::Table totalise("ConfigData", "Totalise");
    openRow(totalise, pump, "Totalise");
    totalise.edit();
    addLitres(totalise, t::MTote(hose), litres);
    addLitres(totalise, t::AddEToteL(hose), litres);
    addMoney(totalise, t::AddEToteC(hose), money);
    totalise.post();
    // Read back after the post and before the close, while the table still stands on the row. The
    // result includes this delivery: 1000 litres before and 20 sold gives 1020.
    const HoseTotalisers after{totalise.fieldByName(t::MTote(hose)).asFloat(),
                               totalise.fieldByName(t::AddEToteL(hose)).asFloat()};
    totalise.close();
    return after;
}

HoseTotalisers readTotalisers(int pump, int hose)
{
    namespace t = hoses::Totalise;
    // Reads the same two columns that UpdateTotalisers returns but changes nothing, so a call made
    // before that update gives the readings without the delivery.
    checkHose(hose);
    qem::db::Table totalise("ConfigData", "Totalise");
    openRow(totalise, pump, "Totalise");
    return {totalise.fieldByName(t::MTote(hose)).asFloat(), totalise.fieldByName(t::AddEToteL(hose)).asFloat()};
}

double recordedHoseTote(int pump, int hose)
{
    // A bad hose or a missing row answers 0 here, where readTotalisers throws. The column read is
    // one that UpdateTotalisers does not change.
    if (hose < 1 || hose > static_cast<int>(domain::pumpfile::HosesPerPump))
        return 0.0;
    qem::db::Table totalise("ConfigData", "Totalise");
    totalise.open();
    return totalise.findKey({pump}) ? totalise.fieldByName(hoses::Totalise::CloseEToteL(hose)).asFloat() : 0.0;
}

bool UpdateTankLevel(int tank, double litres)
{
    qem::db::Table tanks("ConfigData", "TankConf");
    tanks.open();
    // Tank 0, which hoseTankForPosting gives for an unknown pump or hose, ends here too unless a
    // row has that key.
    if (!tanks.findKey({tank}))
        return false;
    tanks.edit();
    // Negated because addLitres adds: a level of 5000 with 40 litres sold becomes 4960.
    addLitres(tanks, field::TankConf::Level, -litres);
    tanks.post();
    tanks.close();
    return true;
}

}  // namespace qem::till::forecourt::posting
