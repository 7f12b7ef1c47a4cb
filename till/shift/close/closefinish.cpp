/*
 * Finishes a committed shift close from the PendingClose that closejournal kept, and cleans up
 * after one that never committed. finishClose walks FinishSteps in order, passing over steps whose
 * bit is already set and marking each success in the journal, so a later call takes up where the
 * last one stopped. Only when no step failed do the company record's shift number and the removal
 * of the journal row commit together. At a start, finishPendingShiftClose resumes such a record,
 * while reportUnfinishedClose deals with a bare mark by clearing it and telling the cashier.
 */
#include "till/shift/close/closefinish.h"

#include "domain/shiftarchive/retention.h"
#include "domain/shiftarchive/shiftfolder.h"
#include "domain/shiftarchive/shiftpaths.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/log/logfile.h"
#include "platform/log/salelog.h"
#include "platform/paths/paths.h"
#include "platform/textfile/stationtextfile.h"
#include "till/core/tillsettingsfile.h"
#include "till/shift/close/shiftfields.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace qem::till::shift::close {
namespace {

struct TillField {
    std::string_view till;
    db::FieldName field;
};

namespace c = field::Company;
// Till names are compared whole, blanks included: the FC names have two blanks before the number,
// the POS names one.
constexpr std::array<TillField, 12> CompanyShiftFields{{
    {"FC  1 - A", c::ShiftNumber},
    {"FC  2 - B", c::ShiftNumberFC2},
    {"POS 1 - C", c::ShiftNumberPos1},
    {"POS 2 - D", c::ShiftNumberPos2},
    {"POS 3 - E", c::ShiftNumberPos3},
    {"POS 4 - F", c::ShiftNumberPos4},
    {"POS 5 - G", c::ShiftNumberPos5},
    {"POS 6 - H", c::ShiftNumberPos6},
    {"POS 7 - I", c::ShiftNumberPos7},
    {"POS 8 - J", c::ShiftNumberPos8},
    {"POS 9 - K", c::ShiftNumberPos9},
    {"POS 10 - L", c::ShiftNumberPos10},
}};

constexpr std::string_view FolderTraceName = "Sale.Log";
constexpr std::string_view EndOfShiftLogName = "EOSError.Log";

// Writing from ReportOffset rather than at the end of the file lets the step run again without
// doubling this close's lines.
void fileReport(const PendingClose& close)
{
    const auto path = domain::shiftarchive::shiftReportPath(close.Shift);
    std::filesystem::create_directories(path.parent_path());
    textfile::writeStationTextFileAfter(path, close.ReportOffset, close.Report);
}

void writeShiftNumber(const PendingClose& close)
{
    core::tillSettingsFile().write(settings::qempos::Main::ShiftNumber, close.NewShift);
}

void writeSettings(const PendingClose& close)
{
    ini::IniFile file(settings::QemPosIni::path);
    for (const auto& setting : close.Settings)
        file.writeString(setting.section, setting.key, setting.value);
}

std::filesystem::path saleTrace() { return paths::resolve(log::SaleLog::TillPath); }

void fileTrace(const PendingClose& close)
{
    const std::string trace = log::logfile::read(saleTrace()).value_or("");
    const auto folder = domain::shiftarchive::shiftFolderPath(close.Shift);
    std::filesystem::create_directories(folder);
    log::logfile::replace(folder / FolderTraceName, trace);
    log::logfile::replace(folder / EndOfShiftLogName, trace);
}

void emptyTrace(const PendingClose&)
{
    if (std::filesystem::exists(saleTrace()))
        log::logfile::replace(saleTrace(), "");
}

void removeOldShift(const PendingClose& close) { domain::shiftarchive::RemoveOldShift(close.NewShift); }

struct FinishStep {
    FileStep step;
    std::string_view name;
    void (*run)(const PendingClose&);
    FileStep after = FileStep{};  // a step that must be done first, if any
};

// A step must stand after the one it names in `after`: finishClose makes a single pass and tests
// the bits gathered so far.
constexpr std::array<FinishStep, 6> FinishSteps{{
    {FileStep::ReportFiled, "file the report", fileReport},
    {FileStep::ShiftNumberWritten, "write the shift number", writeShiftNumber},
    {FileStep::SettingsWritten, "write the reset settings", writeSettings},
    {FileStep::TraceFiled, "file the sale trace", fileTrace},
    // The trace is emptied only once the closed shift's folder holds it.
    {FileStep::TraceEmptied, "empty the sale trace", emptyTrace, FileStep::TraceFiled},
    {FileStep::OldShiftRemoved, "remove the old shift", removeOldShift},
}};

}  // namespace

void StoreTillShiftNumber(std::string_view tillName, int shift)
{
    const auto* field = std::ranges::find(CompanyShiftFields, tillName, &TillField::till);
    if (field == CompanyShiftFields.end())
        return;
    db::Table company(names::PermData, names::CompanyTable);
    company.open();
    company.first();
    company.edit();
    company.fieldByName(field->field).setAsFloat(shift);
    company.post();
    company.close();
}

void finishClose(PendingClose close, const CloseCheckpoint& checkpoint)
{
    const auto reach = [&](std::string_view step) {
        if (checkpoint)
            checkpoint(step);
    };
    // Each step on its own: one that fails leaves the others to run, and waits for the next try.
    std::string failures;
    for (const auto& step : FinishSteps) {
        // FileStep{} is 0, which matches no step, so it stands for no prerequisite. A step whose
        // prerequisite is missing is skipped without an entry in failures; the failed
        // prerequisite, standing earlier in the table, has already made one and so holds back the
        // company record.
        if (close.done(step.step) || (step.after != FileStep{} && !close.done(step.after)))
            continue;
        // Called outside the try, so an exception from the checkpoint ends the whole call instead
        // of counting as a failed step.
        reach(step.name);
        try {
            step.run(close);
            // The mark follows the work: if the till dies between the two, or the mark fails, the
            // step runs again. Any step added here must therefore bear repeating.
            closejournal::markDone(close.Shift, step.step);
            close.Done |= static_cast<std::uint32_t>(step.step);
        } catch (const std::exception& failure) {
            failures += (failures.empty() ? "" : "; ") + std::string(step.name) + ": " + failure.what();
        }
    }
    if (!failures.empty())
        throw std::runtime_error(failures);
    reach("store the shift in the company record");
    // The transaction spans the journal's folder and the company table's, so the row cannot go
    // while the company record still shows the old shift.
    db::Transaction transaction({closejournal::folder(), db::Database::fromAlias(names::PermData)});
    StoreTillShiftNumber(close.TillName, close.NewShift);
    closejournal::remove(close.Shift);
    transaction.commit();
}

std::string unfinishedCloseMessage(int shift)
{
    return "The shift close did not finish; shift " + std::to_string(shift) + " is still open. Close it again.";
}

void clearUnfinishedClose(int shift)
{
    domain::shiftarchive::clearHalfMadeShiftFolder(shift);
    closejournal::forgetBegun(shift);
}

std::optional<int> reportUnfinishedClose(ui::Prompter& prompter, const std::function<void(const std::string&)>& logError)
{
    const auto shift = closejournal::begun();
    if (!shift)
        return std::nullopt;
    // The folder goes before the mark, so a till that dies in between still finds the mark at its
    // next start and clears again.
    clearUnfinishedClose(*shift);
    const std::string message = unfinishedCloseMessage(*shift);
    logError(message);
    prompter.error(message);
    return shift;
}

std::optional<PendingClose> finishPendingShiftClose(const CloseCheckpoint& checkpoint)
{
    auto close = closejournal::pending();
    // finishClose works on a copy, so the returned close carries the Done bits as they were before
    // this call. When a step fails the exception leaves from here and the journal row stays for
    // another try.
    if (close)
        finishClose(*close, checkpoint);
    return close;
}

}  // namespace qem::till::shift::close
