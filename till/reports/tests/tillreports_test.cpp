// The reports window's eighteen entries without the window: what each asks, prints and refuses.

#include "till/reports/tillreports.h"

#include "platform/db/database.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "till/core/receipt/receiptfile.h"
#include "till/reports/shopreports.h"
#include "till/reports/tests/reportstation.h"

namespace qem::till::reports::testing {
namespace {

namespace pt = field::PayType;
namespace tc = field::TankConf;

using namespace std::string_literals;

// The s suffix keeps the zero byte and what follows it. Made from a plain character pointer, the
// string would end after its first two bytes.
const std::string EpsonCut = "\x1B\x69\x00\x1E\n\r"s;

// The values are positions in the reports list and must follow the order of ReportCaptions and of
// the table in RunReport. The enum is unscoped so that an entry passes as the int RunReport takes.
// Positions 6 and 8 have no name here.
enum Entry {
    ReprintShift = 0,
    FuelListing = 1,
    Sundries = 2,
    PayTypes = 3,
    Attendants = 4,
    DebtorList = 5,
    Statements = 7,
    ReadErrorLog = 9,
    SundryListing = 10,
    LitresPerPump = 11,
    SalesPerGrade = 12,
    SundrySales = 13,
    AttendantSales = 14,
    TankInventory = 15,
    OldReceipt = 16,
    PumpTransactions = 17,
};

// Must match the warning printOrTell builds for "The report", whichever printer was meant.
const std::string NotPrinted = "The report did not print.\n\rPlease check the printer.";

// The request ReprintShift makes, word for word; a change to the prompt there has to be made here
// too.
const ui::InputRequest ShiftToReprint{"Input Shift", "Enter shift number to reprint and press enter!", ""};

class TillReportsTest : public ReportStationTest {};

TEST_F(TillReportsTest, TheListHoldsTheEighteenCaptions)
{
    EXPECT_EQ(ReportCaptions.front(), "Reprint Shift");
    EXPECT_EQ(ReportCaptions[OldReceipt], "Print Old Receipt ");
    EXPECT_EQ(ReportCaptions.back(), "Print Pump Transaction Listing");
}

TEST_F(TillReportsTest, PrintPayTypeGoesToTheReportPrinterUnderItsTitleWithFeedsAndCut)
{
    // The keys ending in 2 belong to the report printer, and those ending in 3, used further down,
    // to the shift printer.
    printerSettings("Line2=3\r\nPType2=Epson TM - U 200\r\nSPrn2=1\r\n");
    clear("TempData", "PayType");
    add("TempData", "PayType",
        {{{pt::Number, 1}, {pt::Description, "Cash"}, {pt::Amount, money("12.5")}, {pt::Drop, money("0")}}});

    reports.RunReport(PayTypes);

    // The cut goes out as a job of its own after the report, hence two jobs. ASSERT stops the test
    // here, since the next line indexes the first job.
    ASSERT_EQ(spooler.jobs().size(), 2u);
    EXPECT_EQ(spooler.jobs()[0].title, "Stock Level");
    EXPECT_EQ(printedOn("ReportQueue"), (std::vector<std::string>{asPrinted(payTypes()) + "\n\n", EpsonCut}));
    EXPECT_NE(spooler.jobs()[0].bytes.find("1    Cash            12.50          0.00\n\r"), std::string::npos);
}

TEST_F(TillReportsTest, ReprintShiftPrintsTheStoredReportOnTheShiftPrinter)
{
    // The file is in the station's character set already: its bytes print as they stand.
    station.writeFile("C:\\QemPos\\Shifts\\41.Sft", "  \r\nSHIFT NUMBER # 41 CAF\xC9\r\n");
    // Each case gives the [Printers] keys and the exact bytes of the jobs they should lead to, in
    // order.
    const struct {
        const char* printers;
        std::vector<std::string> shiftJobs;
    } cases[] = {
        // The printer's name ends before " on "; Line3 feeds that many lines.
        {"Shift=ShiftQueue on LPT1:\r\nLine3=2\r\n", {"  \n\rSHIFT NUMBER # 41 CAF\xC9\n\r\n\n"}},
        // Without Line3 one line is fed; the shift printer's cutter cuts.
        {"Shift=ShiftQueue\r\nPType3=Epson TM - U 200\r\nSPrn3=1\r\n", {"  \n\rSHIFT NUMBER # 41 CAF\xC9\n\r\n", EpsonCut}},
    };
    for (const auto& c : cases) {
        // A new spooler for each case keeps the jobs of one case from being counted in the next.
        qem::printer::testing::CaptureSpooler fresh;
        fresh.addPrinter("ShiftQueue");
        // The cutter is given a printer on the same new spooler, so that its cut code is captured
        // among the jobs of this case.
        printer::TRAWPrinter slip{fresh};
        devices::DrawerAndCutter freshCutter{slip, cashDraw};
        TillReports freshReports{
            {fresh, freshCutter, receipts, prompter, clock, settings, services.writeErrorLog, range}, dialogs};
        // Written after the reports object is made: the printer settings are looked up when a
        // report prints, not when the object is built.
        station.writeFile("C:\\QemPos\\QemPos.Ini", "[Printers]\r\n"s + c.printers);
        prompter.expectInput(ShiftToReprint, "41");

        freshReports.RunReport(ReprintShift);

        std::vector<std::string> printed;
        for (const auto& job : fresh.jobs()) {
            EXPECT_EQ(job.printer, "ShiftQueue");
            printed.push_back(job.bytes);
        }
        EXPECT_EQ(printed, c.shiftJobs) << c.printers;
        // Guards the index below: an empty job list ends the test instead of reading past it.
        ASSERT_FALSE(fresh.jobs().empty());
        EXPECT_EQ(fresh.jobs()[0].title, "Shift 41");
    }
}

// A report the printer did not take is told to the cashier, whichever printer it went to.
TEST_F(TillReportsTest, AReportThePrinterDidNotTakeIsToldToTheCashier)
{
    // The stored report has to exist, or ReprintShift would be refused before it reached a printer
    // and the warning would not be tested.
    station.writeFile("C:\\QemPos\\Shifts\\41.Sft", "SHIFT NUMBER # 41\r\n");
    // Two ways of failing, on each of the two printers: a name the spooler does not know, and a
    // known printer whose write fails.
    const struct {
        const char* printers;
        Entry entry;
        bool writeFails;
    } cases[] = {
        {"Report=NoSuchPrinter\r\n", PayTypes, false},
        {"Report=ReportQueue\r\n", FuelListing, true},
        {"Shift=NoSuchPrinter\r\n", ReprintShift, false},
        {"Shift=ShiftQueue\r\n", ReprintShift, true},
    };
    for (const auto& c : cases) {
        qem::printer::testing::CaptureSpooler fresh;
        fresh.addPrinter("ReportQueue");
        fresh.addPrinter("ShiftQueue");
        if (c.writeFails)
            fresh.failAt(qem::printer::testing::CaptureSpooler::Step::Write);
        TillReports freshReports{{fresh, cutter, receipts, prompter, clock, settings, services.writeErrorLog, range},
                                 dialogs};
        station.writeFile("C:\\QemPos\\QemPos.Ini", "[Printers]\r\n"s + c.printers);
        if (c.entry == ReprintShift)
            prompter.expectInput(ShiftToReprint, "41");
        prompter.expectWarning(NotPrinted);
        freshReports.RunReport(c.entry);
        // Checked inside the loop, so that a warning that did not come is noticed in its own case.
        prompter.verify();
    }
}

TEST_F(TillReportsTest, AShiftNumberThatNamesNoShiftIsRefusedAndNothingPrints)
{
    // One real shift report in the folder, and a file one folder up that "..\x" would reach if the
    // answer were joined to the path. The refusal of that answer therefore comes from the check on
    // the number, not from a missing file.
    station.writeFile("C:\\QemPos\\Shifts\\41.Sft", "SHIFT NUMBER # 41\r\n");
    station.writeFile("C:\\QemPos\\x.sft", "not a shift\r\n");
    // The open shift 7 has no report until it is closed.
    for (const char* typed : {"..\\..\\x", "..\\x", "12a", "-3", "0", "7"}) {
        prompter.expectInput(ShiftToReprint, typed);
        prompter.expectError("Shift Number "s + typed + " does not exist!");
        reports.RunReport(ReprintShift);
    }
    // The wording is the same for "12a" as for "0": text that is no number is refused as an
    // unknown shift here, unlike in ReadErrorLog, where the conversion error itself is shown. The
    // open shift 7 is not in this list, as the refusal starts above it.
    for (const char* typed : {"..\\..\\x", "12a", "-3", "0"}) {
        dialogs.answerShift(typed);
        prompter.expectError("Shift Number "s + typed + " does not exist!");
        reports.RunReport(PumpTransactions);
    }
    // An empty answer or Cancel ends without a word.
    prompter.expectInput(ShiftToReprint, "");
    reports.RunReport(ReprintShift);
    prompter.expectInput(ShiftToReprint, std::nullopt);
    reports.RunReport(ReprintShift);
    dialogs.answerShift("");
    reports.RunReport(PumpTransactions);
    dialogs.answerShift(std::nullopt);
    reports.RunReport(PumpTransactions);

    EXPECT_TRUE(spooler.jobs().empty());
}

TEST_F(TillReportsTest, PumpTransactionsOfAShiftAboveTheOpenOneDoNotExist)
{
    // The open shift is 7, so 8 is a well-formed number of a shift that has not begun. It passes
    // the number check and is refused when its deliveries are looked for.
    dialogs.answerShift("8");
    prompter.expectError("Shift Number 8 does not exist!");
    reports.RunReport(PumpTransactions);
    EXPECT_TRUE(spooler.jobs().empty());
    // The number is stored in the range before the deliveries are looked for, so it stays there
    // after the refusal.
    EXPECT_EQ(range.RangeFrom, 8);
}

TEST_F(TillReportsTest, CancellingARangeDialogPrintsNothing)
{
    // The entries that ask for a range through a dialog. PumpTransactions asks for a single shift
    // instead and is tested apart.
    for (const int entry :
         {Sundries, Attendants, Statements, SundryListing, LitresPerPump, SalesPerGrade, SundrySales, AttendantSales}) {
        dialogs.cancel();
        reports.RunReport(entry);
        EXPECT_FALSE(range.RangeChosen) << ReportCaptions[static_cast<std::size_t>(entry)];
    }
    EXPECT_TRUE(spooler.jobs().empty());
    // The names follow the order of the entries above: both stock listings share the product
    // dialog, and the last four entries share the shift dialog.
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"Sundries", "Attendants", "Debtors", "Sundries", "Shifts",
                                                       "Shifts", "Shifts", "Shifts"}));
}

TEST_F(TillReportsTest, AnAcceptedRangeDialogPrintsItsReport)
{
    for (const int entry :
         {Sundries, Attendants, Statements, SundryListing, LitresPerPump, SalesPerGrade, SundrySales, AttendantSales}) {
        dialogs.accept(5, 6, 3);
        reports.RunReport(entry);
    }
    // One job for each of the eight reports, with no cut jobs among them, since this test sets no
    // cutter.
    EXPECT_EQ(printedOn("ReportQueue").size(), 8u);
}

TEST_F(TillReportsTest, TheTankInventoryRollsTheTanksOnlyOnceThePrinterTookIt)
{
    clear("ConfigData", "TankConf");
    add("ConfigData", "TankConf",
        {{{tc::Number, 1}, {tc::Level, 12000.0}, {tc::OpLevel, 10000.0}, {tc::FuelDrops, 5000.0}}});
    // Opens the table anew at each call and returns the values of its row, so that comparing two
    // calls shows a change in whichever field it happened.
    const auto tankRow = [] {
        db::Table tanks("ConfigData", "TankConf");
        tanks.open();
        return tanks.values();
    };
    const auto before = tankRow();

    // First failure: the configured printer does not exist, so the report cannot start.
    station.writeFile("C:\\QemPos\\QemPos.Ini", "[Printers]\r\nReport=NoSuchPrinter\r\n");
    prompter.expectWarning(NotPrinted);
    reports.RunReport(TankInventory);
    EXPECT_EQ(tankRow(), before);

    // Second failure: the printer is found again but the write fails. A roll in either case would
    // lose the period's opening level and drops without a printed record.
    printerSettings("");
    spooler.failAt(qem::printer::testing::CaptureSpooler::Step::Write);
    prompter.expectWarning(NotPrinted);
    reports.RunReport(TankInventory);
    EXPECT_EQ(tankRow(), before);
}

TEST_F(TillReportsTest, ThePrintedTankInventoryStartsTheNextPeriod)
{
    clear("ConfigData", "TankConf");
    add("ConfigData", "TankConf",
        {{{tc::Number, 1}, {tc::Level, 12000.0}, {tc::OpLevel, 10000.0}, {tc::FuelDrops, 5000.0}}});
    reports.RunReport(TankInventory);

    ASSERT_EQ(printedOn("ReportQueue").size(), 1u);
    // 10,000 + 5,000 - 12,000 = 3,000 litres sold.
    EXPECT_NE(printedOn("ReportQueue")[0].find(" 1    10,000     12,000   5,000    3,000\n\r"), std::string::npos);
    // A fresh table object reads what the roll stored. There is one row, so no search is needed
    // after opening.
    db::Table tanks("ConfigData", "TankConf");
    tanks.open();
    EXPECT_EQ(tanks.fieldByName(field::TankConf::OpLevel).asFloat(), 12000);
    EXPECT_EQ(tanks.fieldByName(field::TankConf::FuelDrops).asFloat(), 0);
}

TEST_F(TillReportsTest, ReadErrorLogShowsTheSaleLogOnlyForTheOpenShift)
{
    const ui::InputRequest request{"Please Type Shift Number", "Please type the correct shift number.", ""};
    // The open shift is 7. The answer "6" is a valid number of another shift and ends without a
    // word, the empty answer ends before it is converted, and "seven" fails to convert, which
    // RunReport tells.
    prompter.expectInput(request, "7");
    reports.RunReport(ReadErrorLog);
    prompter.expectInput(request, "6");
    reports.RunReport(ReadErrorLog);
    prompter.expectInput(request, "");
    reports.RunReport(ReadErrorLog);
    prompter.expectInput(request, "seven");
    prompter.expectError("'seven' is not a valid integer value");
    reports.RunReport(ReadErrorLog);
    // One entry for four answers: just the "7" opened the log.
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{"Sale.Log"});
}

TEST_F(TillReportsTest, AnOldReceiptIsPrintedAgainOnTheReceiptPrinterAndAPathIsRefused)
{
    core::receipt::writeReceiptFile("1041", {"RECEIPT 1041"});
    const ui::InputRequest request{"Reprint Old Receipt", "Receipt Number", ""};
    prompter.expectInput(request, "1041");
    reports.RunReport(OldReceipt);
    ASSERT_EQ(printedOn("SlipQueue").size(), 1u);
    EXPECT_NE(printedOn("SlipQueue")[0].find("RECEIPT 1041\n\r"), std::string::npos);

    // An answer that climbs out of the receipts folder is told as a failed print, by an
    // information box and not an error box.
    prompter.expectInput(request, "..\\..\\QemPos\\QemPos");
    prompter.expectInformation(core::receipt::ReceiptPrinter::PrintFailedMessage);
    reports.RunReport(OldReceipt);
    // Still the one job of receipt 1041.
    EXPECT_EQ(printedOn("SlipQueue").size(), 1u);
}

TEST_F(TillReportsTest, ATableThatCannotBeReadEndsTheReportAndPrintsNothing)
{
    db::Database::fromAlias("PermData").deleteTable("DebtMast");
    // RunReport catches refusals and conversion errors; a missing table is neither, so it reaches
    // the caller.
    EXPECT_THROW(reports.RunReport(DebtorList), db::NoSuchTable);
    EXPECT_TRUE(spooler.jobs().empty());
}

TEST_F(TillReportsTest, AHistoryRowThatCannotBeReadEndsTheTotalsRatherThanPrintAPartOfThem)
{
    if (station.tablesOnServer())
        GTEST_SKIP() << "the server refuses a value its column cannot hold, so no row of it is unreadable";
    add("History", "PumpHist",
        {fuelHistoryRow(5, "JOHN", 1, 1, 10, "224.90"), fuelHistoryRow(5, "JOHN", 1, 1, 10, "1")});
    // Direct SQL gets a number into the column that cannot be read back. The 10 given to the
    // fixture rows is held in MHose1 as 10000, which is what the condition looks for.
    db::Query(db::Database::fromAlias("History"), "update PumpHist set MHose1 = 1e300 where MHose1 = 10000").execSql();
    for (const int entry : {LitresPerPump, SalesPerGrade}) {
        dialogs.accept(5, 5);
        EXPECT_THROW(reports.RunReport(entry), db::ValueError);
    }
    // The totals are gathered in full before a job is started, so the failure leaves no half
    // report at the printer.
    EXPECT_TRUE(spooler.jobs().empty());
}

TEST_F(TillReportsTest, AnIndexOutsideTheListRunsNothing)
{
    // The nearest indexes on either side of the valid 0 to 17.
    reports.RunReport(-1);
    reports.RunReport(18);
    EXPECT_TRUE(spooler.jobs().empty());
}

}  // namespace
}  // namespace qem::till::reports::testing
