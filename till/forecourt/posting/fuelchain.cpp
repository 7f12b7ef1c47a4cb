/*
 * Follows a hose to its tank, the tank to its grade and the grade to a price or name. GetHosePrice
 * and GetGradeType load the tables' leading rows into vectors and use the numbers found as
 * one-based positions in them. The member look-ups run their reads through readOrReport, which
 * turns an exception into a log line and an empty result that ends as 0 or an empty name.
 * hoseTankForPosting stands apart: it finds the pump by key and lets engine errors through to its
 * caller.
 */
#include "till/forecourt/posting/fuelchain.h"

#include "domain/pumpfile/forecourtlimits.h"
#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "tables/fieldnames/numberedfields.h"

#include <charconv>
#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

namespace qem::till::forecourt::posting {
namespace {

constexpr int ChainTanks = 10;
constexpr int ChainGrades = 6;
constexpr int PriceLevels = field::numbered::Grade::PriceLevels;

// Derives from std::runtime_error so that readOrReport's catch takes it like other standard
// exceptions, and a bad value in a table ends as a log line.
class ChainFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

qem::db::FieldName hoseField(int hose)
{
    if (hose < 1 || hose > static_cast<int>(domain::pumpfile::HosesPerPump))
        throw ChainFault("hose " + std::to_string(hose) + " outside 1..4");
    return field::numbered::PumpConf::Hose(hose);
}

// A number kept as text, as the chain has always read hose fields: blank is no number.
int wholeNumber(const qem::db::Field& field)
{
    const std::string text = field.asString();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number that fits an int: "3" gives 3, while "", " 3", "+3" and
    // "3a" all throw. Testing only the error code would let "3a" pass as 3.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw ChainFault("'" + text + "' in " + field.name() + " is not a number");
    return value;
}

// Rows 1..count of a ConfigData table in table order, past its end the last row again.
template <typename Read>
auto firstRows(std::string_view table, int count, Read read)
{
    qem::db::Table rows("ConfigData", table);
    rows.open();
    if (rows.isEmpty())
        throw ChainFault(std::string(table) + " is empty");
    std::vector<decltype(read(rows))> values;
    // The result holds count values however short the table is, so callers need only check a
    // number against 1..count before indexing. With four rows and a count of 10, values 5 to 10
    // repeat row 4.
    for (int n = 1; n <= count; ++n) {
        values.push_back(read(rows));
        rows.next();
    }
    rows.close();
    return values;
}

// The tank of hose h of the p-th PumpConf row.
int tankOfPumpRow(int pump, int hose)
{
    // Resolved first, so a hose out of range throws before the table is opened.
    const qem::db::FieldName field = hoseField(hose);
    qem::db::Table pumps("ConfigData", "PumpConf");
    pumps.open();
    if (pumps.isEmpty())
        throw ChainFault("PumpConf is empty");
    // The pump number is a distance from the first row here, not a key: pump 1 moves by 0 and pump
    // 3 by 2. hoseTankForPosting searches by key instead, so the two can differ when rows are not
    // numbered in table order.
    pumps.moveBy(pump - 1);
    const int tank = wholeNumber(pumps.fieldByName(field));
    pumps.close();
    return tank;
}

// Runs one read of the chain; a failure writes its line and leaves nothing.
template <typename Read>
auto readOrReport(const log::ErrorLogWriter& writeErrorLog, const std::string& line, Read read)
    -> std::optional<decltype(read())>
{
    try {
        return read();
    } catch (const std::exception&) {
        // Only the caller's fixed line is logged; the exception's own text is dropped.
        writeErrorLog(line);
        return std::nullopt;
    }
}

}  // namespace

FuelChain::FuelChain(log::ErrorLogWriter writeErrorLog) : writeErrorLog_(std::move(writeErrorLog)) {}

double FuelChain::GetHosePrice(int level, int pump, int hose) const
{
    // All three reads run before any result is tested, so one call logs a line for each table that
    // fails.
    const auto prices = readOrReport(writeErrorLog_, " Code (3) - GetHosePrice - Grades not set up", [] {
        return firstRows("Grade", ChainGrades, [](qem::db::Table& grade) {
            std::vector<std::int64_t> levels;
            for (int l = 1; l <= PriceLevels; ++l)
                levels.push_back(grade.fieldByName(field::numbered::Grade::Price(l)).asMoney().units);
            return levels;
        });
    });
    const auto tankGrades = readOrReport(writeErrorLog_, " Code (4) - GetHosePrice - TankConfig not set up", [] {
        return firstRows("TankConf", ChainTanks, [](qem::db::Table& tank) {
            return static_cast<int>(tank.fieldByName(field::TankConf::GradeNu).asInteger());
        });
    });
    const auto tank = readOrReport(writeErrorLog_, " Code (5) - GetHosePrice - PumpConfig not set up",
                                   [&] { return tankOfPumpRow(pump, hose); });
    // The empty results are tested before tank is dereferenced; the order of these conditions
    // matters. The ranges keep the indexes below inside their vectors.
    if (!prices || !tankGrades || !tank || *tank < 1 || *tank > ChainTanks || level < 1 || level > PriceLevels)
        return 0.0;
    const int grade = (*tankGrades)[static_cast<std::size_t>(*tank - 1)];
    if (grade < 1 || grade > ChainGrades)
        return 0.0;
    // For a hose on tank 3 whose grade is 2, level 1 reads element 0 of the second grade's prices.
    // Money units are ten-thousandths, so 214000 comes back as 21.4.
    const auto units = (*prices)[static_cast<std::size_t>(grade - 1)][static_cast<std::size_t>(level - 1)];
    return static_cast<double>(units) / 10000.0;
}

std::string FuelChain::GetGradeType(int pump, int hose) const
{
    // The name is taken from the tank's own row, so the Grade table is not needed and may be
    // empty.
    const auto names = readOrReport(writeErrorLog_, " Code (1) - GetGradeType - TankConfig not set up", [] {
        return firstRows("TankConf", ChainTanks,
                         [](qem::db::Table& tank) { return tank.fieldByName(field::TankConf::Grades).asString(); });
    });
    const auto tank = readOrReport(writeErrorLog_, " Code (2) - GetGradeType - PumpConfig not set up",
                                   [&] { return tankOfPumpRow(pump, hose); });
    if (!names || !tank || *tank < 1 || *tank > ChainTanks)
        return {};
    return (*names)[static_cast<std::size_t>(*tank - 1)];
}

int FuelChain::HoseToTank(int pump, int hose) const
{
    // A failed read is logged and becomes 0, the same answer as a missing row, so callers cannot
    // tell the two apart by the result.
    return readOrReport(writeErrorLog_, " Code (5) - GetHosePrice - PumpConfig not set up",
                        [&] { return hoseTankForPosting(pump, hose); })
        .value_or(0);
}

int hoseTankForPosting(int pump, int hose)
{
    // Answers 0 before hoseField is reached, since that would throw for the same hose.
    if (hose < 1 || hose > static_cast<int>(domain::pumpfile::HosesPerPump))
        return 0;
    qem::db::Table pumps("ConfigData", "PumpConf");
    pumps.open();
    int tank = 0;
    if (pumps.findKey({pump}))
        tank = static_cast<int>(pumps.fieldByName(hoseField(hose)).asInteger());
    pumps.close();
    return tank;
}

}  // namespace qem::till::forecourt::posting
