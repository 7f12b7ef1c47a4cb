/*
 * Checks what posting a delivery leaves in the tables, the pump file and the pump's state in
 * memory, in normal and in auto-sale mode. Most tests write a delivery through the fixture and
 * poll the pump; some call the reading, committing or reset on their own to look at the state in
 * between. A normal sale goes on the Display stack and the PumpSale list, an auto sale into
 * Autosale instead, and both raise the pump's totals and lower the tank. Other tests take tables
 * away or change shared state from the clock's pause hook, and expect the sale to wait or to be
 * booked as it was read.
 */
#include "domain/pumpfile/pumpfile.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "till/core/sale/invoicecounter.h"
#include "till/forecourt/posting/tests/postingfixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace qem::till::forecourt::posting::testing {
namespace {

namespace attendFields = field::Attend;
namespace autoAttFields = field::AutoAtt;
namespace displayFields = field::Display;
namespace gradeFields = field::Grade;
namespace pumpConfFields = field::PumpConf;
namespace tankConfFields = field::TankConf;
namespace totaliseFields = field::Totalise;

namespace k = domain::pumpfile::pumpkeys;

using NormalSale = PostingTest;

// Demo station: pump 2's hose 2 draws UNLEADED 93 from tank 2 (15500 litres).
TEST_F(NormalSale, BooksStackRowShiftListTotalsTotalisersAndTankOnceThenResetsThePump)
{
    // The figures agree with each other: 20 litres at 22.13 make 442.60.
    deliver({.pump = 2, .hose = 2, .money = "442.60", .litres = 20.0, .ppl = "22.13"});
    ASSERT_TRUE(poll(2));

    qem::db::Table stack("DispData", "Display");
    stack.open();
    ASSERT_EQ(stack.recordCount(), 1);
    EXPECT_EQ(stack.fieldByName(displayFields::Pump).asInteger(), 2);
    EXPECT_EQ(stack.fieldByName(displayFields::Hose).asInteger(), 2);
    EXPECT_EQ(stack.fieldByName(displayFields::FuelType).asString(), "UNLEADED 93");
    EXPECT_EQ(stack.fieldByName(displayFields::Attendant).asString(), "JOHN");
    EXPECT_EQ(stack.fieldByName(displayFields::Cashier).asString(), "MANAGER");
    // Money is compared in its raw integer units, so it has to match exactly; litres are floating
    // point and are compared with a small tolerance.
    EXPECT_EQ(stack.fieldByName(displayFields::UnitCost).asMoney().units, money("22.13").raw());
    EXPECT_EQ(stack.fieldByName(displayFields::TotalCurr).asMoney().units, money("442.60").raw());
    EXPECT_DOUBLE_EQ(stack.fieldByName(displayFields::Quantity).asFloat(), 20.0);
    EXPECT_TRUE(stack.fieldByName(displayFields::FuelSale).asBoolean());
    EXPECT_EQ(stack.fieldByName(displayFields::SaleType).asString(), "Manual");
    EXPECT_EQ(stack.fieldByName(displayFields::DATE).asString(), "2024-01-01");
    // The totaliser stood at zero before the sale, so its closing reading equals the litres sold.
    EXPECT_DOUBLE_EQ(stack.fieldByName(displayFields::MecClose).asFloat(), 20.0);

    EXPECT_EQ(rowCount("TempData", "PumpSale"), 1);
    EXPECT_TRUE(valueOf("TempData", "PumpSale", field::PumpSale::Pump, 2, field::PumpSale::Outstanding).asBoolean());
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "PumpConf", pumpConfFields::Number, 2, pumpConfFields::TotalLit2), 20.0);
    EXPECT_EQ(moneyOf("ConfigData", "PumpConf", pumpConfFields::Number, 2, pumpConfFields::TotalCurr2),
              money("442.60"));
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "Grade", gradeFields::GradeName, "UNLEADED 93", gradeFields::TotalLit),
                     20.0);
    EXPECT_EQ(moneyOf("ConfigData", "Grade", gradeFields::GradeName, "UNLEADED 93", gradeFields::TotalCurr),
              money("442.60"));
    // The row is found by pump number, in spite of the key field's name, and the digit at the end
    // of the column is the hose. The next test shows the two apart: pump 1, hose 3 is row 1,
    // column AddEToteC3.
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "Totalise", totaliseFields::NumberHose, 2, totaliseFields::MTote2), 20.0);
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "Totalise", totaliseFields::NumberHose, 2, totaliseFields::AddEToteL2),
                     20.0);
    EXPECT_EQ(moneyOf("ConfigData", "Totalise", totaliseFields::NumberHose, 2, totaliseFields::AddEToteC2),
              money("442.60"));
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "TankConf", tankConfFields::Number, 2, tankConfFields::Level), 15480.0);

    // Loaded afresh from disk, because the reset has to reach the file as well as the pump state
    // in memory, which is checked further down.
    const domain::pumpfile::PumpFileState file = domain::pumpfile::PumpFile(2).load();
    EXPECT_FALSE(file.Main.IdleToDisp);
    EXPECT_TRUE(file.Sale.SaleOK);
    EXPECT_EQ(file.Main.Status, "Idle");
    // A flag left set here would make the next sale on this pump skip that step, since a posting
    // does not repeat steps flagged as done.
    for (int step = 1; step <= 7; ++step)
        EXPECT_FALSE(file.Sale.Step[step]) << step;
    EXPECT_DOUBLE_EQ(file.Sale.Mechanical[2], 20.0);
    EXPECT_DOUBLE_EQ(file.Sale.Electronic[2], 20.0);
    EXPECT_FALSE(pumps[2].PumpIdleToDisp);
    EXPECT_EQ(screen.sounds, 1);
    EXPECT_EQ(screen.stackRefreshes, 1);
    EXPECT_FALSE(poll(2)) << "nothing is pending after the reset";
}

TEST_F(NormalSale, NextSaleOnTheHoseOpensAtTheTotalisersTheLastOneLeft)
{
    // The two sales add up to 35 litres and 735.70, so the second row must open at 20 and close at
    // 35.
    deliver({.pump = 1, .hose = 3, .money = "420.40", .litres = 20.0, .ppl = "21.02"});
    ASSERT_TRUE(poll(1));
    deliver({.pump = 1, .hose = 3, .money = "315.30", .litres = 15.0, .ppl = "21.02"});
    ASSERT_TRUE(poll(1));

    qem::db::Table stack("DispData", "Display");
    stack.open();
    // Both sales have a row on the stack, and the second sale's row is the last.
    stack.last();
    EXPECT_DOUBLE_EQ(stack.fieldByName(displayFields::MecOpen).asFloat(), 20.0);
    EXPECT_DOUBLE_EQ(stack.fieldByName(displayFields::MecClose).asFloat(), 35.0);
    EXPECT_DOUBLE_EQ(stack.fieldByName(displayFields::ElecOpen).asFloat(), 20.0);
    EXPECT_DOUBLE_EQ(stack.fieldByName(displayFields::ElecClose).asFloat(), 35.0);
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "TankConf", tankConfFields::Number, 3, tankConfFields::Level),
                     21000.0 - 35.0);
    EXPECT_EQ(moneyOf("ConfigData", "Totalise", totaliseFields::NumberHose, 1, totaliseFields::AddEToteC3),
              money("735.70"));
}

TEST_F(NormalSale, AccountTagOnThePumpGoesOnTheStackRow)
{
    deliver({.pump = 3, .accNum = "ACC001"});
    // Reading and committing are called apart here, because the account mark set by the read is
    // gone again once the commit has reset the pump.
    ASSERT_TRUE(posting->ReadPumpSale(3));
    EXPECT_TRUE(pumps[3].PumpDebtor);
    EXPECT_TRUE(domain::pumpfile::PumpFile(3).read(k::Debtor));
    posting->CommitSale(3).result();

    EXPECT_TRUE(valueOf("DispData", "Display", displayFields::Pump, 3, displayFields::Debtor).asBoolean());
    EXPECT_EQ(valueOf("DispData", "Display", displayFields::Pump, 3, displayFields::AccNum).asString(), "ACC001");
    EXPECT_FALSE(pumps[3].PumpDebtor) << "the reset forgets the account";
}

// While a step pauses, a window may change the shared sale record (the cashier's authorisation
// names an attendant, its activation takes the waiting account out) and the pump's account.
void changeWhatWindowsReach(SalePosting& posting, PumpState& pump)
{
    // A reference is needed: changes to a copy would never reach the posting. The values differ
    // from those of the deliveries used with this function, so a step that reads the shared record
    // late shows up in the tables.
    CurrentPumpSale& shown = posting.currentPumpSale();
    shown.Attendant = "MARY";
    shown.AccNum.clear();
    shown.Money = text::Currency();
    // The pump keeps its own attendant and account beside the shared record, so both places are
    // changed; a step reading either one late would be caught.
    pump.PumpAttendant = "MARY";
    pump.PumpAccNum = "999";
    pump.PumpDebtor = false;
}

TEST_F(NormalSale, WhatAWindowChangesWhileAStepPausesIsNotBooked)
{
    deliver({.pump = 1, .money = "224.90", .attendant = "JOHN", .accNum = "1001"});
    // The hook runs at every pause. The first comes before step 2, when the sale has already been
    // read, so all later steps run against the changed record.
    clock.onPause = [&](int) { changeWhatWindowsReach(*posting, pumps[1]); };
    ASSERT_TRUE(poll(1));
    clock.onPause = nullptr;

    qem::db::Table stack("DispData", "Display");
    stack.open();
    ASSERT_EQ(stack.recordCount(), 1);
    EXPECT_EQ(stack.fieldByName(displayFields::Attendant).asString(), "JOHN");
    EXPECT_EQ(stack.fieldByName(displayFields::AccNum).asString(), "1001");
    EXPECT_TRUE(stack.fieldByName(displayFields::Debtor).asBoolean());
    EXPECT_EQ(stack.fieldByName(displayFields::TotalCurr).asMoney().units, money("224.90").raw());
    EXPECT_EQ(valueOf("TempData", "PumpSale", field::PumpSale::Pump, 1, field::PumpSale::Attendant).asString(), "JOHN");
    EXPECT_EQ(moneyOf("ConfigData", "PumpConf", pumpConfFields::Number, 1, pumpConfFields::TotalCurr1),
              money("224.90"));
}

TEST_F(NormalSale, MissingHoseNumberIsTakenAsHoseOneAndWrittenBack)
{
    // Hose 0 stands for a missing number. The read puts 1 in its place, looks up the grade for
    // that hose and stores the number in the pump file, so a later read finds it there.
    deliver({.pump = 4, .hose = 0});
    ASSERT_TRUE(posting->ReadPumpSale(4));
    EXPECT_EQ(posting->currentPumpSale().Hose, 1);
    EXPECT_EQ(posting->currentPumpSale().FuelType, "UNLEADED 95");
    EXPECT_EQ(domain::pumpfile::PumpFile(4).read(k::Hose), 1);
    EXPECT_EQ(errorLines("******No Hose Number Set for Read Ini Records******  Pump : 4 Hose : 1"), 1);
    EXPECT_NE(station.readFile("C:\\QemPos\\TempData\\Sale.Log").find("No Hose Number Set"), std::string::npos);
}

TEST_F(NormalSale, APumpWithoutAStartedDeliveryHasNothingToPost)
{
    EXPECT_FALSE(posting->ReadPumpSale(1));
    // Committing after a read that found nothing must be harmless: it books no row.
    posting->CommitSale(1).result();
    EXPECT_EQ(rowCount("DispData", "Display"), 0);
}

TEST_F(NormalSale, AHoseWhoseTankDoesNotExistCompletesWithCode778)
{
    // Tank 9 is gone; the chain's ninth row is now tank 10, which holds the hose's grade.
    {
        qem::db::Table tanks("ConfigData", "TankConf");
        tanks.open();
        // The delete works on the row the cursor stands on, so the test stops here if tank 9 is
        // not found rather than delete another tank.
        ASSERT_TRUE(tanks.findKey({9}));
        tanks.deleteRecord();
    }
    // With the right grade in the ninth row, a lookup by position instead of by tank number would
    // find a believable tank, and code 778 would not be logged.
    setField("ConfigData", "TankConf", tankConfFields::Number, 10, tankConfFields::Grades, "UNLEADED 95");
    // Points hose 1 of pump 1 at the tank number that was just deleted.
    setField("ConfigData", "PumpConf", pumpConfFields::Number, 1, pumpConfFields::Hose1, 9);
    deliver({.pump = 1, .hose = 1});
    ASSERT_TRUE(poll(1));

    EXPECT_EQ(errorLines("Code(778) - Cannot Update Tank Levels  Pump Nu : 1  Hose Nu : 1 Total : 224.9"), 1);
    // Unlike a missing table, a missing tank does not hold the sale back: it is logged and the
    // pump is reset.
    EXPECT_FALSE(domain::pumpfile::PumpFile(1).read(k::IdleToDisp)) << "the posting completed";
}

TEST_F(NormalSale, ResetClearsTheSaleInMemoryAndInTheFile)
{
    deliver({.pump = 2, .accNum = "ACC9"});
    ASSERT_TRUE(posting->ReadPumpSale(2));
    // Set by hand, so that the reset has a pending preset to clear.
    pumps[2].PumpPresetPending = true;

    posting->ResetPumpAfterSale(2, "Reset On Equal Totes");

    EXPECT_FALSE(pumps[2].PumpPresetPending);
    EXPECT_TRUE(pumps[2].PumpAccNum.empty());
    EXPECT_FALSE(pumps[2].SaleStepDone[1]);
    const domain::pumpfile::PumpFileState file = domain::pumpfile::PumpFile(2).load();
    EXPECT_TRUE(file.Sale.SaleOK);
    EXPECT_TRUE(file.Debtor.AccNum.empty());
    EXPECT_EQ(rowCount("DispData", "Display"), 0) << "a reset posts nothing";
}

// A step that keeps failing keeps the delivery pending: the other steps are booked once, the
// failure is logged once, and from the eleventh failed check the pump's tile names the table.
void renameTable(const char* alias, const char* from, const char* to)
{
    // Renaming makes opening the table under its usual name fail but keeps its rows, so that
    // renaming it back restores everything booked before.
    qem::db::Database::fromAlias(alias).renameTable(from, to);
}

TEST_F(NormalSale, FailedChecksOfOneSaleAreNotHeldAgainstTheNext)
{
    // Each sale fails eight checks, fewer than the eleven that bring up the tile. Together they
    // make sixteen, so the tile stays quiet only if the count starts again with each sale.
    for (int sale = 1; sale <= 2; ++sale) {
        renameTable("DispData", "Display", "DisplayAway");
        deliver({.pump = 2});
        for (int check = 1; check <= 8; ++check)
            ASSERT_TRUE(poll(2));
        renameTable("DispData", "DisplayAway", "Display");
        ASSERT_TRUE(poll(2));
    }
    EXPECT_TRUE(screen.tileErrors.empty());
    EXPECT_EQ(rowCount("DispData", "Display"), 2);
}

// One way of making a single step fail, with the traces expected from it. mendIt must undo breakIt
// exactly, because the test goes on to finish the same sale on the mended table.
struct HeldUpCase {
    const char* name;
    std::function<void()> breakIt;
    std::function<void()> mendIt;
    // Spelt as the error messages spell it, capitals and ending included, which is not the name
    // the table is opened by.
    const char* table;
    const char* failureLine;  // empty: the step fails without an Error.Log line of its own
    std::vector<std::string> saleLogComments;  // written once, in this order
};

void PrintTo(const HeldUpCase& heldUp, std::ostream* out) { *out << heldUp.name; }

class HeldUpPosting : public PostingTest, public ::testing::WithParamInterface<HeldUpCase> {};

TEST_P(HeldUpPosting, StaysPendingAndVisibleUntilTheTableIsMended)
{
    const auto& heldUp = GetParam();
    heldUp.breakIt();
    deliver({.pump = 1, .hose = 2, .money = "221.30", .litres = 10.0, .ppl = "22.13"});
    // Fifteen checks go past the eleventh, where the tile is set, and leave four more to show that
    // neither the tile nor the log repeats itself.
    for (int check = 1; check <= 15; ++check)
        ASSERT_TRUE(poll(1)) << "check " << check;

    EXPECT_TRUE(domain::pumpfile::PumpFile(1).read(k::IdleToDisp)) << "still pending";
    // The whole list is compared, so the tile must have been set once in fifteen checks. The part
    // before the colon is the pump, and the space at the end belongs to the text.
    EXPECT_EQ(screen.tileErrors, std::vector<std::string>{"1:Error Updating " + std::string(heldUp.table) + " "});
    EXPECT_EQ(errorLines("Error Updating " + std::string(heldUp.table)), 1);
    // Tests the first character, which is the terminating zero when the text is empty, as it is
    // for UnknownGrade and TotaliserRowMissing.
    if (*heldUp.failureLine) {
        EXPECT_EQ(errorLines(heldUp.failureLine), 1);
    }
    EXPECT_EQ(saleLogComments(), heldUp.saleLogComments);
    // Whatever else the sale books is booked once.
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "PumpConf", pumpConfFields::Number, 1, pumpConfFields::TotalLit2), 10.0);
    // One deduction of 10 from 15500, although the sale was checked fifteen times.
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "TankConf", tankConfFields::Number, 2, tankConfFields::Level), 15490.0);

    heldUp.mendIt();
    // One poll after the mend has to run the step that was held up and leave the others alone: the
    // totals below stay at 10 and do not become 20.
    ASSERT_TRUE(poll(1));
    EXPECT_FALSE(domain::pumpfile::PumpFile(1).read(k::IdleToDisp));
    // An empty text after the pump number clears the tile.
    EXPECT_EQ(screen.tileErrors.back(), "1:");
    EXPECT_EQ(rowCount("DispData", "Display"), 1);
    EXPECT_EQ(rowCount("TempData", "PumpSale"), 1);
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "PumpConf", pumpConfFields::Number, 1, pumpConfFields::TotalLit2), 10.0);
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "Grade", gradeFields::GradeName, "UNLEADED 93", gradeFields::TotalLit),
                     10.0);
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "Totalise", totaliseFields::NumberHose, 1, totaliseFields::MTote2), 10.0);
}


// The cases fail in two ways. The first two take a whole table away, so opening it fails. The last
// two leave the table in place but change the key of the row the step looks for: grade 2 gets
// another name, and totaliser row 1 becomes 99. The mend of the latter therefore has to look for
// 99.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeldUpPosting,
    ::testing::Values(
        HeldUpCase{"StackTableMissing", [] { renameTable("DispData", "Display", "DisplayAway"); },
                   [] { renameTable("DispData", "DisplayAway", "Display"); }, "Display.Db",
                   "Code(777) - Cannot Open Display.db  Pump Nu : 1  Hose Nu : 2 Total : 221.3", {"Display.db"}},
        HeldUpCase{"ShiftListMissing", [] { renameTable("TempData", "PumpSale", "PumpSaleAway"); },
                   [] { renameTable("TempData", "PumpSaleAway", "PumpSale"); }, "PumpSale.DB",
                   "Code(777) - Cannot open Pumpsale.db  Pump Nu : 1  Hose Nu : 2 Total : 221.3",
                   {"Sales per Pump/Hose.db", "Pumpsale.db"}},
        HeldUpCase{"UnknownGrade",
                   [] { PostingTest::setField("ConfigData", "Grade", gradeFields::Number, 2, gradeFields::GradeName,
                                              "UNLEADED 91"); },
                   [] { PostingTest::setField("ConfigData", "Grade", gradeFields::Number, 2, gradeFields::GradeName,
                                              "UNLEADED 93"); },
                   "Grade.Db", "", {"Grade.db"}},
        HeldUpCase{"TotaliserRowMissing",
                   [] { PostingTest::setField("ConfigData", "Totalise", totaliseFields::NumberHose, 1,
                                              totaliseFields::NumberHose, 99); },
                   [] { PostingTest::setField("ConfigData", "Totalise", totaliseFields::NumberHose, 99,
                                              totaliseFields::NumberHose, 1); },
                   "Totalise.Db", "", {"Add Manual Totes"}}),
    [](const auto& info) { return std::string(info.param.name); });

using AutoSale = PostingTest;

TEST_F(AutoSale, BooksAutosaleAttendantAndAutoAttTotalsButNoStackRow)
{
    autoSale = true;
    printAutoSales = true;
    posting = makePosting();
    // The two sales add up to 15 litres and 331.95, the sums expected below for the attendant, the
    // pump and the tank.
    deliver({.pump = 2, .hose = 2, .money = "221.30", .litres = 10.0, .ppl = "22.13", .attendant = "MARY"});
    ASSERT_TRUE(poll(2));
    deliver({.pump = 2, .hose = 2, .money = "110.65", .litres = 5.0, .ppl = "22.13", .attendant = "MARY"});
    ASSERT_TRUE(poll(2));

    EXPECT_EQ(rowCount("DispData", "Display"), 0);
    EXPECT_EQ(rowCount("TempData", "PumpSale"), 0);
    qem::db::Table autosale("TempData", "Autosale");
    autosale.open();
    ASSERT_EQ(autosale.recordCount(), 2);
    // Opening leaves the cursor on the first row, so the type and the total here are those of the
    // 10 litre sale.
    EXPECT_EQ(autosale.fieldByName(field::Autosale::SaleType).asString(), "Auto");
    EXPECT_EQ(autosale.fieldByName(field::Autosale::TotaliserCurr).asMoney().units,
              money("198.00").raw()) << "10 l at Price2 19.80";

    EXPECT_EQ(valueOf("TempData", "AutoAtt", autoAttFields::name, "MARY", autoAttFields::count).asInteger(), 2);
    // Compared exactly on purpose: adding 221.30 and 110.65 as floating point numbers might miss
    // 331.95 in the last digits.
    EXPECT_EQ(numberOf("TempData", "AutoAtt", autoAttFields::name, "MARY", autoAttFields::Sale), 331.95)
        << "summed as money";
    EXPECT_EQ(moneyOf("PermData", "Attend", attendFields::AttendantName, "MARY", attendFields::SaleTotal),
              money("331.95"));
    EXPECT_DOUBLE_EQ(numberOf("PermData", "Attend", attendFields::AttendantName, "MARY", attendFields::LiterTotal),
                     15.0);
    // An auto sale raises both litre columns of the hose, the one with the A in front and the
    // plain one that normal sales also use.
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "PumpConf", pumpConfFields::Number, 2, pumpConfFields::ATotalLit2), 15.0);
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "PumpConf", pumpConfFields::Number, 2, pumpConfFields::TotalLit2), 15.0);
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "TankConf", tankConfFields::Number, 2, tankConfFields::Level), 15485.0);
    ASSERT_EQ(screen.printedLines.size(), 2u);
    // The slip line holds the time, the pump, the amount and the attendant, parted by bars.
    EXPECT_EQ(screen.printedLines[0], "08:00:00 AM|2|221.30|MARY");
}

TEST_F(AutoSale, EachSaleIsPrintedAsTheModesLastEntryChose)
{
    autoSale = true;
    deliver({.pump = 2, .hose = 2, .attendant = "MARY"});
    ASSERT_TRUE(poll(2));
    // The posting is not built again, so the setting has to be looked up for each sale. The first
    // sale printed nothing, which leaves one slip in all.
    printAutoSales = true;  // the mode entered again, with printing
    deliver({.pump = 2, .hose = 2, .attendant = "MARY"});
    ASSERT_TRUE(poll(2));

    ASSERT_EQ(screen.printedLines.size(), 1u);
}

TEST_F(AutoSale, ASlipThatCannotBePrintedIsLoggedAndTheSaleStillCompletes)
{
    autoSale = true;
    printAutoSales = true;
    screen.printerFails = true;
    posting = makePosting();
    deliver({.pump = 2, .hose = 2, .attendant = "MARY"});
    // The printer's failure must not leave the poll or undo the step: the Autosale row stays and
    // the pump is reset, so the sale is not booked a second time.
    ASSERT_NO_THROW(poll(2));

    EXPECT_EQ(errorLines("Unable to complete Sale Verify  Pump : 2 Hose : 2"), 1);
    EXPECT_EQ(rowCount("TempData", "Autosale"), 1);
    EXPECT_FALSE(domain::pumpfile::PumpFile(2).read(k::IdleToDisp)) << "the pump was reset";
}

// Takes the place of the account posting and notes the pump and account it is handed, so that a
// test can see which sales were sent to an account and in what order.
class RecordingAccountSales : public AccountAutoSale {
public:
    domain::documents::CounterAdvance PostDebtorAutoSale(int pump, const CurrentPumpSale& sale) override
    {
        // The account is taken from the sale passed in and not from the pump, which shows whether
        // the caller hands over the sale as it was read.
        posted.push_back(std::to_string(pump) + ":" + sale.AccNum);
        // The interface wants a counter advance back, so one is built from the invoice number as
        // it stands now.
        return core::sale::invoiceAdvance(core::sale::ReadInvoiceNumber());
    }
    std::vector<std::string> posted;
};

TEST_F(AutoSale, AnAccountsSaleGoesToTheAccountAndNotToAutoAtt)
{
    RecordingAccountSales accounts;
    autoSale = true;
    // The posting is given the address of a local object, so it may be polled only while this test
    // is running.
    accountSales = &accounts;
    posting = makePosting();
    deliver({.pump = 1, .attendant = "MARY", .accNum = "ACC7"});
    ASSERT_TRUE(poll(1));

    EXPECT_EQ(accounts.posted, std::vector<std::string>{"1:ACC7"});
    EXPECT_EQ(rowCount("TempData", "AutoAtt"), 0);
    EXPECT_EQ(rowCount("TempData", "Autosale"), 1);

    // What a window changes while a step pauses is not booked.
    deliver({.pump = 1, .attendant = "JOHN", .accNum = "ACC8"});
    // The hook empties the account and drops the pump's debtor mark before the later steps. A step
    // that looked at either would treat the sale as one without an account and could put a row in
    // AutoAtt.
    clock.onPause = [&](int) { changeWhatWindowsReach(*posting, pumps[1]); };
    ASSERT_TRUE(poll(1));
    clock.onPause = nullptr;
    EXPECT_EQ(accounts.posted, (std::vector<std::string>{"1:ACC7", "1:ACC8"}));
    EXPECT_EQ(rowCount("TempData", "AutoAtt"), 0);
    // The row is looked up by attendant, so finding pump 1 under JOHN shows that the hook's MARY
    // was not booked.
    EXPECT_EQ(valueOf("TempData", "Autosale", field::Autosale::Attendant, "JOHN", field::Autosale::Pump).asInteger(), 1);
}

TEST_F(AutoSale, AnAccountsSaleWaitsWhileNoAccountPostingIsBuiltIn)
{
    // No account posting is set, so the step that needs one fails and its transaction is rolled
    // back.
    autoSale = true;
    posting = makePosting();
    deliver({.pump = 1, .attendant = "MARY", .accNum = "ACC7"});
    ASSERT_TRUE(poll(1));

    EXPECT_EQ(rowCount("TempData", "Autosale"), 0) << "the step's Autosale row went back with it";
    EXPECT_EQ(valueOf("PermData", "Attend", attendFields::AttendantName, "MARY",
                      attendFields::SaleTotal).asMoney().units, 0);
    // The sale is kept for a later poll; it is neither dropped nor booked without its account.
    EXPECT_TRUE(domain::pumpfile::PumpFile(1).read(k::IdleToDisp));
}

}  // namespace
}  // namespace qem::till::forecourt::posting::testing
