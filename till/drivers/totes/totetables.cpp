/*
 * Keeps pump totaliser readings in three database tables. One function appends the opening litres
 * and money of a hose for a shift, another logs a new reading beside the stored closing one. The
 * log entry takes its old value from the third table through storedClosingLitres, so that lookup
 * comes before the append. A database failure in the history write ends at the error log callback,
 * while the other two functions let it reach their caller.
 */
#include "till/drivers/totes/totetables.h"

#include "platform/db/table.h"
#include "platform/text/dateformat.h"

#include <exception>

namespace qem {
namespace {

constexpr int FirstHose = 1;
constexpr int LastHose = 4;

namespace totehist {
constexpr std::string_view Alias = "ConfigData";
constexpr std::string_view Table = "ToteHist";
constexpr std::string_view Period = "Period";
constexpr std::string_view Shift = "Shift";
constexpr std::string_view Pump = "Pump";
constexpr std::string_view Hose = "Hose";
constexpr std::string_view OpenLit = "OpenLit";
constexpr std::string_view OpenCurr = "OpenCurr";
}  // namespace totehist

namespace totelog {
constexpr std::string_view Alias = "TempData";
constexpr std::string_view Table = "ToteLog";
constexpr std::string_view Time = "Time";
constexpr std::string_view Pump = "Pump";
constexpr std::string_view Hose = "hose";
constexpr std::string_view NewTote = "NewTote";
constexpr std::string_view OldTote = "oldTote";
constexpr std::string_view LitresDiff = "LitresDiff";
}  // namespace totelog

namespace totalise {
constexpr std::string_view Alias = "ConfigData";
constexpr std::string_view Table = "Totalise";
// One column per hose: hose 2 gives CloseEToteL2. The caller must already have checked the hose
// against FirstHose and LastHose.
std::string CloseEToteL(int hose) { return "CloseEToteL" + std::to_string(hose); }
}  // namespace totalise

}  // namespace

void WriteToteHist(const ToteHistRow& row, const ErrorLogWriter& writeErrorLog)
{
    try {
        db::Table history(totehist::Alias, totehist::Table);
        history.open();
        history.append();
        history.fieldByName(totehist::Period).setAsInteger(row.Period);
        history.fieldByName(totehist::Shift).setAsString(row.Shift);
        history.fieldByName(totehist::Pump).setAsInteger(row.Pump);
        history.fieldByName(totehist::Hose).setAsInteger(row.Hose);
        // The raw count goes over unchanged, so the money never passes through a double.
        history.fieldByName(totehist::OpenCurr).setAsMoney(db::MoneyUnits{row.OpenCurr.raw()});
        history.fieldByName(totehist::OpenLit).setAsFloat(row.OpenLit);
        history.post();
        history.close();
    } catch (const std::exception&) {
        // The callback may be empty; the failure then leaves no trace, and the caller is not told
        // either way.
        if (writeErrorLog)
            writeErrorLog("Code - 218 - Update Problem");
    }
}

// Returns 0 for a hose outside 1 to 4 and for a pump with no row, so a caller cannot tell these
// from a stored zero.
double storedClosingLitres(int pump, int hose)
{
    if (hose < FirstHose || hose > LastHose)
        return 0;
    db::Table stored(totalise::Alias, totalise::Table);
    stored.open();
    return stored.findKey({pump}) ? stored.fieldByName(totalise::CloseEToteL(hose)).asFloat() : 0;
}

void WriteToteLog(int pump, int hose, double reading, LocalDateTime now)
{
    const double before = storedClosingLitres(pump, hose);
    db::Table log(totelog::Alias, totelog::Table);
    log.open();
    log.append();
    log.fieldByName(totelog::Time).setAsString(timeToStr(now));
    log.fieldByName(totelog::Pump).setAsInteger(pump);
    log.fieldByName(totelog::Hose).setAsInteger(hose);
    log.fieldByName(totelog::NewTote).setAsFloat(reading);
    log.fieldByName(totelog::OldTote).setAsFloat(before);
    // A reading of 5000.5 over a stored 5000.0 logs 0.5; with nothing stored the whole reading is
    // logged as the difference.
    log.fieldByName(totelog::LitresDiff).setAsFloat(reading - before);
    log.post();
    log.close();
}

}  // namespace qem
