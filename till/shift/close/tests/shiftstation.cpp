/*
 * Builds a station with an open shift, stands in for its pumps, and turns the station into values
 * that can be compared. buildShiftStation copies the demo station and fills in the sales, and
 * registerReadingDriver supplies a driver that answers totaliser reads from a fixed map. A test
 * takes readStationState before and after closeAtOnce and passes both to stateDifferences. Because
 * the readings are stored outside the close's transaction, withoutReadings blanks them on both
 * sides when a rollback is checked.
 */
#include "till/shift/close/tests/shiftstation.h"

#include "domain/shiftarchive/shiftpaths.h"
#include "platform/db/datafolders.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/ini/inifile.h"
#include "platform/log/logfile.h"
#include "platform/paths/paths.h"
#include "tables/fieldnames.h"
#include "testing/demo/demostationcopy.h"
#include "testing/demo/rowwriter.h"
#include "till/core/tillsettingsfile.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

namespace qem::till::shift::close::testing {
namespace {

using qem::testing::demo::appendRows;
using qem::testing::demo::DemoRow;
using qem::testing::demo::editRow;
using ::qem::testing::demo::money;

// The figures agree across the tables and must be changed together: 20 litres at 22.49 make
// 449.80, 10 litres at 22.13 make 221.30, and the same amounts return in the pump, grade and
// attendant totals.
void fillShift()
{
    {
        namespace f = field::Login;
        appendRows("TempData", "Login",
                   {{{f::Username, "MANAGER"}, {f::InDate, "2024/01/01"}, {f::InTime, "07:00:00 AM"},
                     {f::LoggedIn, true}}});
    }
    {
        namespace f = field::SaleMast;
        // The fields both fuel lines share; each line starts as a copy and adds its own pump, hose
        // and amounts.
        const DemoRow fuel{{f::Invoice, "1"}, {f::Attendant, "JOHN"}, {f::Cashier, "MANAGER"}, {f::FuelSale, true}};
        DemoRow first = fuel;
        first.insert(first.end(), {{f::Description, "UNLEADED 95"}, {f::Pump, 1}, {f::Hose, 1}, {f::Quantity, 20.0},
                                   {f::UnitCost, money("22.49")}, {f::TotalCur, money("449.80")}});
        DemoRow second = fuel;
        second.insert(second.end(), {{f::Description, "UNLEADED 93"}, {f::Pump, 2}, {f::Hose, 2}, {f::Quantity, 10.0},
                                     {f::UnitCost, money("22.13")}, {f::TotalCur, money("221.30")}});
        const DemoRow shop{{f::Invoice, "2"},     {f::Description, "COLA 2L"},      {f::Quantity, 2.0},
                           {f::TotalCur, money("43.70")}, {f::FuelSale, false}};
        appendRows("TempData", "SaleMast", {first, second, shop});
    }
    {
        namespace f = field::PumpSale;
        appendRows("TempData", "PumpSale",
                   {{{f::Pump, 1}, {f::Attendant, "JOHN"}, {f::Quantity, 20.0}, {f::TotalCurr, money("449.80")}},
                    {{f::Pump, 2}, {f::Attendant, "JOHN"}, {f::Quantity, 10.0}, {f::TotalCurr, money("221.30")}}});
    }
    // 714.80 is the sum of the three sale lines, 449.80 + 221.30 + 43.70, and the count is 3 to
    // match.
    editRow("TempData", "PayType", 1, {{field::PayType::Amount, money("714.80")}, {field::PayType::Count, 3}});
    {
        namespace f = field::Attend;
        // Fuel alone: 449.80 + 221.30 = 671.10 over two cars and 30 litres. The shop line of 43.70
        // is left out.
        editRow("PermData", "Attend", 2, {{f::SaleTotal, 671.1}, {f::CarTotal, 2}, {f::LiterTotal, 30}});
    }
    {
        namespace f = field::Grade;
        editRow("ConfigData", "Grade", 1, {{f::TotalLit, 20.0}, {f::TotalCurr, money("449.80")}});
        editRow("ConfigData", "Grade", 2, {{f::TotalLit, 10.0}, {f::TotalCurr, money("221.30")}});
    }
    {
        namespace f = field::PumpConf;
        // The numbered field follows the hose: pump 1 sold from hose 1 and pump 2 from hose 2, as
        // in the sale lines.
        editRow("ConfigData", "PumpConf", 1, {{f::TotalLit1, 20.0}, {f::TotalCurr1, money("449.80")}});
        editRow("ConfigData", "PumpConf", 2, {{f::TotalLit2, 10.0}, {f::TotalCurr2, money("221.30")}});
    }
    {
        namespace f = field::Totalise;
        // The mechanical totaliser moves from 1000 to 1020, the 20 litres sold. The electronic
        // record is set one litre and 22.49 below the driver's reading of 5021.0 and 112922.29, so
        // a close finds a difference on this pump.
        editRow("ConfigData", "Totalise", 1,
                {{f::OpMTote1, 1000.0}, {f::MTote1, 1020.0}, {f::AddEToteL1, 5020.0}, {f::AddEToteC1, money("112899.80")}});
        // Hose 2 carries the 10 litres sold, from 700 to 710. Hose 1 stands at exactly the 3000.0
        // litres and 66390.00 the driver reads, so this pump shows no difference.
        editRow("ConfigData", "Totalise", 2,
                {{f::OpMTote2, 700.0},
                 {f::MTote2, 710.0},
                 {f::AddEToteL1, 3000.0},
                 {f::AddEToteC1, money("66390.00")},
                 {f::AddEToteL2, 410.0},
                 {f::AddEToteC2, money("9073.30")}});
    }
    editRow("ConfigData", "TankConf", 1, {{field::TankConf::Level, 17980.0}});
    editRow("ConfigData", "TankConf", 2, {{field::TankConf::Level, 15490.0}});
}

// The field names go in as row 0, so a table without records still gives one row, and a changed
// column shows up as a difference.
Rows rowsOf(const db::Database& folder, const std::string& table)
{
    db::Table cursor(folder, table);
    cursor.open();
    Rows rows;
    std::vector<db::Value> names;
    for (const auto& field : cursor.fieldDefs())
        names.emplace_back(field.name);
    rows.push_back(names);
    for (cursor.first(); !cursor.eof(); cursor.next())
        rows.push_back(cursor.values());
    return rows;
}

// The label in front of the name keeps apart tables of the same name, such as "TempData/SaleMast"
// and "Shift 1/SaleMast".
void readFolder(StationState& state, const std::string& label, const db::Database& folder)
{
    for (const auto& table : folder.tableNames())
        state.tables[label + "/" + table] = rowsOf(folder, table);
}

// A null is written as <null>, so it can be told from an empty text in a failure message.
std::string describe(const std::vector<db::Value>& row)
{
    std::string text;
    for (const auto& value : row)
        text += (value.isNull() ? std::string("<null>") : value.asString()) + "|";
    return text;
}

}  // namespace

void buildShiftStation(const std::filesystem::path& root, std::string_view pumpMaker)
{
    qem::testing::demo::copyDemoStation(root, "demo", qem::testing::demo::demoForecourt(pumpMaker));
    // The transaction names the three folders fillShift writes to. The copy has to come first,
    // because several rows are edited and not added, and the trace is a plain file written outside
    // the transaction.
    db::Transaction transaction({db::Database::fromAlias("TempData"), db::Database::fromAlias("ConfigData"),
                                 db::Database::fromAlias("PermData")});
    fillShift();
    transaction.commit();
    log::logfile::replace(paths::resolve("C:\\QemPos\\TempData\\Sale.Log"), "07:00:01 AM  the shift's trace\r\n");
}

forecourt::pacing::Task<> ReadingDriver::Poll(int pump)
{
    // Checked once, at the start: a poll that is already under way goes on through its pauses to
    // the end, even when polling is stopped meanwhile.
    if (context_.polling.StopPolling())
        co_return;
    polls.push_back("pump " + std::to_string(pump) + " in shift " +
                    core::tillSettingsFile().text(settings::qempos::Main::ShiftNumber));
    for (const auto pause : pollPauses)
        co_await context_.pacer.pause(pause);
    events.push_back("poll " + std::to_string(pump) + " ended");
}

forecourt::pacing::Task<bool> ReadingDriver::ReadShiftTotalisers(int pump)
{
    // Noted before anything can fail, so the stamps count the attempts, including those on a pump
    // that does not answer.
    stamps.push_back(context_.ShiftClose);
    events.push_back("read " + std::to_string(pump));
    const auto reading = readings.find(pump);
    if (reading == readings.end())
        co_return false;
    db::Table totalise("ConfigData", "Totalise");
    totalise.open();
    if (!totalise.findKey({pump}))
        co_return false;
    totalise.edit();
    totalise.fieldByName(field::Totalise::CloseEToteL1).setAsFloat(reading->second.litres);
    // The raw units are passed on, so the amount does not go through a floating-point value.
    totalise.fieldByName(field::Totalise::CloseEToteC1).setAsMoney(db::MoneyUnits{reading->second.money.raw()});
    totalise.post();
    // Set after the post, so a pump marked as read already has its figures in the table.
    context_.pumps[pump].PumpTotesRead = true;
    co_return true;
}

namespace {

constexpr int GilbarcoCode = 3;

class ReadingFamily final : public forecourt::driverkit::DriverFamily {
public:
    explicit ReadingFamily(forecourt::driverkit::DriverContext& context) : driver_(context)
    {
        driver_.readings = fixtureReadings();
    }

    // Another protocol code gets no polling from this family. The returned pointer leads to the
    // driver held inside the family, so it is valid for as long as the family exists.
    std::optional<forecourt::driverkit::PumpPolling> polling(int protocolCode) override
    {
        if (protocolCode != GilbarcoCode)
            return std::nullopt;
        forecourt::driverkit::PumpPolling polling;
        polling.driver = &driver_;
        return polling;
    }

    ReadingDriver& driver() { return driver_; }

private:
    ReadingDriver driver_;
};

}  // namespace

void registerReadingDriver(forecourt::driverkit::DriverRegistry& registry, std::function<void(ReadingDriver&)> made)
{
    registry.addFamily([made = std::move(made)](forecourt::driverkit::DriverContext& context) {
        // The family is on the heap, so the driver keeps its address when the pointer is handed
        // over, and the reference given to `made` stays good for the family's lifetime. The
        // readings are already filled in by then, so a test may change them.
        auto family = std::make_unique<ReadingFamily>(context);
        if (made)
            made(family->driver());
        return family;
    });
}

CloseOutcome closeAtOnce(ShiftCloseServices& services, CloseScreen& screen)
{
    auto close = RunShiftEnd(services, screen);
    // The state is looked at straight after the call; nothing here would resume a suspended close,
    // so waiting for it would never end.
    if (!close.done())
        throw std::logic_error("the close waits on a pacer that does not wait at once");
    return close.result();
}

std::map<int, ReadingDriver::Reading> fixtureReadings()
{
    // Pumps 3 and 4 answer with zero, which is not the same as a pump missing from the map: that
    // one makes the read return false.
    return {{1, {5021.0, text::Currency::fromDouble(112922.29)}},
            {2, {3000.0, text::Currency::fromDouble(66390.00)}},
            {3, {0, {}}},
            {4, {0, {}}}};
}

StationState readStationState(int shift)
{
    StationState state;
    for (const char* alias : {"TempData", "ConfigData", "PermData", "DispData"})
        readFolder(state, alias, db::Database::fromAlias(alias));
    const auto location = domain::shiftarchive::shiftLocation(shift);
    // Before a first close there is no shift folder, so its tables are absent from the state and
    // are reported as new once they appear.
    if (db::DataFolders::exists(location))
        readFolder(state, "Shift " + std::to_string(shift), db::Database::at(location));
    const auto file = [&](const std::string& stationPath) {
        // A missing file still gets an entry, without content, so two states of the same shift
        // hold the same paths. stateDifferences depends on that when it looks a path up.
        state.files[stationPath] = log::logfile::read(paths::resolve(stationPath));
    };
    const std::string shiftFolder = "C:\\QemPos\\Shifts\\" + std::to_string(shift);
    file(shiftFolder + ".Sft");
    file(shiftFolder + "\\Sale.Log");
    file(shiftFolder + "\\EOSError.Log");
    file("C:\\QemPos\\TempData\\Sale.Log");
    state.shiftNumber = core::tillSettingsFile().text(settings::qempos::Main::ShiftNumber);
    return state;
}

StationState withoutReadings(StationState state)
{
    auto& totalise = state.tables["ConfigData/Totalise"];
    if (totalise.empty())
        return state;
    const auto& names = totalise.front();
    for (std::size_t column = 0; column < names.size(); ++column) {
        const std::string name = names[column].asString();
        // The columns are found by the start of their name in the head row. Their values become
        // null from row 1 on, while the names themselves stay comparable.
        if (name.starts_with("CloseETote"))
            for (std::size_t row = 1; row < totalise.size(); ++row)
                totalise[row][column] = db::Value();
    }
    return state;
}

std::vector<std::string> stateDifferences(const StationState& expected, const StationState& actual)
{
    std::vector<std::string> differences;
    for (const auto& [table, rows] : expected.tables) {
        const auto found = actual.tables.find(table);
        if (found == actual.tables.end()) {
            differences.push_back(table + " is missing");
            continue;
        }
        // One is taken off both sizes for the head row, so the message counts records. The rows
        // both sides have are still compared below.
        if (found->second.size() != rows.size())
            differences.push_back(table + " has " + std::to_string(found->second.size() - 1) + " rows, not " +
                                  std::to_string(rows.size() - 1));
        for (std::size_t row = 0; row < std::min(rows.size(), found->second.size()); ++row)
            if (rows[row] != found->second[row])
                differences.push_back(table + " row " + std::to_string(row) + ": " + describe(found->second[row]) +
                                      " instead of " + describe(rows[row]));
    }
    for (const auto& [table, rows] : actual.tables)
        if (!expected.tables.contains(table))
            differences.push_back(table + " is new");
    // A path missing from the actual state makes at() throw, so both states must come from the
    // same shift number. A file without earlier content is said to have appeared; any other
    // difference, a deletion included, reads as changed.
    for (const auto& [file, content] : expected.files)
        if (actual.files.at(file) != content)
            differences.push_back(file + (content ? " changed" : " appeared"));
    if (expected.shiftNumber != actual.shiftNumber)
        differences.push_back("[Main] ShiftNumber is " + actual.shiftNumber + ", not " + expected.shiftNumber);
    return differences;
}

}  // namespace qem::till::shift::close::testing

namespace qem::db {
// GoogleTest finds this overload by argument-dependent lookup, so it has to stand in the namespace
// of Value.
void PrintTo(const Value& value, std::ostream* out) { *out << (value.isNull() ? "<null>" : "\"" + value.asString() + "\""); }
}  // namespace qem::db
