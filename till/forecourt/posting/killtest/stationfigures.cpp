#include "till/forecourt/posting/killtest/stationfigures.h"

#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "till/forecourt/posting/fuelchain.h"
#include "till/forecourt/posting/killtest/deliveryplan.h"
#include "till/forecourt/posting/postingjournal.h"
#include "till/forecourt/posting/postingsteps.h"
#include "till/forecourt/pumpfile.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

namespace qem::killtest {
namespace {

namespace k = pumpkeys;

void forEachRow(const char* alias, const char* table, const std::function<void(db::Table&)>& visit)
{
    db::Table rows(alias, table);
    rows.open();
    for (rows.first(); !rows.eof(); rows.next())
        visit(rows);
}

double moneyField(db::Table& rows, const std::string& field)
{
    return static_cast<double>(rows.fieldByName(field).asMoney().units);
}

std::string pumpKey(const char* table, int pump, const std::string& field)
{
    return std::string(table) + " " + std::to_string(pump) + " " + field;
}

FuelChain quietChain() { return FuelChain([](const std::string&) {}); }

}  // namespace

StationFigures readStationFigures()
{
    StationFigures figures;
    forEachRow("ConfigData", "PumpConf", [&](db::Table& rows) {
        const int pump = static_cast<int>(rows.fieldByName("Number").asInteger());
        for (int hose = 1; hose <= PlanHoses; ++hose) {
            const auto h = std::to_string(hose);
            figures[pumpKey("PumpConf", pump, "TotalLit" + h)] = rows.fieldByName("TotalLit" + h).asFloat();
            figures[pumpKey("PumpConf", pump, "TotalCurr" + h)] = moneyField(rows, "TotalCurr" + h);
        }
    });
    forEachRow("ConfigData", "Totalise", [&](db::Table& rows) {
        const int pump = static_cast<int>(rows.fieldByName("NumberHose").asInteger());
        for (int hose = 1; hose <= PlanHoses; ++hose) {
            const auto h = std::to_string(hose);
            figures[pumpKey("Totalise", pump, "MTote" + h)] = rows.fieldByName("MTote" + h).asFloat();
            figures[pumpKey("Totalise", pump, "AddEToteL" + h)] = rows.fieldByName("AddEToteL" + h).asFloat();
            figures[pumpKey("Totalise", pump, "AddEToteC" + h)] = moneyField(rows, "AddEToteC" + h);
        }
    });
    forEachRow("ConfigData", "Grade", [&](db::Table& rows) {
        const auto name = "Grade " + rows.fieldByName("GradeName").asString();
        figures[name + " TotalLit"] = rows.fieldByName("TotalLit").asFloat();
        figures[name + " TotalCurr"] = moneyField(rows, "TotalCurr");
    });
    forEachRow("ConfigData", "TankConf", [&](db::Table& rows) {
        figures[pumpKey("TankConf", static_cast<int>(rows.fieldByName("Number").asInteger()), "Level")] =
            rows.fieldByName("Level").asFloat();
    });
    // The readings that open each hose's next sale.
    for (int pump = 1; pump <= PlanPumps; ++pump)
        for (int hose = 1; hose <= PlanHoses; ++hose) {
            const PumpFile file(pump);
            figures[pumpKey("PumpFile", pump, "Mechanical" + std::to_string(hose))] = file.read(k::Mechanical(hose));
            figures[pumpKey("PumpFile", pump, "Electronic" + std::to_string(hose))] = file.read(k::Electronic(hose));
        }
    return figures;
}

void addDelivery(StationFigures& figures, const PlannedDelivery& sale)
{
    const FuelChain chain = quietChain();
    const auto h = std::to_string(sale.hose);
    const auto money = static_cast<double>(sale.money.raw());
    figures[pumpKey("PumpConf", sale.pump, "TotalLit" + h)] += sale.litres;
    figures[pumpKey("PumpConf", sale.pump, "TotalCurr" + h)] += money;
    figures[pumpKey("Totalise", sale.pump, "MTote" + h)] += sale.litres;
    figures[pumpKey("Totalise", sale.pump, "AddEToteL" + h)] += sale.litres;
    figures[pumpKey("Totalise", sale.pump, "AddEToteC" + h)] += money;
    const auto grade = "Grade " + chain.GetGradeType(sale.pump, sale.hose);
    figures[grade + " TotalLit"] += sale.litres;
    figures[grade + " TotalCurr"] += money;
    figures[pumpKey("TankConf", chain.HoseToTank(sale.pump, sale.hose), "Level")] -= sale.litres;
    figures[pumpKey("PumpFile", sale.pump, "Mechanical" + h)] = figures[pumpKey("Totalise", sale.pump, "MTote" + h)];
    figures[pumpKey("PumpFile", sale.pump, "Electronic" + h)] = figures[pumpKey("Totalise", sale.pump, "AddEToteL" + h)];
}

StationFigures expectedFigures(const StationFigures& before, int done)
{
    StationFigures figures = before;
    for (int index = 0; index < done; ++index)
        addDelivery(figures, plannedDelivery(index));
    return figures;
}

std::vector<std::string> figureDifferences(const StationFigures& found, const StationFigures& expected)
{
    std::set<std::string> names;
    for (const auto* figures : {&found, &expected})
        for (const auto& figure : *figures)
            names.insert(figure.first);
    auto valueIn = [](const StationFigures& figures, const std::string& name) -> std::optional<double> {
        const auto figure = figures.find(name);
        return figure == figures.end() ? std::nullopt : std::optional<double>(figure->second);
    };
    auto text = [](std::optional<double> value) { return value ? std::to_string(*value) : std::string("none"); };
    std::vector<std::string> differences;
    for (const auto& name : names) {
        const auto foundValue = valueIn(found, name);
        const auto expectedValue = valueIn(expected, name);
        if (foundValue != expectedValue)
            differences.push_back(name + ": found " + text(foundValue) + ", expected " + text(expectedValue));
    }
    return differences;
}

std::vector<SaleRow> readSaleRows(const char* alias, const char* table)
{
    std::vector<SaleRow> rows;
    forEachRow(alias, table, [&](db::Table& row) {
        rows.emplace_back(row.fieldByName("Attendant").asString(), static_cast<int>(row.fieldByName("Pump").asInteger()),
                          static_cast<int>(row.fieldByName("Hose").asInteger()), row.fieldByName("Quantity").asFloat(),
                          row.fieldByName("TotalCurr").asMoney().units, row.fieldByName("UnitCost").asMoney().units);
    });
    std::ranges::sort(rows);
    return rows;
}

std::vector<SaleRow> plannedSaleRows(int done)
{
    std::vector<SaleRow> rows;
    for (int index = 0; index < done; ++index) {
        const auto sale = plannedDelivery(index);
        rows.emplace_back(sale.attendant, sale.pump, sale.hose, sale.litres, sale.money.raw(), sale.ppl.raw());
    }
    std::ranges::sort(rows);
    return rows;
}

std::string describeKillPoint(int next, bool taken, int deliveries)
{
    if (next >= deliveries)
        return "all posted";
    const int pump = plannedDelivery(next).pump;
    const PumpFile file(pump);
    std::string flags;
    std::string booked;
    {
        db::Transaction reading{PostingJournal::folder()};
        for (int step = FirstPostingStep; step <= LastPostingStep; ++step) {
            if (file.read(k::Step(step)))
                flags += std::to_string(step);
            if (PostingJournal::isBooked(pump, step))
                booked += std::to_string(step);
        }
    }
    const bool delivering = file.read(k::IdleToDisp);
    if (!delivering)
        return taken ? "posted, pump not yet moved on" : "pump idle";
    if (!file.read(k::Step(1)))
        return "delivering, data not read";
    return std::string(taken ? "posting" : "data read, pump not told") + ": flags " + (flags.empty() ? "-" : flags) +
           " booked " + (booked.empty() ? "-" : booked);
}

}  // namespace qem::killtest
