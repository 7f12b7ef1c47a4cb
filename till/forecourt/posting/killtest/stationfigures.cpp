/*
 * Takes a station's totals, totalisers, tank levels and pump file readings as a flat map of named
 * numbers, and works out by plain addition what the same map holds after a given number of planned
 * deliveries. A reading taken before the run goes through expectedFigures, and figureDifferences
 * sets the result against a reading taken afterwards. The two sides meet only by name, so reading
 * and addDelivery must build their keys alike. Sale rows are compared the same way, as two sorted
 * vectors, while describeKillPoint turns one pump's flags and journal entries into a text that
 * says how far its posting got.
 */
#include "till/forecourt/posting/killtest/stationfigures.h"

#include "domain/pumpfile/pumpfile.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "tables/fieldnames.h"
#include "tables/fieldnames/numberedfields.h"
#include "till/forecourt/posting/fuelchain.h"
#include "till/forecourt/posting/killtest/deliveryplan.h"
#include "till/forecourt/posting/postingjournal.h"
#include "till/forecourt/posting/postingsteps.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

namespace qem::till::forecourt::posting::testing {
namespace {

namespace k = domain::pumpfile::pumpkeys;
namespace hoses = field::numbered;

// The visitor receives the table itself, standing on the current row. It must not move the cursor,
// or rows would be skipped or visited twice. An empty table means no visit at all.
void forEachRow(const char* alias, const char* table, const std::function<void(qem::db::Table&)>& visit)
{
    qem::db::Table rows(alias, table);
    rows.open();
    for (rows.first(); !rows.eof(); rows.next())
        visit(rows);
}

// Units are whole numbers, which a double holds exactly up to 2^53, so sums of them can be
// compared with ==. An amount of 12.50 comes out as 125000.
double moneyField(qem::db::Table& rows, qem::db::FieldName field)
{
    return static_cast<double>(rows.fieldByName(field).asMoney().units);
}

// TankConf rows pass their tank number as `pump`, so "TankConf 1 Level" speaks of tank 1 and not
// of pump 1.
std::string pumpKey(const char* table, int pump, std::string_view field)
{
    return std::string(table) + " " + std::to_string(pump) + " " + std::string(field);
}

FuelChain quietChain() { return FuelChain([](const std::string&) {}); }

}  // namespace

StationFigures readStationFigures()
{
    StationFigures figures;
    forEachRow("ConfigData", "PumpConf", [&](qem::db::Table& rows) {
        namespace p = hoses::PumpConf;
        // The number comes from the row, not from the plan. Pumps outside the plan are read too,
        // and a booking that landed on one of them shows up as a difference.
        const int pump = static_cast<int>(rows.fieldByName(field::PumpConf::Number).asInteger());
        for (int hose = 1; hose <= PlanHoses; ++hose) {
            figures[pumpKey("PumpConf", pump, p::TotalLit(hose))] = rows.fieldByName(p::TotalLit(hose)).asFloat();
            figures[pumpKey("PumpConf", pump, p::TotalCurr(hose))] = moneyField(rows, p::TotalCurr(hose));
        }
    });
    forEachRow("ConfigData", "Totalise", [&](qem::db::Table& rows) {
        namespace t = hoses::Totalise;
        const int pump = static_cast<int>(rows.fieldByName(field::Totalise::NumberHose).asInteger());
        for (int hose = 1; hose <= PlanHoses; ++hose) {
            figures[pumpKey("Totalise", pump, t::MTote(hose))] = rows.fieldByName(t::MTote(hose)).asFloat();
            figures[pumpKey("Totalise", pump, t::AddEToteL(hose))] = rows.fieldByName(t::AddEToteL(hose)).asFloat();
            figures[pumpKey("Totalise", pump, t::AddEToteC(hose))] = moneyField(rows, t::AddEToteC(hose));
        }
    });
    forEachRow("ConfigData", "Grade", [&](qem::db::Table& rows) {
        namespace g = field::Grade;
        // Grades have no number here and are keyed by name, the same name addDelivery gets from
        // GetGradeType.
        const auto name = "Grade " + rows.fieldByName(g::GradeName).asString();
        figures[name + " TotalLit"] = rows.fieldByName(g::TotalLit).asFloat();
        figures[name + " TotalCurr"] = moneyField(rows, g::TotalCurr);
    });
    forEachRow("ConfigData", "TankConf", [&](qem::db::Table& rows) {
        namespace t = field::TankConf;
        figures[pumpKey("TankConf", static_cast<int>(rows.fieldByName(t::Number).asInteger()), t::Level)] =
            rows.fieldByName(t::Level).asFloat();
    });
    // The readings that open each hose's next sale.
    for (int pump = 1; pump <= PlanPumps; ++pump)
        for (int hose = 1; hose <= PlanHoses; ++hose) {
            const domain::pumpfile::PumpFile file(pump);
            figures[pumpKey("PumpFile", pump, "Mechanical" + std::to_string(hose))] = file.read(k::Mechanical(hose));
            figures[pumpKey("PumpFile", pump, "Electronic" + std::to_string(hose))] = file.read(k::Electronic(hose));
        }
    return figures;
}

// Changes `figures` in place. A name that is not there yet starts from 0 through operator[], so a
// sale of 20 litres on an unknown tank leaves a level of -20, which figureDifferences then reports
// against "none".
void addDelivery(StationFigures& figures, const PlannedDelivery& sale)
{
    namespace p = hoses::PumpConf;
    namespace t = hoses::Totalise;
    const FuelChain chain = quietChain();
    const auto h = std::to_string(sale.hose);
    const auto money = static_cast<double>(sale.money.raw());
    figures[pumpKey("PumpConf", sale.pump, p::TotalLit(sale.hose))] += sale.litres;
    figures[pumpKey("PumpConf", sale.pump, p::TotalCurr(sale.hose))] += money;
    figures[pumpKey("Totalise", sale.pump, t::MTote(sale.hose))] += sale.litres;
    figures[pumpKey("Totalise", sale.pump, t::AddEToteL(sale.hose))] += sale.litres;
    figures[pumpKey("Totalise", sale.pump, t::AddEToteC(sale.hose))] += money;
    // Grade and tank are looked up in the station's present configuration, so it has to be the one
    // the deliveries were posted under.
    const auto grade = "Grade " + chain.GetGradeType(sale.pump, sale.hose);
    figures[grade + " TotalLit"] += sale.litres;
    figures[grade + " TotalCurr"] += money;
    figures[pumpKey("TankConf", chain.HoseToTank(sale.pump, sale.hose), field::TankConf::Level)] -= sale.litres;
    // Assigned, not added: the pump file takes over the totaliser as it stands after the sale, so
    // these lines must follow the additions above. With MTote at 1000 and a sale of 20 litres both
    // read 1020, whatever the pump file held before.
    figures[pumpKey("PumpFile", sale.pump, "Mechanical" + h)] =
        figures[pumpKey("Totalise", sale.pump, t::MTote(sale.hose))];
    figures[pumpKey("PumpFile", sale.pump, "Electronic" + h)] =
        figures[pumpKey("Totalise", sale.pump, t::AddEToteL(sale.hose))];
}

StationFigures expectedFigures(const StationFigures& before, int done)
{
    StationFigures figures = before;
    // Sales are added one by one in plan order instead of as one sum, because doubles added in
    // another way can round differently and the comparison allows no tolerance. With `done` at 0
    // the result equals `before`.
    for (int index = 0; index < done; ++index)
        addDelivery(figures, plannedDelivery(index));
    return figures;
}

std::vector<std::string> figureDifferences(const StationFigures& found, const StationFigures& expected)
{
    // Names from both sides go in, so a figure that only one side has is still reported. The set
    // also gives each name once, in sorted order.
    std::set<std::string> names;
    for (const auto* figures : {&found, &expected})
        for (const auto& figure : *figures)
            names.insert(figure.first);
    // A missing figure stays distinct from one that is 0: the pair differs and prints as "found
    // none, expected 0.000000".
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
    // The stack and the shift's list of pump sales lay out a delivery alike.
    namespace f = field::Display;
    std::vector<SaleRow> rows;
    forEachRow(alias, table, [&](qem::db::Table& row) {
        rows.emplace_back(row.fieldByName(f::Attendant).asString(),
                          static_cast<int>(row.fieldByName(f::Pump).asInteger()),
                          static_cast<int>(row.fieldByName(f::Hose).asInteger()),
                          row.fieldByName(f::Quantity).asFloat(), row.fieldByName(f::TotalCurr).asMoney().units,
                          row.fieldByName(f::UnitCost).asMoney().units);
    });
    // Tuples sort by attendant, then pump, hose and the rest, which removes the table's own row
    // order from the comparison. Equal rows are all kept, so a delivery booked twice shows as one
    // row too many.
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
    // Must come first: past the last delivery there is no planned pump whose file could be read.
    if (next >= deliveries)
        return "all posted";
    const int pump = plannedDelivery(next).pump;
    const domain::pumpfile::PumpFile file(pump);
    std::string flags;
    std::string booked;
    {
        // isBooked expects a transaction around it. This one serves the reads alone and ends at
        // the brace without a commit.
        qem::db::Transaction reading{PostingJournal::folder()};
        for (int step = FirstPostingStep; step <= LastPostingStep; ++step) {
            if (file.read(k::Step(step)))
                flags += std::to_string(step);
            // Flags "23" with booked "234" mean that step 4 was committed with its journal entry,
            // but the kill came before its flag reached the pump file.
            if (PostingJournal::isBooked(pump, step))
                booked += std::to_string(step);
        }
    }
    const bool delivering = file.read(k::IdleToDisp);
    if (!delivering)
        return taken ? "posted, pump not yet moved on" : "pump idle";
    // Step 1 lies outside the remembered steps 2 to 7, so the loop above does not print it and it
    // is asked for separately.
    if (!file.read(k::Step(1)))
        return "delivering, data not read";
    return std::string(taken ? "posting" : "data read, pump not told") + ": flags " + (flags.empty() ? "-" : flags) +
           " booked " + (booked.empty() ? "-" : booked);
}

}  // namespace qem::till::forecourt::posting::testing
