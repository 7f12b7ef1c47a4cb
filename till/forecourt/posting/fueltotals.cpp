#include "platform/db/table.h"
#include "till/forecourt/forecourtlimits.h"
#include "till/forecourt/posting/postingbookings.h"

#include <string>

namespace qem {
namespace {

void checkHose(int hose)
{
    if (hose < 1 || hose > static_cast<int>(HosesPerPump))
        throw NotBooked("hose " + std::to_string(hose) + " outside 1..4");
}

void addLitres(db::Table& row, const std::string& field, double litres)
{
    auto target = row.fieldByName(field);
    target.setAsFloat(target.asFloat() + litres);
}

void addMoney(db::Table& row, const std::string& field, Currency amount)
{
    auto target = row.fieldByName(field);
    target.setAsMoney({(Currency::fromRaw(target.asMoney().units) + amount).raw()});
}

// The row of a ConfigData table found by its key; NotBooked when there is none.
void openRow(db::Table& table, const db::Value& key, std::string_view what)
{
    table.open();
    if (!table.findKey({key}))
        throw NotBooked(std::string(what) + " has no row " + key.asString());
}

// TotalLit<h> and TotalCurr<h> behind the prefix ("" for the shift, "A" for auto sales).
void addToHoseTotals(const CurrentPumpSale& sale, const std::string& prefix)
{
    checkHose(sale.Hose);
    db::Table pumps("ConfigData", "PumpConf");
    openRow(pumps, sale.Pump, "PumpConf");
    const std::string hose = std::to_string(sale.Hose);
    pumps.edit();
    addLitres(pumps, prefix + "TotalLit" + hose, sale.Litres);
    addMoney(pumps, prefix + "TotalCurr" + hose, sale.Money);
    pumps.post();
    pumps.close();
}

}  // namespace

void AddHoseTotals(const CurrentPumpSale& sale) { addToHoseTotals(sale, ""); }

void AddAutoHoseTotals(const CurrentPumpSale& sale) { addToHoseTotals(sale, "A"); }

void AddGradeTotals(const CurrentPumpSale& sale)
{
    db::Table grades("ConfigData", "Grade");
    grades.open();
    grades.setIndexName("GName");
    if (!grades.findKey({sale.FuelType}))
        throw NotBooked("no grade named '" + sale.FuelType + "'");
    grades.edit();
    addLitres(grades, "TotalLit", sale.Litres);
    addMoney(grades, "TotalCurr", sale.Money);
    grades.post();
    grades.close();
}

HoseTotalisers UpdateTotalisers(int pump, int hoseNumber, Currency money, double litres)
{
    checkHose(hoseNumber);
    db::Table totalise("ConfigData", "Totalise");
    openRow(totalise, pump, "Totalise");
    const std::string hose = std::to_string(hoseNumber);
    totalise.edit();
    addLitres(totalise, "MTote" + hose, litres);
    addLitres(totalise, "AddEToteL" + hose, litres);
    addMoney(totalise, "AddEToteC" + hose, money);
    totalise.post();
    const HoseTotalisers after{totalise.fieldByName("MTote" + hose).asFloat(),
                               totalise.fieldByName("AddEToteL" + hose).asFloat()};
    totalise.close();
    return after;
}

HoseTotalisers readTotalisers(int pump, int hoseNumber)
{
    checkHose(hoseNumber);
    db::Table totalise("ConfigData", "Totalise");
    openRow(totalise, pump, "Totalise");
    const std::string hose = std::to_string(hoseNumber);
    return {totalise.fieldByName("MTote" + hose).asFloat(), totalise.fieldByName("AddEToteL" + hose).asFloat()};
}

double recordedHoseTote(int pump, int hose)
{
    if (hose < 1 || hose > static_cast<int>(HosesPerPump))
        return 0.0;
    db::Table totalise("ConfigData", "Totalise");
    totalise.open();
    return totalise.findKey({pump}) ? totalise.fieldByName("CloseEToteL" + std::to_string(hose)).asFloat() : 0.0;
}

bool UpdateTankLevel(int tank, double litres)
{
    db::Table tanks("ConfigData", "TankConf");
    tanks.open();
    if (!tanks.findKey({tank}))
        return false;
    tanks.edit();
    addLitres(tanks, "Level", -litres);
    tanks.post();
    tanks.close();
    return true;
}

}  // namespace qem
