/*
 * Reads and writes the totaliser tables, opening a table object of its own in each call, so the
 * only state shared between calls is in the database. Totalise holds one row per pump with a litre
 * and a money column for each of four hoses, and the hose number picks the column. WriteToteLog
 * takes its old reading from there through storedClosingLitres, so the caller has to log a reading
 * before storeClosingReading replaces it. WriteToteHist reports its failures to the log writer,
 * while the other functions let exceptions through.
 */
#include "domain/totes/totetables.h"

#include "platform/db/table.h"
#include "platform/text/dateformat.h"
#include "tables/fieldnames.h"

#include <array>

#include <exception>

namespace qem::domain::totes {
namespace {

constexpr std::string_view ConfigData = "ConfigData";
constexpr std::string_view TempData = "TempData";
constexpr std::string_view ToteHistTable = "ToteHist";
constexpr std::string_view ToteLogTable = "ToteLog";
constexpr std::string_view TotaliseTable = "Totalise";

namespace t = field::Totalise;
// Indexed by hose - 1, so hose 1 is CloseEToteL1. The money columns below must keep the same
// order, because one index serves both arrays.
constexpr std::array<db::FieldName, 4> ClosingLitres{t::CloseEToteL1, t::CloseEToteL2, t::CloseEToteL3,
                                                     t::CloseEToteL4};
constexpr std::array<db::FieldName, 4> ClosingMoney{t::CloseEToteC1, t::CloseEToteC2, t::CloseEToteC3,
                                                    t::CloseEToteC4};

// Guards the array lookups: hose 0 would wrap to a huge index after the cast to size_t, and hose 5
// would read past the end.
bool isClosingHose(int hose)
{
    return hose >= 1 && hose <= static_cast<int>(ClosingLitres.size());
}

}  // namespace

void WriteToteHist(const ToteHistRow& row, const log::ErrorLogWriter& writeErrorLog)
{
    // The whole write is inside the try, from opening the table to closing it, so a failure at any
    // step gives the same log line and the caller carries on.
    try {
        namespace f = field::ToteHist;
        db::Table history(ConfigData, ToteHistTable);
        history.open();
        history.append();
        history.fieldByName(f::Period).setAsInteger(row.Period);
        history.fieldByName(f::Shift).setAsString(row.Shift);
        history.fieldByName(f::Pump).setAsInteger(row.Pump);
        history.fieldByName(f::Hose).setAsInteger(row.Hose);
        history.fieldByName(f::OpenCurr).setAsMoney(db::MoneyUnits{row.OpenCurr.raw()});
        history.fieldByName(f::OpenLit).setAsFloat(row.OpenLit);
        // The appended row is written only here; an exception in a setter above skips this step.
        history.post();
        history.close();
    } catch (const std::exception&) {
        // The writer may be empty; calling an empty std::function would throw out of this handler.
        if (writeErrorLog)
            writeErrorLog("Code - 218 - Update Problem");
    }
}

bool hasTotaliseRow(int pump)
{
    db::Table stored(ConfigData, TotaliseTable);
    stored.open();
    return stored.findKey({pump});
}

bool storeClosingReading(int pump, int hose, std::optional<double> litres, std::optional<text::Currency> money)
{
    // A hose outside 1 to 4 also returns false, before the table is opened.
    if (!isClosingHose(hose))
        return false;
    db::Table stored(ConfigData, TotaliseTable);
    stored.open();
    if (!stored.findKey({pump}))
        return false;
    const auto index = static_cast<std::size_t>(hose - 1);
    // The row must be in edit mode before a field is set, and the changes reach the table with
    // post. With neither value given, the row is posted unchanged and the result is still true.
    stored.edit();
    if (litres)
        stored.fieldByName(ClosingLitres[index]).setAsFloat(*litres);
    if (money)
        stored.fieldByName(ClosingMoney[index]).setAsMoney(db::MoneyUnits{money->raw()});
    stored.post();
    return true;
}

double storedClosingLitres(int pump, int hose)
{
    if (!isClosingHose(hose))
        return 0;
    db::Table stored(ConfigData, TotaliseTable);
    stored.open();
    // findKey moves to the pump's row, so the field may be read only when it succeeds.
    return stored.findKey({pump}) ? stored.fieldByName(ClosingLitres[static_cast<std::size_t>(hose - 1)]).asFloat()
                                  : 0;
}

void WriteToteLog(int pump, int hose, double reading, clock::LocalDateTime now)
{
    // Read before the new row is made. With 1500.25 stored and a reading of 1540.75 the row gets a
    // difference of 40.5; with nothing stored, the whole reading counts.
    const double before = storedClosingLitres(pump, hose);
    namespace f = field::ToteLog;
    db::Table log(TempData, ToteLogTable);
    log.open();
    log.append();
    log.fieldByName(f::Time).setAsString(text::timeToStr(now));
    log.fieldByName(f::Pump).setAsInteger(pump);
    log.fieldByName(f::hose).setAsInteger(hose);
    log.fieldByName(f::NewTote).setAsFloat(reading);
    log.fieldByName(f::oldTote).setAsFloat(before);
    // Not clamped: a reading below the stored one gives a negative difference.
    log.fieldByName(f::LitresDiff).setAsFloat(reading - before);
    log.post();
    log.close();
}

}  // namespace qem::domain::totes
