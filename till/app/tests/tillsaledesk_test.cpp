// The sale desk on the demo station: the line attendant of Ctrl+F8 and the print of F3.

#include "till/app/tillsaledesk.h"

#include "common/printer/tests/capturespooler.h"
#include "platform/clock/manualclock.h"
#include "testing/prompts/scriptedprompter.h"
#include "till/app/tests/recorders.h"
#include "till/app/tests/tillstation.h"
#include "till/core/tillsettingsfile.h"

#include <gtest/gtest.h>

namespace qem::till {
namespace {

class TillSaleDeskTest : public qem::testing::StationTest {
protected:
    TillSaleDeskTest() { testing::layOutDemoStation(station); }

    TillSettings settings;
    qem::testing::ScriptedPrompter prompter;
    ManualClock clock{makeLocalDateTime({2026, 3, 1, 14, 5, 9, 0})};
    ErrorLog errorLog{clock};
    AppErrorLog appErrorLog{clock};
    testing::SilentPlayer player;
    SoundEvents sounds{player, errorLog.writer()};
    qem::testing::CaptureSpooler spooler;
};

TEST_F(TillSaleDeskTest, ChosenAttendantGoesOnTheShopLineOnly)
{
    TillSaleDesk desk(settings, {spooler, clock, prompter, sounds, errorLog, appErrorLog});
    desk.sale().cashierLabel = "MANAGER";
    desk.sale().BitBtn1Click("101");
    desk.sale().BitBtn1Click("102");
    const auto before = desk.saleLines();
    ASSERT_EQ(before.size(), 2U);

    EXPECT_TRUE(desk.setLineAttendant(before[0].Number, "JOHN"));
    EXPECT_FALSE(desk.setLineAttendant(before[1].Number + 100, "JOHN"));

    const auto after = desk.saleLines();
    EXPECT_EQ(after[0].Attendant, "JOHN");
    EXPECT_EQ(after[1].Attendant, "MANAGER");
}

TEST_F(TillSaleDeskTest, PrintKeyWithANonNumericCounterPrintsNothing)
{
    tillSettingsFile().write(qempos::Main::InvoiceNumber, "10x5");
    TillSaleDesk desk(settings, {spooler, clock, prompter, sounds, errorLog, appErrorLog});
    EXPECT_FALSE(desk.printLastReceipt());
    EXPECT_TRUE(spooler.jobs().empty());
}

}  // namespace
}  // namespace qem::till
