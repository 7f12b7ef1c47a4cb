// The steps that end the old shift's tables and start the new shift's: pay-type seeds, the
// company record's shift number per till, and the report's print.

#include "common/printer/tests/capturespooler.h"
#include "platform/clock/manualclock.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "testing/demo/rowwriter.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/station/tempstation.h"
#include "till/core/tillsettingsfile.h"
#include "till/devices/cashdraw.h"
#include "till/devices/drawerandcutter.h"
#include "till/shift/close/closefinish.h"
#include "till/shift/close/newshift.h"
#include "till/shift/close/reportprint.h"
#include "till/shift/close/tests/shiftstation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <tuple>

namespace qem::till::shift::close {
namespace {

using PayTypeRow = std::tuple<std::int64_t, std::string, bool, bool>;

// Reads the new shift's tenders in table order, so a comparison also proves where an added row was
// placed. Only the set-up is returned, the number, name and two flags; amounts and counts play no
// part.
std::vector<PayTypeRow> shiftPayTypes()
{
    std::vector<PayTypeRow> rows;
    db::Table payTypes("TempData", "PayType");
    payTypes.open();
    for (payTypes.first(); !payTypes.eof(); payTypes.next())
        rows.emplace_back(payTypes.fieldByName(field::PayType::Number).asInteger(), payTypes.fieldByName(field::PayType::Description).asString(),
                          payTypes.fieldByName(field::PayType::CDrop).asBoolean(), payTypes.fieldByName(field::PayType::CardType).asBoolean());
    return rows;
}

// Two tables share the name PayType: the site's set-up in ConfigData and the shift's own in
// TempData. CopyPayTypes carries the first into the second, and the tests change one and read the
// other.
class NewShift : public qem::testing::station::StationTest {
protected:
    NewShift()
    {
        tables::CreateTillDataFolders();
        tables::CreatePayType();
        tables::CreatePayTypeTemp();
        tables::CreateCompany();
        tables::CreateLogin();
    }

    // The configured pay types: the six fixed ones, cut to `rows` or followed by site ones.
    static void configurePayTypes(int rows)
    {
        db::Table configured("ConfigData", "PayType");
        configured.open();
        // Rows are taken off the end, and the cursor is set to the last row again before each
        // deletion. With `rows` at 4 this removes 6 and then 5, and the loop below has nothing to
        // add.
        while (configured.recordCount() > rows) {
            configured.last();
            configured.deleteRecord();
        }
        // The start is worked out once, from the rows already there, which are numbered from 1
        // without gaps. With `rows` at 7 only "Voucher 7" is added, as a tender that counts as
        // cash.
        for (int number = configured.recordCount() + 1; number <= rows; ++number) {
            configured.append();
            configured.fieldByName(field::PayType::Number).setAsInteger(number);
            configured.fieldByName(field::PayType::Description).setAsString("Voucher " + std::to_string(number));
            configured.fieldByName(field::PayType::CDrop).setAsBoolean(true);
            configured.fieldByName(field::PayType::CardType).setAsBoolean(false);
            configured.post();
        }
    }
};

// The rows a new shift's table is created with. They stand in order of their number, so number 5
// is at index 4, which is how the tests below replace single entries.
const std::vector<PayTypeRow> FixedPayTypes{
    {1, "Cash", true, false},         {2, "Card", false, true},           {3, "Cheque", false, false},
    {4, "Debtor", false, false},      {5, "BankTransfer", false, false}, {6, "COD Account", false, false},
};

TEST_F(NewShift, FourConfiguredPayTypesLeaveTheNewShiftsAsCreated)
{
    configurePayTypes(4);
    qem::testing::demo::editRow("TempData", "PayType", 1,
                                {{field::PayType::Amount, ::qem::testing::demo::money("12")}});
    // Numbers 5 and 6 have no configured row to copy from. They must keep the values they were
    // created with, not be removed to match the shorter set-up.
    CopyPayTypes();
    EXPECT_EQ(shiftPayTypes(), FixedPayTypes);
}

TEST_F(NewShift, SevenConfiguredPayTypesOverwriteRowsFiveAndSixAndAppendTheSeventhInItsPlace)
{
    configurePayTypes(7);
    // Row 5 changes its name and both flags, while row 6 changes only its name, so the copy is
    // shown to carry all three fields and to leave unchanged flags as they are.
    qem::testing::demo::editRow(
        "ConfigData", "PayType", 5,
        {{field::PayType::Description, "EFT"}, {field::PayType::CDrop, true}, {field::PayType::CardType, true}});
    qem::testing::demo::editRow("ConfigData", "PayType", 6, {{field::PayType::Description, "Account COD"}});
    CopyPayTypes();
    auto expected = FixedPayTypes;
    expected[4] = {5, "EFT", true, true};
    expected[5] = {6, "Account COD", false, false};
    expected.emplace_back(7, "Voucher 7", true, false);
    EXPECT_EQ(shiftPayTypes(), expected);
}

TEST_F(NewShift, PayTypesAreSeededByTheirNumberAndANumberOutsideOneToFifteenIsLeftOut)
{
    configurePayTypes(7);
    // An older set-up let a site renumber its tenders freely: 7 became 0, and 9 and 20 were added.
    qem::testing::demo::editRow("ConfigData", "PayType", 7, {{field::PayType::Number, 0}});
    // Number 5 is renamed to show that the valid rows are still copied when others in the set-up
    // are left out.
    qem::testing::demo::editRow("ConfigData", "PayType", 5, {{field::PayType::Description, "EFT"}});
    // 9 lies within the range and 20 beyond it. The 9 is expected right after 6: the gap at 7 and
    // 8 is not filled with empty rows, and the old 7, now 0, does not appear.
    qem::testing::demo::appendRows(
        "ConfigData", "PayType",
        {{{field::PayType::Number, 9}, {field::PayType::Description, "Voucher 9"}, {field::PayType::CDrop, true},
          {field::PayType::CardType, false}},
         {{field::PayType::Number, 20}, {field::PayType::Description, "Voucher 20"}, {field::PayType::CDrop, true},
          {field::PayType::CardType, false}}});
    CopyPayTypes();
    auto expected = FixedPayTypes;
    expected[4] = {5, "EFT", false, false};
    expected.emplace_back(9, "Voucher 9", true, false);
    EXPECT_EQ(shiftPayTypes(), expected);
}

TEST_F(NewShift, TheOpenLogInGetsTheTimeOfTheCloseAndTheLogInsAreEmptied)
{
    // JOHN has already logged out and MARY, the last row, is still logged in. The log-in is dated
    // the day before the close, so a log-out date copied from it would show.
    qem::testing::demo::appendRows("TempData", "Login",
                             {{{field::Login::Username, "JOHN"}, {field::Login::InDate, "2024/01/01"}, {field::Login::LoggedIn, false}},
                              {{field::Login::Username, "MARY"}, {field::Login::InDate, "2024/01/01"}, {field::Login::LoggedIn, true}}});
    // The odd seconds make sure the time comes from the clock that was passed in; it is stored on
    // the 12-hour clock with leading zeros, as 06:30:05 AM.
    clock::ManualClock clock(clock::makeLocalDateTime({2024, 1, 2, 6, 30, 5, 0}));
    LogOutCashier(clock);
    db::Table logins("TempData", "Login");
    logins.open();
    logins.last();
    EXPECT_EQ(logins.fieldByName(field::Login::OutDate).asString(), "2024/01/02");
    EXPECT_EQ(logins.fieldByName(field::Login::OutTime).asString(), "06:30:05 AM");
    EXPECT_FALSE(logins.fieldByName(field::Login::LoggedIn).asBoolean());
    logins.first();
    EXPECT_EQ(logins.fieldByName(field::Login::OutTime).asString(), "") << "an earlier log-out stays as it was";
    // The cursor is closed while the log-ins are cleared and opened again afterwards, so the check
    // reads the table as it stands then.
    logins.close();
    ClearLoginTable();
    logins.open();
    EXPECT_TRUE(logins.isEmpty());
}

TEST_F(NewShift, TheCompanyRecordKeepsEachTillsShiftInItsOwnField)
{
    // The shift numbers are stored in fields of one existing company record, so there has to be
    // one before the first call.
    qem::testing::demo::appendRows("PermData", "Company", {{{field::Company::Period, 1}}});
    namespace c = field::Company;
    // The names are matched with their exact spacing, two blanks after FC and one after POS. "POS
    // 1" and "POS 10" begin alike, so a match on the start of the name alone could put a number in
    // the wrong field.
    const std::vector<std::pair<const char*, db::FieldName>> tills{
        {"FC  1 - A", c::ShiftNumber},         {"FC  2 - B", c::ShiftNumberFC2},    {"POS 1 - C", c::ShiftNumberPos1},
        {"POS 2 - D", c::ShiftNumberPos2},     {"POS 3 - E", c::ShiftNumberPos3},   {"POS 4 - F", c::ShiftNumberPos4},
        {"POS 5 - G", c::ShiftNumberPos5},     {"POS 6 - H", c::ShiftNumberPos6},   {"POS 7 - I", c::ShiftNumberPos7},
        {"POS 8 - J", c::ShiftNumberPos8},     {"POS 9 - K", c::ShiftNumberPos9},   {"POS 10 - L", c::ShiftNumberPos10},
    };
    int shift = 100;
    // The tills get 101 to 112, each a different number, so a value that landed in another till's
    // field would show.
    for (const auto& [till, shiftField] : tills)
        StoreTillShiftNumber(till, ++shift);
    // A name that matches no till must change nothing; a looser match would put 999 over the main
    // till's 101.
    StoreTillShiftNumber("FC 1 - A", 999);  // one blank short of the main till's name

    db::Table company("PermData", "Company");
    company.open();
    // The count starts again from 100 and follows the same order, so each field is compared with
    // the number its own till was given.
    shift = 100;
    for (const auto& [till, shiftField] : tills)
        EXPECT_EQ(company.fieldByName(shiftField).asFloat(), ++shift) << till;
}

class ReportPrint : public qem::testing::station::StationTest {
protected:
    ReportPrint()
    {
        spooler.addPrinter("ShiftPrinter");
        // The default printer is given as name, driver and port in one text; the report must go to
        // the part before the first comma.
        spooler.setDefaultEntry("DefaultPrinter,winspool,Ne00:");
        spooler.addPrinter("DefaultPrinter");
    }

    void print(int shift) { PrintShiftReport(shift, frame, prompter); }

    // The order of these members matters, since they are built from top to bottom and hold on to
    // each other: the printers need the spooler, the cutter needs the slip printer and the drawer,
    // and the frame needs the report printer and the cutter.
    qem::printer::testing::CaptureSpooler spooler;
    printer::TRAWPrinter printer{spooler};
    printer::TRAWPrinter slipPrinter{spooler};
    devices::TfrmCashDraw cashDraw{[](const std::string&) {}};
    devices::DrawerAndCutter cutter{slipPrinter, cashDraw};
    domain::printing::PrintFrame frame{printer, cutter};
    qem::testing::prompts::ScriptedPrompter prompter;
};

TEST_F(ReportPrint, SendsTheReportsLinesAsTheyStandThenItsFeeds)
{
    station.writeFile("C:\\QemPos\\QemPos.Ini", "[Printers]\r\nShift=ShiftPrinter\r\nLine3=2\r\n");
    // The first line is only blanks and the second has a byte outside ASCII; both must reach the
    // printer unchanged. Only the line ends differ, \r\n in the file and \n\r in the job, and the
    // setting Line3=2 adds the two \n at the end.
    station.writeFile("C:\\QemPos\\Shifts\\41.Sft", "  \r\nCAF\xC9 NOIR\r\n----\r\n");
    print(41);
    // Stops the test when no job was made, because front() on an empty list is undefined.
    ASSERT_EQ(spooler.jobs().size(), 1U);
    const auto& job = spooler.jobs().front();
    EXPECT_EQ(job.printer, "ShiftPrinter");
    EXPECT_EQ(job.title, "Shift 41");
    EXPECT_EQ(job.bytes, "  \n\rCAF\xC9 NOIR\n\r----\n\r\n\n");
    EXPECT_TRUE(job.documentEnded);
}

TEST_F(ReportPrint, FeedsAtLeastOnceAndUsesTheDefaultPrinterWhenNoneIsSet)
{
    // No Shift printer is named here, so the default one is used, and although the setting asks
    // for no feeds one \n still follows the last line.
    station.writeFile("C:\\QemPos\\QemPos.Ini", "[Printers]\r\nLine3=0\r\n");
    station.writeFile("C:\\QemPos\\Shifts\\41.Sft", "A\r\n");
    print(41);
    ASSERT_EQ(spooler.jobs().size(), 1U);
    EXPECT_EQ(spooler.jobs().front().printer, "DefaultPrinter");
    EXPECT_EQ(spooler.jobs().front().bytes, "A\n\r\n");
}

TEST_F(ReportPrint, AReportThePrinterDidNotTakeIsToldToTheCashier)
{
    station.writeFile("C:\\QemPos\\Shifts\\41.Sft", "A\r\n");
    // The spooler has no printer of this name, so the job cannot start. The default printer must
    // not step in, as it does when no name is set: no job at all is expected.
    station.writeFile("C:\\QemPos\\QemPos.Ini", "[Printers]\r\nShift=NoSuchPrinter\r\n");
    prompter.expectWarning("The shift report did not print.\n\rPlease check the printer.");
    print(41);
    EXPECT_TRUE(spooler.jobs().empty());
}

TEST_F(ReportPrint, AMissingReportShowsThatThePrinterIsNotSetUp)
{
    // No report file has been written for shift 41, so there is nothing to send. The cashier gets
    // an information box here, not the warning of a failed print.
    prompter.expectInformation(PrinterNotSetUp);
    print(41);
    EXPECT_TRUE(spooler.allBytes().empty());
}

}  // namespace
}  // namespace qem::till::shift::close
