// The auto-sale window and the drop dialog offscreen: the list as it stands at each activation,
// a drop typed and taken when the cursor leaves the box, and Close that ends the mode only on Yes.

#include "tables/fieldnames.h"
#include "till/core/autosale/ui/autoattdropwindow.h"
#include "till/core/autosale/ui/autosalewindow.h"

#include "platform/clock/manualclock.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/qtapp/whenmodal.h"
#include "till/core/autosale/tests/autosalestation.h"
#include "till/core/tillsettingsfile.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace qem::till::core::autosale::testing {
namespace {

// Gives each test one attendant, MARY, and a mode already entered. The figures 500 and 100 return
// in the drop test: 100 is what she has dropped so far, and 500 - 100 = 400 is what the dialog
// shows for her. The window works on the fixture's own mode, prompter and log, so a test can
// script the answers and read the state afterwards.
class AutoSaleWindowTest : public AutoSaleStation {
protected:
    AutoSaleWindowTest()
    {
        addAutoAtt("MARY", 500, 100);
        mode.enter(false);
    }

    static void addAutoSale(int pump, const char* attendant)
    {
        // Writes through a table object of its own, so a window already open learns of the row
        // only when it reloads its list.
        db::Table sales("TempData", "Autosale");
        sales.open();
        sales.append();
        sales.fieldByName(field::Autosale::Pump).setAsInteger(pump);
        sales.fieldByName(field::Autosale::Hose).setAsInteger(1);
        sales.fieldByName(field::Autosale::FuelType).setAsString("UNLEADED 95");
        sales.fieldByName(field::Autosale::Attendant).setAsString(attendant);
        sales.fieldByName(field::Autosale::Quantity).setAsFloat(10);
        sales.post();
    }

    // Printing is replaced by a counter: each press of Print Att Sales adds one to sheets.
    AutoSaleWindowServices services() { return {mode, prompter, {prompter, log, [] { return std::nullopt; }}, [this] { ++sheets; }}; }

    settings::TillSettings settings;
    // Built from settings, as log is from clock, so each must stay declared below the member it
    // takes.
    AutoSaleModeState mode{settings};
    clock::ManualClock clock;
    log::ErrorLog log{clock};
    qem::testing::prompts::ScriptedPrompter prompter;
    int sheets = 0;
};

TEST_F(AutoSaleWindowTest, ListsTheAutoSalesInThePartsColumnsAndAgainAfterADrop)
{
    addAutoSale(3, "MARY");
    TfrmAutoSales window(services());
    EXPECT_EQ(window.windowTitle(), "Auto Sale Mode");
    EXPECT_EQ(window.size(), QSize(565, 420));
    QStringList titles;
    // The reference is kept across the drop further down, which works because the window reloads
    // its one model and does not replace it.
    const QAbstractItemModel& sales = *window.DBGrid1->model();
    for (int column = 0; column < sales.columnCount(); ++column)
        titles << sales.headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(titles, (QStringList{"P", "H", "Time", "FuelType", "Attendant", "Litres", "Money"}));
    EXPECT_EQ(window.DBGrid1->columnWidth(6), 104);
    ASSERT_EQ(sales.rowCount(), 1);
    EXPECT_EQ(sales.index(0, 0).data().toString(), "3");
    EXPECT_EQ(sales.index(0, 4).data().toString(), "MARY");

    addAutoSale(4, "MARY");  // booked by the polls while the window is up
    // Has to be arranged before the click, since BitBtn3Click stays inside exec until the dialog
    // is closed.
    qem::testing::qtapp::whenModalShown<TFrmAutoAttDrop>([](TFrmAutoAttDrop& dialog) { dialog.btnClose->click(); });
    window.BitBtn3->click();
    // The window is never shown in this test, so the second row can only come from the reload that
    // follows the drop dialog: one row before, two after.
    EXPECT_EQ(sales.rowCount(), 2);

    window.BitBtn2->click();
    EXPECT_EQ(sheets, 1);
}

TEST_F(AutoSaleWindowTest, CloseEndsTheModeOnlyWhenTheCashierSaysYes)
{
    TfrmAutoSales window(services());
    window.show();
    // The answer is scripted before the click because the question is asked while the click is
    // being handled.
    prompter.expectYesNo(ui::MessageKind::Information, "Exit AutoSales Mode", ui::Answer::No);
    window.BitBtn1->click();
    // Escape reaches the overridden reject, which does nothing, so no question is scripted for it.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(mode.AutoSaleMode());
    // The settings file is read as well as the object, so the test also covers what leaving or
    // keeping the mode does to the stored flag.
    EXPECT_TRUE(tillSettingsFile().read(qem::settings::qempos::Main::AutoActive));

    prompter.expectYesNo(ui::MessageKind::Information, "Exit AutoSales Mode", ui::Answer::Yes);
    window.BitBtn1->click();
    prompter.verify();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(mode.AutoSaleMode());
    EXPECT_FALSE(tillSettingsFile().read(qem::settings::qempos::Main::AutoActive));
    EXPECT_FALSE(tillSettingsFile().read(qem::settings::qempos::Main::PrintAuto));
}

TEST_F(AutoSaleWindowTest, ADropTypedForAnAttendantIsTakenWhenTheCursorLeavesTheBox)
{
    AutoAttDrops drops({prompter, log, [] { return std::nullopt; }});
    TFrmAutoAttDrop dialog(drops);
    dialog.show();
    dialog.activateWindow();
    // A widget has the focus only inside an active window, so the hasFocus checks below would fail
    // without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(dialog.windowTitle(), "Autosale Attendant Drops");

    dialog.ComboBox1->setCurrentText("MARY");
    // 400.00 is MARY's 500 less the 100 already dropped.
    EXPECT_EQ(dialog.Edit3->text(), "400.00");
    EXPECT_FALSE(dialog.Edit1->isEnabled());
    EXPECT_TRUE(dialog.Edit4->hasFocus());

    QTest::keyClicks(dialog.Edit4, "50.50");
    // Return moves the cursor out of the box, and that is what takes the drop.
    QTest::keyClick(dialog.Edit4, Qt::Key_Return);
    // The typed 50.50 is added to the earlier 100, not put in its place.
    EXPECT_DOUBLE_EQ(dropOf("MARY"), 150.5);
    EXPECT_EQ(dialog.Edit2->text(), "150.50");
    EXPECT_TRUE(dialog.Edit4->text().isEmpty());
    EXPECT_TRUE(dialog.ComboBox1->hasFocus());

    // The accepted drop sent the focus to the attendant list, so the box must get it back before
    // the next amount is typed.
    dialog.Edit4->setFocus();
    QTest::keyClicks(dialog.Edit4, "0");
    // A zero amount is refused: the box is emptied and the total stays at 150.5.
    prompter.expectError("Incorrect Amount");
    QTest::keyClick(dialog.Edit4, Qt::Key_Return);
    prompter.verify();
    EXPECT_TRUE(dialog.Edit4->text().isEmpty());
    EXPECT_DOUBLE_EQ(dropOf("MARY"), 150.5);
}

}  // namespace
}  // namespace qem::till::core::autosale::testing
