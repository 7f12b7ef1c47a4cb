/*
 * Copies the Grade, TankConf and PumpConf tables into memory: prices, tanks and hoses into
 * ForecourtConfig, per-pump settings into PumpStates, both indexed by row position from 1. Values
 * are stored as the rows are read, so a failure midway leaves new entries beside old ones. The
 * loaders differ in how they tell of a failure: LoadPriceInfo and LoadPumpTable stay silent,
 * LoadTagConfig writes a log line, and LoadPumpRegions answers false.
 */
#include "till/forecourt/host/configloader.h"

#include "tables/fieldnames.h"
#include "tables/fieldnames/numberedfields.h"
#include "till/forecourt/host/configtable.h"
#include "till/forecourt/host/protocolcodes.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <string>
#include <string_view>

namespace qem::till::forecourt::host {

namespace {

// A number kept in a text field ("Interface" is alpha); blank or not a number reads as 0.
int textAsInteger(const qem::db::Field& field)
{
    // The whole text must be digits with at most a leading minus: "12" gives 12, but "12A", " 12"
    // and "+12" give 0, as does a number too large for int.
    const std::string text = field.asString();
    int value = 0;
    const auto* first = text.data();
    const auto* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last ? value : 0;
}

int integerOr(const qem::db::Field& field, int blank)
{
    return field.isNull() ? blank : static_cast<int>(field.asInteger());
}

constexpr int AllPumps = static_cast<int>(domain::pumpfile::MaxPumps);
namespace numberedFields = field::numbered;
// loadGrades asks for one price field per level up to driverkit::PriceLevels, so the build stops
// if the table's levels and the array's levels part.
static_assert(numberedFields::Grade::PriceLevels == static_cast<int>(driverkit::PriceLevels));

void loadGrades(driverkit::ForecourtConfig& config, const core::settings::TillSettings& settings)
{
    ConfigTable table("Grade", settings);
    table.forRows(static_cast<int>(driverkit::Grades), [&](int grade) {
        // Level is the first index and grade the second. Prices pass as raw money units, so no
        // floating-point rounding touches them.
        for (int level = 1; level <= static_cast<int>(driverkit::PriceLevels); ++level)
            config.GradePrice[level][grade] =
                text::Currency::fromRaw(table->fieldByName(numberedFields::Grade::Price(level)).asMoney().units);
        config.GradeNames[grade] = table->fieldByName(field::Grade::GradeName).asString();
        config.GradeMaxDel[grade] = table->fieldByName(field::Grade::MaxDel).asFloat();
    });
}

void loadTanks(driverkit::ForecourtConfig& config, const core::settings::TillSettings& settings)
{
    ConfigTable table("TankConf", settings);
    table.forRows(static_cast<int>(driverkit::Tanks), [&](int tank) {
        config.TankGrade[tank] = static_cast<std::int16_t>(integerOr(table->fieldByName(field::TankConf::GradeNu), 0));
    });
}

void loadHoses(driverkit::ForecourtConfig& config, const core::settings::TillSettings& settings)
{
    ConfigTable table("PumpConf", settings);
    // HoseTank[3][2], for example, comes from the Hose(2) field of the third row.
    table.forRows(AllPumps, [&](int pump) {
        for (int hose = 1; hose <= static_cast<int>(domain::pumpfile::HosesPerPump); ++hose)
            config.HoseTank[pump][hose] =
                static_cast<std::int16_t>(integerOr(table->fieldByName(numberedFields::PumpConf::Hose(hose)), 0));
    });
}

// Each read on its own: one failing table must not keep the others from loading.
template <typename Read>
void readQuietly(Read read)
{
    // The table object lives inside read, so a throw closes the table before the handler is
    // entered.
    try {
        read();
    } catch (const std::exception&) {
        // Entries not reached keep their values; nothing is reported, as before.
    }
}

}  // namespace

void LoadPriceInfo(driverkit::ForecourtConfig& config, const core::settings::TillSettings& settings)
{
    readQuietly([&] { loadGrades(config, settings); });
    readQuietly([&] { loadTanks(config, settings); });
    readQuietly([&] { loadHoses(config, settings); });
}

void LoadPumpTable(PumpStates& pumps, const core::settings::TillSettings& settings,
                   const log::ErrorLogWriter& writeErrorLog)
{
    namespace f = field::PumpConf;
    readQuietly([&] {
        ConfigTable table("PumpConf", settings);
        table.forRows(AllPumps, [&](int n) {
            auto& pump = pumps[n];
            pump.PumpTagAddress = integerOr(table->fieldByName(f::Tag), 0);
            pump.PumpTagHead = integerOr(table->fieldByName(f::Head), 1);

            const std::string pumpType = table->fieldByName(f::PumpType).asString();
            // Ends this row's visit only; the loop goes on to the next pump. The tag address and
            // head are already taken, while the protocol and the entries below it keep their
            // values.
            if (pumpType.empty())
                return;
            const int code = protocolCode(pumpType);
            if (code == NoProtocol && writeErrorLog)
                writeErrorLog("Pump " + std::to_string(n) + " - unknown PumpType \"" + pumpType +
                              "\" - pump not polled");
            // Stored even when it is NoProtocol, so a protocol from an earlier load does not
            // outlive an unknown PumpType.
            pump.PumpProtocol = code;
            pump.PumpLoop = integerOr(table->fieldByName(f::Loop), 0);
            pump.PumpInterface = textAsInteger(table->fieldByName(f::Interface));
            pump.PumpHoseCount = integerOr(table->fieldByName(f::NumberHose), 0);
            pump.PumpAccountOK = false;
        });
    });
}

void LoadTagConfig(PumpStates& pumps, const core::settings::TillSettings& settings,
                   const log::ErrorLogWriter& writeErrorLog)
{
    namespace f = field::PumpConf;
    try {
        ConfigTable table("PumpConf", settings);
        // Walks the rows itself instead of using forRows, so pumps beyond the last row keep their
        // tag settings. The recNo bound keeps the index within pumps.
        for (table->first(); !table->eof() && table->recNo() <= AllPumps; table->next()) {
            auto& pump = pumps[table->recNo()];
            pump.PumpTagEnable = table->fieldByName(f::TagEnable).asBoolean();
            const auto tagInterface = table->fieldByName(f::TagInterface);
            // A blank field keeps the old interface, whereas text that is not a number sets it to
            // 0.
            if (!tagInterface.asString().empty())
                pump.PumpTagInterface = textAsInteger(tagInterface);
            pump.PumpTagType = table->fieldByName(f::TagType).asString().substr(0, domain::pumpfile::PumpTagTypeLength);
        }
    } catch (const std::exception&) {
        if (writeErrorLog)
            writeErrorLog(" Code (13/2000/1) - Error loading Tag info");
    }
}

bool LoadPumpRegions(PumpStates& pumps, const core::settings::TillSettings& settings)
{
    namespace f = field::PumpConf;
    try {
        ConfigTable table("PumpConf", settings);
        // forRows visits nothing in an empty table and would leave complete true, so this case is
        // settled first: it is good only when no pumps are configured.
        if (table->isEmpty())
            return settings.PumpCount <= 0;
        bool complete = true;
        table.forRows(std::min(settings.PumpCount, AllPumps), [&](int n) {
            const std::string region = table->fieldByName(f::Region).asString();
            const std::string commaLit = table->fieldByName(f::CommaLit).asString();
            // Must come before the front() calls, which are undefined on an empty string. One gap
            // makes the whole answer false, yet the later pumps still get their codes.
            if (region.empty() || commaLit.empty()) {
                complete = false;
                return;
            }
            pumps[n].PumpRegion = region.front();
            pumps[n].PumpCommaLit = commaLit.front();
        });
        return complete;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace qem::till::forecourt::host
