// The sale desk on the demo station: the line attendant of Ctrl+F8 and the print of F3.

#include "till/app/tillsaledesk.h"

#include "common/printer/tests/capturespooler.h"
#include "platform/clock/manualclock.h"
#include "testing/prompts/scriptedprompter.h"
#include "till/app/tests/recorders.h"
#include "till/app/tests/tillstation.h"
#include "till/core/tillsettingsfile.h"

#include <gtest/gtest.h>

#include <vector>

namespace qem::till::app {
namespace {

class TillSaleDeskTest : public qem::testing::station::StationTest {
protected:
    // Runs before each test body, so the demo station is in place by the time a test builds its
    // desk and reads the sale's lines.
    TillSaleDeskTest() { testing::layOutDemoStation(station); }

    core::settings::TillSettings settings;
    qem::testing::prompts::ScriptedPrompter prompter;
    // Members are built in the order they are declared, so the clock has to stand above the logs,
    // and the player and error log above the sounds that take them.
    clock::ManualClock clock{clock::makeLocalDateTime({2026, 3, 1, 14, 5, 9, 0})};
    log::ErrorLog errorLog{clock};
    log::AppErrorLog appErrorLog{clock};
    testing::SilentPlayer player;
    devices::SoundEvents sounds{player, errorLog.writer()};
    qem::printer::testing::CaptureSpooler spooler;
};

TEST_F(TillSaleDeskTest, ChosenAttendantGoesOnTheShopLineOnly)
{
    TillSaleDesk desk(settings, {spooler, clock, prompter, sounds, errorLog, appErrorLog});
    // Set before the two sales lines are entered, because each line takes its attendant from this
    // label; the last check relies on the second line still saying MANAGER.
    desk.sale().cashierLabel = "MANAGER";
    desk.sale().BitBtn1Click("101");
    desk.sale().BitBtn1Click("102");
    const auto before = desk.saleLines();
    ASSERT_EQ(before.size(), 2U);

    EXPECT_TRUE(desk.setLineAttendant(before[0].Number, "JOHN"));
    // A number 100 past the second line matches neither line, so the call has to report false
    // rather than change a neighbour.
    EXPECT_FALSE(desk.setLineAttendant(before[1].Number + 100, "JOHN"));

    // The earlier list was filled before the change, so the lines are read again.
    const auto after = desk.saleLines();
    EXPECT_EQ(after[0].Attendant, "JOHN");
    EXPECT_EQ(after[1].Attendant, "MANAGER");
}

TEST_F(TillSaleDeskTest, PrintKeyWithANonNumericCounterPrintsNothing)
{
    // Digits on both sides of the x make sure that the whole text has to be a number: a reading
    // that stopped at the x would take 10 for the counter and go on.
    core::tillSettingsFile().write(settings::qempos::Main::InvoiceNumber, "10x5");
    TillSaleDesk desk(settings, {spooler, clock, prompter, sounds, errorLog, appErrorLog});
    std::vector<int> steps;
    EXPECT_FALSE(desk.printLastReceipt([&steps](int step) { steps.push_back(step); }));
    EXPECT_TRUE(spooler.jobs().empty());
    // The progress stops at 80, since the fourth step is taken only once an invoice number has
    // been found.
    EXPECT_EQ(steps, (std::vector<int>{40, 20, 20}));
}

TEST_F(TillSaleDeskTest, PrintKeyStepsItsProgressTo100BeforeThePrintUnderTheReceiptsTitle)
{
    core::tillSettingsFile().write(settings::qempos::Main::InvoiceNumber, "1005");
    core::tillSettingsFile().write(settings::qempos::Printers::Receipt, "Slip");
    spooler.addPrinter("Slip");
    // The counter of 1005 belongs to the next sale, so the last receipt, and the file the reprint
    // needs, is 1004.
    station.writeFile("C:\\QemPos\\Receipts\\1004.Rec", "TAX INVOICE 1004\r\n");
    TillSaleDesk desk(settings, {spooler, clock, prompter, sounds, errorLog, appErrorLog});
    std::vector<int> reached;
    int at = 0;
    EXPECT_TRUE(desk.printLastReceipt([&](int step) {
        at += step;
        reached.push_back(at);
        // Checked inside the callback, since after the call it could no longer be seen whether a
        // step came before or after the first job.
        EXPECT_TRUE(spooler.jobs().empty()) << "stepped after the print began";
    }));
    EXPECT_EQ(reached, (std::vector<int>{40, 60, 80, 100}));
    // An assertion that ends the test here keeps the next line from indexing an empty list.
    ASSERT_FALSE(spooler.jobs().empty());
    EXPECT_EQ(spooler.jobs()[0].title, "Rec 1004");
}

}  // namespace
}  // namespace qem::till::app
