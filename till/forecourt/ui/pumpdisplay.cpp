/*
 * Passes pump events on to the tiles and derives the stack indicators from the `Display` table.
 * Statuses and stack states go through tiles_, while the counts live in env_.pumps, which belongs
 * to the caller and is shared with it. A refresh first recounts in GetCurrentStack and then has
 * ShowStackState turn the counts into indicators, so that order matters. Errors on the status,
 * stack and sale list paths end in a log or are dropped instead of reaching the caller.
 */
#include "till/forecourt/ui/pumpdisplay.h"

#include "domain/pumpfile/pumpfile.h"
#include "platform/text/regionalsettings.h"
#include "till/forecourt/ui/stackreader.h"

#include <algorithm>

namespace qem::till::forecourt {

namespace {

constexpr const char* updateDisplayFailure = "Code - 500 - Update Display";
constexpr const char* outstandingSaleFailure = "Code - 501 - Outstanding Sale";
constexpr std::string_view stackProcedure = "TMainScreen.GetCurrentStack,tabStack";
constexpr std::string_view saleListsProcedure = "TMainScreen.DSCollapsePanel1CanResize,tabDisplay";

}  // namespace

PumpDisplay::PumpDisplay(PumpDisplayEnvironment env) : env_(std::move(env)) {}

// A log that cannot be written must not stop the display of the pumps.
void PumpDisplay::writeErrorLog(const std::string& line) const
{
    try {
        if (env_.writeErrorLog)
            env_.writeErrorLog(line);
    } catch (const std::exception&) {
    }
}

void PumpDisplay::writeAppErrorLog(const std::exception& error, std::string_view procedure) const
{
    try {
        if (env_.writeAppErrorLog)
            env_.writeAppErrorLog(error, procedure);
    } catch (const std::exception&) {
    }
}

void PumpDisplay::ShowPumpStatus(const std::string& status, const std::string& text, int pump)
{
    // The tile is updated first, so if that throws, the pump is not reported idle. An exception
    // from OnPumpIdle is caught here as well and logged under the same code 500.
    try {
        tiles_.ShowPumpStatus(status, text, pump);
        if (status == "Idle" && pump >= 1 && pump <= static_cast<int>(domain::pumpfile::MaxPumps) && OnPumpIdle)
            OnPumpIdle(pump);
    } catch (const std::exception&) {
        writeErrorLog(updateDisplayFailure);
    }
}

void PumpDisplay::ShowStoredPumpStatus()
{
    for (int pump = 1; pump <= std::min(env_.PumpCount, static_cast<int>(domain::pumpfile::MaxPumps)); ++pump) {
        std::string status;
        // Each file is read in its own try, so an unreadable one costs only that pump's tile: if
        // pump 2 fails, pumps 1 and 3 are still shown.
        try {
            status = domain::pumpfile::PumpFile(pump).read(domain::pumpfile::pumpkeys::Status, "");
        } catch (const std::exception&) {
            writeErrorLog(updateDisplayFailure);
            continue;
        }
        ShowPumpStatus(status, "", pump);
    }
}

// Every pump is zeroed, not only those up to PumpCount: a stray row of a higher pump would
// otherwise add up from call to call.
int PumpDisplay::GetCurrentStack(int pump)
{
    for (auto& state : env_.pumps)
        state.PumpStackCount = 0;
    // The zeroing is done before the try, so a read that breaks off midway leaves the counts made
    // up to then and no remains of the previous call.
    try {
        forEachStackedSale([this](int stackPump, qem::db::Table&) { ++env_.pumps[stackPump].PumpStackCount; });
    } catch (const std::exception& error) {
        writeAppErrorLog(error, stackProcedure);
    }
    // Tested after the recount, so a call with a pump outside 1..32 still renews all the counts
    // and merely returns 0.
    if (pump < 1 || pump > static_cast<int>(domain::pumpfile::MaxPumps))
        return 0;
    return env_.pumps[pump].PumpStackCount;
}

// Unlike GetCurrentStack this leaves PumpStackCount alone, so opening the sale lists does not
// disturb the indicators.
StackedSaleLines PumpDisplay::readSaleLists() const
{
    StackedSaleLines lines;
    try {
        forEachStackedSale([&](int pump, qem::db::Table& row) { lines[pump].push_back(stackedSaleLine(row)); });
    } catch (const std::exception& error) {
        writeAppErrorLog(error, saleListsProcedure);
    }
    return lines;
}

void PumpDisplay::ShowStackState(const std::string& state, const std::string& colour, int pump)
{
    // The count is looked up inside the try, so a pump number beyond the range ends as a 501 line
    // in the log and not as an exception in the caller.
    try {
        tiles_.ShowStackState(state, colour, pump, env_.pumps[pump].PumpStackCount,
                              text::RegionalSettings::current().currencySymbol);
    } catch (const std::exception&) {
        writeErrorLog(outstandingSaleFailure);
    }
}

void PumpDisplay::RefreshStackStates()
{
    try {
        // The call is made for its recount of all pumps; the argument 1 has no meaning and the
        // result is dropped. Without it the loop would show old counts.
        GetCurrentStack(1);
        for (int pump = 1; pump <= std::min(env_.PumpCount, static_cast<int>(domain::pumpfile::MaxPumps)); ++pump)
            ShowStackState(env_.pumps[pump].PumpStackCount < 1 ? "UnStack" : "Stack", "Red", pump);
    } catch (const std::exception&) {
    }
}

// This and the three forwarding methods below have no try, so whatever the tiles throw reaches
// their caller.
void PumpDisplay::ShowPrePay(const std::string& kind, int pump, const std::string& text)
{
    tiles_.ShowPrePay(kind, pump, text);
}

void PumpDisplay::ShowPumpErrorCode(int pump, int code) { tiles_.ShowPumpErrorCode(pump, code); }

void PumpDisplay::ShowPostingError(int pump, const std::string& text) { tiles_.ShowPostingError(pump, text); }

void PumpDisplay::ShowPumpNotice(int pump, const std::string& text) { tiles_.ShowPumpNotice(pump, text); }

void PumpDisplay::Timer3Timer()
{
    if (env_.MulipalPumpPosEnabled && env_.MainForecourtTill)
        RefreshStackStates();
}

}  // namespace qem::till::forecourt
