/*
 * Drives the pump-sale windows with real Qt key presses and checks what they show, when they close
 * and what they leave in the station's tables. The fixture puts deliveries on pump stacks and
 * links items to attendants first; each test then opens one window on that data, so rows must
 * exist before the window lists them. The windows report back through callbacks, which the tests
 * replace by counters or a canned answer. The closing checks go back to the stacks, the links or
 * the sale table, so a window that merely looks right still fails.
 */
#include "tables/fieldnames.h"
#include "till/core/pumpsale/linkeditems.h"
#include "till/core/pumpsale/tests/pumpsalestation.h"
#include "till/core/pumpsale/ui/linkringwindow.h"
#include "till/core/pumpsale/ui/linkwindow.h"
#include "till/core/pumpsale/ui/ringwindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace qem::till::core::pumpsale::testing {
namespace {

using RingWindowTest = PumpSaleStationTest;

// Needs an item in each cell of the row: QTableWidget::item gives null for a cell never filled,
// and that would crash here. Hidden columns are included, so the first text is the delivery's
// number.
QStringList rowTexts(QTableWidget* grid, int row)
{
    QStringList texts;
    for (int column = 0; column < grid->columnCount(); ++column)
        texts << grid->item(row, column)->text();
    return texts;
}

TEST_F(RingWindowTest, ListsThePumpsStackAndTakesTheSelectedDelivery)
{
    // MARY's delivery takes row 0, so a window that took the first row instead of the selected one
    // would fail below.
    stack({.pump = 2, .attendant = "MARY"});
    const int second =
        stack({.pump = 2, .attendant = "PETER", .amount = "100.00", .litres = "4.447", .time = "13:58:07.250"});
    // Belongs to another pump: the row count of 2 below proves that it is left out.
    stack({.pump = 3});
    PumpRing ring(sale, ringSettings);
    int changes = 0;
    TfrmRing window(ring, sale,
                    {.CashierName = [] { return std::string("ANNA"); },
                     .saleChanged = [&] { ++changes; },
                     .showScanError = {},
                     .emptyCodeField = {}});

    window.showForPump(2);
    EXPECT_EQ(window.windowTitle(), "Pump Number  2");
    EXPECT_EQ(window.Edit1->text(), "2");
    EXPECT_TRUE(window.Edit1->isHidden());
    EXPECT_EQ(window.btnContinue->text(), "OK");
    EXPECT_EQ(window.btnClose->text(), "Cancel");
    EXPECT_EQ(window.DBGrid1->horizontalHeaderItem(4)->text(), "PPL");
    EXPECT_EQ(window.DBGrid1->horizontalHeaderItem(5)->text(), "Liters");
    EXPECT_EQ(window.DBGrid1->horizontalHeaderItem(6)->text(), "Money");
    EXPECT_TRUE(window.DBGrid1->isColumnHidden(0));
    ASSERT_EQ(window.DBGrid1->rowCount(), 2);
    // The hidden first column still holds the number that stack() returned. 13:58:07.250 must come
    // out as 01:58:07 PM.
    EXPECT_EQ(rowTexts(window.DBGrid1, 1),
              // The time in the regional format, without its milliseconds.
              (QStringList{QString::number(second), "01:58:07 PM", "PETER", "UNLEADED 95", "22.49", "4.447", "100.00"}));

    // Row 1 is PETER's delivery.
    window.DBGrid1->setCurrentCell(1, 1);
    QTest::keyClick(window.DBGrid1, Qt::Key_Return);  // Enter presses OK

    EXPECT_FALSE(window.isVisible());
    // A lower bound, because the hook runs after the take and again when the window closes.
    EXPECT_GE(changes, 1);
    // Only PETER's delivery has left the stack; MARY's is still outstanding.
    EXPECT_EQ(pumpStack(2).size(), 1u);
    db::Table saleTemp("TempData", "SaleTemp");
    saleTemp.open();
    EXPECT_EQ(saleTemp.fieldByName(field::SaleTemp::Attendant).asString(), "PETER");
    EXPECT_EQ(saleTemp.fieldByName(field::SaleTemp::Cashier).asString(), "ANNA");
}

TEST_F(RingWindowTest, BackInFrontItListsTheStackAgainAndLeavingItEmptiesTheCodeField)
{
    stack({.pump = 2, .attendant = "MARY"});
    const int peters = stack({.pump = 2, .attendant = "PETER"});
    PumpRing ring(sale, ringSettings);
    int codeFieldEmptied = 0;
    TfrmRing window(ring, sale,
                    {.CashierName = {}, .saleChanged = {}, .showScanError = {},
                     .emptyCodeField = [&] { ++codeFieldEmptied; }});
    // A plain second window is enough here: what matters is that the ring window loses the
    // activation and gets it back. Activation arrives through the event loop, hence the wait after
    // each change.
    QWidget mainScreen;
    window.showForPump(2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.DBGrid1->setCurrentCell(1, 1);

    mainScreen.show();
    mainScreen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainScreen));
    EXPECT_GE(codeFieldEmptied, 1);
    // Added after the list was filled, so a count of 3 can only come from reading the stack again.
    stack({.pump = 2, .attendant = "JOHN"});  // posted while the cashier was elsewhere
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(window.DBGrid1->rowCount(), 3);
    // Compares the delivery number and not the row, since a fresh list may put the same delivery
    // elsewhere.
    EXPECT_EQ(window.DBGrid1->item(window.DBGrid1->currentRow(), 0)->text(), QString::number(peters));

    // Starts the count again, so that closing by Escape has to empty the field by itself and
    // cannot pass on the earlier loss of focus.
    codeFieldEmptied = 0;
    QTest::keyClick(window.DBGrid1, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_GE(codeFieldEmptied, 1);
    // Escape takes nothing into the sale, so all three deliveries stay.
    EXPECT_EQ(pumpStack(2).size(), 3u);
}

TEST_F(RingWindowTest, LinkSaleRingsEachItemOnEnterAndClosesWhenNoneIsLeft)
{
    link(2, "JOHN", 105, "STILL WATER 500ML");
    link(2, "JOHN", 210, "CHEWING GUM");
    int shownToTheCashier = 0;
    TfrmLinkRing window(sale, 2, {}, [&] { ++shownToTheCashier; });
    window.show();
    EXPECT_EQ(window.windowTitle(), "Link Sale");
    EXPECT_EQ(window.btnCancel->text(), "Cancel");
    ASSERT_EQ(window.DBGrid1->rowCount(), 2);
    EXPECT_EQ(window.DBGrid1->item(1, 2)->text(), "CHEWING GUM");

    // The first Enter rings one of the two items and drops its row; the window stays open for the
    // other. The second Enter finds the last one and closes the window.
    QTest::keyClick(window.DBGrid1, Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.DBGrid1->rowCount(), 1);
    EXPECT_EQ(shownToTheCashier, 1);  // the main screen shows each item as it is rung
    QTest::keyClick(window.DBGrid1, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(shownToTheCashier, 2);
    // Rejected is the result even though both items were rung, so it tells a caller nothing about
    // whether something was sold.
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_TRUE(linkedItemsOf(2).empty());
}

TEST_F(RingWindowTest, LinkedItemThatNoLongerRingsShowsTheScanError)
{
    // Code 999 can be linked here but does not ring, so Enter must report it and keep both the row
    // and the window.
    link(2, "JOHN", 999, "DISCONTINUED OIL");
    int scanErrors = 0;
    TfrmLinkRing window(sale, 2, [&] { ++scanErrors; });
    window.show();
    QTest::keyClick(window.DBGrid1, Qt::Key_Return);
    EXPECT_EQ(scanErrors, 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.DBGrid1->rowCount(), 1);
}

TEST_F(RingWindowTest, LinkWindowLinksTheSearchedAttendantsItemAndCloses)
{
    int searches = 0;
    // The callback stands in for the attendant search. The item is later looked up under the
    // number it returns, 2, while the field shows only the name.
    TfrmLink window(prompter, nullptr, [&](QWidget*) {
        ++searches;
        return std::optional<AttendantChoice>(AttendantChoice{2, "JOHN"});
    });
    window.show();
    EXPECT_EQ(window.windowTitle(), "Link Sundry to Attendant");

    QTest::keyClicks(window.edPump, "7");
    // The field takes no typed text, before or after a choice, so its name cannot drift from the
    // attendant chosen by the search.
    EXPECT_EQ(window.edPump->text(), "");  // nobody chosen yet, and typing chooses nobody
    QTest::keyClick(window.edPump, Qt::Key_Return);
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(window.edPump->text(), "JOHN");
    QTest::keyClicks(window.edPump, "x");
    EXPECT_EQ(window.edPump->text(), "JOHN");

    window.edCode->setText("999");
    // Has to be set before the key press, because the message comes up while that key is being
    // handled.
    prompter.expectInformation("Plu Code not on file");
    QTest::keyClick(window.edCode, Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());

    // The refused code left the window open and JOHN chosen, so a new code is enough. The single
    // link found below also shows that 999 was not linked.
    window.edCode->setText("105");
    QTest::keyClick(window.edCode, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(linkedItemsOf(2).size(), 1u);
    EXPECT_EQ(linkedItemsOf(2)[0].Description, "STILL WATER 500ML");
}

TEST_F(RingWindowTest, AttendantSearchTakesTheSelectedAttendantOnAnyKey)
{
    TfrmLAttSearch search;
    search.show();
    EXPECT_EQ(search.windowTitle(), "Search Attendants");
    EXPECT_EQ(search.DBGrid1->horizontalHeaderItem(0)->text(), "Att Nu");
    // Down only moves the selection to JOHN's row; like Shift and Control below, it does not
    // choose.
    QTest::keyClick(search.DBGrid1, Qt::Key_Down);
    for (const Qt::Key typesNothing : {Qt::Key_Shift, Qt::Key_Control}) {
        QTest::keyClick(search.DBGrid1, typesNothing);
        EXPECT_TRUE(search.isVisible()) << typesNothing;
    }
    EXPECT_FALSE(search.chosen());
    // Space types a character, which is enough to choose the selected row and close.
    QTest::keyClick(search.DBGrid1, Qt::Key_Space);
    ASSERT_TRUE(search.chosen());
    EXPECT_EQ(search.chosen()->name, "JOHN");
    EXPECT_DOUBLE_EQ(search.chosen()->number, 2);
    EXPECT_FALSE(search.isVisible());
}

}  // namespace
}  // namespace qem::till::core::pumpsale::testing
