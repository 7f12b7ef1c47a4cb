/*
 * Keeps a row per shift being closed in the ShiftEnd table and tells from it how far the close has
 * got. markBegun adds the row without NewShift, record fills it in, markDone adds step bits and
 * remove deletes it; begun and pending tell the two states apart by whether NewShift is null.
 * markBegun, forgetBegun and markDone commit transactions of their own, while record and remove
 * leave the commit to the caller, because they must stand or fall with the caller's other changes.
 */
#include "till/shift/close/closejournal.h"

#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "tables/catalogue.h"
#include "tables/rows/shiftend.h"
#include "till/shift/close/shiftfields.h"

#include <sstream>

namespace qem::till::shift::close::closejournal {
namespace {

namespace f = field::ShiftEnd;
constexpr std::string_view JournalTable = "ShiftEnd";

constexpr char LineBreak = '\n';
constexpr char Separator = '\t';

// Creates the table from the catalogue's layout on first use, so the writing functions need no
// setup.
db::Table journalTable()
{
    auto journal = folder();
    if (!journal.tableExists(JournalTable))
        journal.createTable(tables::layoutOf(tables::Folder::ConfigData, JournalTable));
    return db::Table(journal, JournalTable);
}

// Every line gets a closing break, the last one too, so linesOf gives back the same list, empty
// lines included, provided no line holds a break itself.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text.append(line).push_back(LineBreak);
    return text;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line, LineBreak);)
        lines.push_back(line);
    return lines;
}

// One line per setting: section, key and value with tabs between. Section and key must hold no
// tab, and none of the three a line break, or settingsOf would split them wrongly.
std::string settingsText(const std::vector<SettingAfterCommit>& settings)
{
    std::vector<std::string> lines;
    for (const auto& setting : settings)
        lines.push_back(setting.section + Separator + setting.key + Separator + setting.value);
    return joined(lines);
}

// Splits at the first two tabs only, so a value may contain tabs. With section "Main", key "Key"
// and value "5" the tabs are at 4 and 8, giving substr(0, 4), substr(5, 3) and substr(9). A line
// with fewer than two tabs is dropped.
std::vector<SettingAfterCommit> settingsOf(const std::string& text)
{
    std::vector<SettingAfterCommit> settings;
    for (const auto& line : linesOf(text)) {
        const auto first = line.find(Separator);
        const auto second = line.find(Separator, first == std::string::npos ? first : first + 1);
        if (second == std::string::npos)
            continue;
        settings.push_back({line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1)});
    }
    return settings;
}

// A committed close knows the shift it started; a mark of a close begun does not.
bool isRecord(db::Table& journal) { return !journal.fieldByName(f::NewShift).isNull(); }

}  // namespace

db::Database folder() { return db::Database::fromAlias(names::ConfigData); }

void markBegun(int shift, const std::string& tillName)
{
    db::Transaction transaction{folder()};
    db::Table journal = journalTable();
    journal.open();
    // A row already there is left as it is, be it an older mark or a committed record.
    if (!journal.findKey({shift})) {
        journal.append();
        journal.fieldByName(f::Shift).setAsInteger(shift);
        journal.fieldByName(f::TillName).setAsString(tillName);
        journal.post();
    }
    journal.close();
    transaction.commit();
}

std::optional<int> begun()
{
    // Tested first because journalTable would create the table, and a mere look at the start
    // should not.
    if (!folder().tableExists(JournalTable))
        return std::nullopt;
    db::Table journal = journalTable();
    journal.open();
    for (; !journal.eof(); journal.next())
        if (!isRecord(journal))
            return static_cast<int>(journal.fieldByName(f::Shift).asInteger());
    return std::nullopt;
}

void forgetBegun(int shift)
{
    db::Transaction transaction{folder()};
    db::Table journal = journalTable();
    journal.open();
    // The isRecord test keeps a committed close, whose remaining steps are known only from this
    // row.
    if (journal.findKey({shift}) && !isRecord(journal))
        journal.deleteRecord();
    journal.close();
    transaction.commit();
}

void record(const PendingClose& close)
{
    const row::ShiftEnd entry{.Shift = close.Shift,
                              .NewShift = close.NewShift,
                              .TillName = close.TillName,
                              .Report = joined(close.Report),
                              .ReportOffset = static_cast<double>(close.ReportOffset),
                              .PrintReport = close.PrintReport,
                              .Settings = settingsText(close.Settings),
                              .Done = static_cast<std::int32_t>(close.Done)};
    db::Table journal = journalTable();
    journal.open();
    // Normally finds the row markBegun left and edits it; writing NewShift is what turns the mark
    // into a record.
    if (journal.findKey({close.Shift}))
        journal.edit();
    else
        journal.append();
    entry.write(journal);
    journal.post();
    journal.close();
}

std::optional<PendingClose> pending()
{
    if (!folder().tableExists(JournalTable))
        return std::nullopt;
    db::Table journal = journalTable();
    journal.open();
    // Passes over marks, which have no new shift to finish with.
    while (!journal.eof() && !isRecord(journal))
        journal.next();
    if (journal.eof())
        return std::nullopt;
    const auto entry = row::ShiftEnd::read(journal);
    return PendingClose{.Shift = entry.Shift.value_or(0),
                        .NewShift = entry.NewShift.value_or(0),
                        .TillName = entry.TillName,
                        .Report = linesOf(entry.Report),
                        .ReportOffset = static_cast<std::uintmax_t>(entry.ReportOffset.value_or(0.0)),
                        .PrintReport = entry.PrintReport.value_or(false),
                        .Settings = settingsOf(entry.Settings),
                        .Done = static_cast<std::uint32_t>(entry.Done.value_or(0))};
}

void markDone(int shift, FileStep step)
{
    db::Transaction transaction{folder()};
    db::Table journal = journalTable();
    journal.open();
    if (journal.findKey({shift})) {
        auto done = journal.fieldByName(f::Done);
        journal.edit();
        // Adds the bit to those already stored: 1 (report filed) with 8 (trace filed) gives 9.
        // Marking a step twice changes nothing.
        done.setAsInteger(done.asInteger() | static_cast<std::int64_t>(step));
        journal.post();
    }
    journal.close();
    transaction.commit();
}

void remove(int shift)
{
    db::Table journal = journalTable();
    journal.open();
    if (journal.findKey({shift}))
        journal.deleteRecord();
    journal.close();
}

}  // namespace qem::till::shift::close::closejournal
