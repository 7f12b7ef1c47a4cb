/*
 * Builds the station that the report tests run on and plays the user at its dialogs. The
 * constructor creates the tables, registers the printers and writes the ini text that names them;
 * tests then add rows and compare captured print jobs with asPrinted. Range answers and shift
 * numbers wait in two separate queues, each served first in, first out, so a test has to script
 * them before it runs a report. A dialog without an answer fails the test and counts as cancelled,
 * and leftover answers fail it on destruction.
 */
#include "till/reports/tests/reportstation.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "tables/catalogue.h"
#include "tables/create.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "till/reports/hosefields.h"

namespace qem::till::reports::testing {

DemoRow fuelHistoryRow(int shift, const char* attendant, int pump, int hose, double litres, const char* amount)
{
    namespace ph = field::PumpHist;
    // Hoses count from 1 and the field lists from 0: hose 3 uses slot 2. A hose of 0 would wrap to
    // a huge slot, which at() rejects.
    const auto slot = static_cast<std::size_t>(hose - 1);
    return {{ph::Shift, shift}, {ph::Attendant, attendant},       {ph::Pump, pump},
            {ph::Hose, hose},   {HistoryLitres.at(slot), litres}, {HistoryMoney.at(slot), money(amount)}};
}

ScriptedDialogs::~ScriptedDialogs()
{
    EXPECT_TRUE(ranges_.empty()) << ranges_.size() << " range dialog answers never used";
    EXPECT_TRUE(shiftNumbers_.empty()) << shiftNumbers_.size() << " shift numbers never asked";
}

void ScriptedDialogs::take(const char* dialog, ReportRange& range)
{
    // Recorded before the queue is checked, so an unexpected dialog is listed too.
    shown.emplace_back(dialog);
    if (ranges_.empty()) {
        ADD_FAILURE() << "the " << dialog << " dialog was not expected";
        range.RangeChosen = false;
        return;
    }
    // An empty answer is a cancel: it clears only RangeChosen and leaves the bounds as the caller
    // set them.
    const std::optional<ReportRange> answer = ranges_.front();
    ranges_.pop_front();
    if (answer)
        range = *answer;
    else
        range.RangeChosen = false;
}

void ScriptedDialogs::SelectShifts(ReportRange& range)
{
    // The bounds have to arrive as 0. This is checked before take, which overwrites them with the
    // answer.
    EXPECT_EQ(range.RangeFrom, 0);
    EXPECT_EQ(range.RangeTo, 0);
    take("Shifts", range);
}

std::optional<std::string> ScriptedDialogs::SelectShiftNumber()
{
    shown.emplace_back("Shift Nu");
    if (shiftNumbers_.empty()) {
        ADD_FAILURE() << "the shift number was not expected";
        return std::nullopt;
    }
    auto typed = shiftNumbers_.front();
    shiftNumbers_.pop_front();
    return typed;
}

ReportStationTest::ReportStationTest()
{
    tables::CreateTillDataFolders();
    std::vector<db::Database> folders;
    for (const char* alias : {"PermData", "TempData", "DispData", "ConfigData", "History"})
        folders.push_back(db::Database::fromAlias(alias));
    db::Transaction transaction(folders);
    // Catalogue entries outside the till's folders are skipped; the rest are created in one
    // transaction over the five folders.
    for (const auto& entry : tables::catalogue())
        if (tables::isTillFolder(entry.folder))
            tables::createTable(entry.folder, entry.layout.name);
    transaction.commit();

    for (const char* printer : {"ReportQueue", "ShiftQueue", "SlipQueue"})
        spooler.addPrinter(printer);
    printerSettings("");
    settings.PumpCount = 4;
    // Shift 7 is the open one, so fixtures use lower numbers for closed shifts.
    settings.CurrentShift = 7;
}

void ReportStationTest::add(std::string_view alias, std::string_view table, const std::vector<DemoRow>& rows)
{
    qem::testing::demo::appendRows(alias, table, rows);
}

void ReportStationTest::clear(std::string_view alias, std::string_view table)
{
    db::Database::fromAlias(alias).emptyTable(table);
}

void ReportStationTest::printerSettings(const std::string& lines)
{
    station.writeFile("C:\\QemPos\\QemPos.Ini",
                      "[Printers]\r\nReport=ReportQueue\r\nShift=ShiftQueue\r\nReceipt=SlipQueue\r\n" + lines);
}

std::vector<std::string> ReportStationTest::printedOn(std::string_view printer) const
{
    std::vector<std::string> bytes;
    for (const auto& job : spooler.jobs())
        if (job.printer == printer)
            bytes.push_back(job.bytes);
    return bytes;
}

std::string ReportStationTest::asPrinted(const domain::printing::ReportLines& lines)
{
    std::string bytes;
    // The order is line feed, then carriage return, so a single line "A" becomes A, LF, CR, LF
    // with the closing feed.
    for (const std::string& line : lines)
        bytes += line + "\n\r";
    return bytes + "\n";
}

}  // namespace qem::till::reports::testing
