/*
 * Runs the two dialogs with simulated keys and clicks, to check the wiring that the logic tests
 * bypass: focus changes, Enter handling and closing. The sale test follows one sale from the pump
 * box to the booked row, and the authorise test ends at the mark on the pump.
 */
#include "testing/prompts/scriptedprompter.h"
#include "till/forecourt/manual/ui/manualsalewindow.h"
#include "till/forecourt/manual/ui/prepaywindow.h"
#include "till/forecourt/posting/tests/postingfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qem::till::forecourt::manual::testing {
namespace {

// Demo station: hose 1 of every pump draws UNLEADED 95 at 22.49.
class ManualWindowsTest : public posting::testing::PostingTest {
protected:
    qem::testing::prompts::ScriptedPrompter prompter;
    int stackRefreshes = 0;
};

TEST_F(ManualWindowsTest, TheManualSaleWorksTheLitresOutOnLeavingTheAmountAndOkBooksThem)
{
    TfrmManual window({.prompter = prompter,
                       .clock = clock,
                       .writeErrorLog = [this](const std::string& line) { errorLog.push_back(line); },
                       .PumpCount = [] { return 4; },
                       .CashierName = [] { return std::string("MANAGER"); },
                       .RefreshStackStates = [this] { ++stackRefreshes; }},
                      4);
    window.show();
    window.activateWindow();
    // Focus events reach only an active window, and the litres are worked out when the amount box
    // loses the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.PumpNumber->setFocus();
    // The box starts at "1", so one step up gives pump 2.
    QTest::keyClick(window.PumpNumber, Qt::Key_Up);
    EXPECT_EQ(window.PumpNumber->text(), "2");
    QTest::keyClick(window.PumpNumber, Qt::Key_Return);
    ASSERT_TRUE(window.Amount->hasFocus());
    window.Amount->setText("100.00");
    QTest::keyClick(window.Amount, Qt::Key_Return);  // on to OK: the amount box is left
    // 100.00 / 22.49 = 4.4464..., which is 4.446 to four significant digits and 4.45 with two
    // decimals.
    EXPECT_EQ(window.liters->text(), "4.45");
    EXPECT_EQ(window.Price->text(), "22.49");
    window.BitBtn2->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(rowCount("DispData", "Display"), 1);
    EXPECT_EQ(stackRefreshes, 1);
}

TEST_F(ManualWindowsTest, TheAuthoriseOnlyDialogTakesThePumpAndCloses)
{
    for (auto& pump : pumps)
        pump.PumpStatus = DispenserState::Idle;
    TfrmPrePay window({.prompter = prompter,
                       .pumps = pumps,
                       .writeErrorLog = [this](const std::string& line) { errorLog.push_back(line); },
                       .PumpCount = [] { return 4; },
                       .sendsPresets = [](int) { return true; },
                       .ShowPrePay = [](const std::string&, int, const std::string&) {}},
                      false);
    window.show();
    // isVisibleTo asks whether the box would show along with its window, so the check does not
    // depend on the window being on screen yet.
    EXPECT_FALSE(window.edCurrency->isVisibleTo(&window));
    QTest::keyClicks(window.edPumpNumber, "3");
    QTest::keyClick(window.edPumpNumber, Qt::Key_Return);
    // Enter alone has closed the dialog, with no button pressed.
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(pumps[3].PumpManualAuth);
}

}  // namespace
}  // namespace qem::till::forecourt::manual::testing
