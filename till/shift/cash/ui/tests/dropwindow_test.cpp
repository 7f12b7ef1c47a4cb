// The cash drop and payout windows offscreen: what each mode shows and the keys the cashier
// works them with, down to the booking.

#include "till/shift/cash/ui/cashpaymentwindow.h"
#include "till/shift/cash/ui/dropwindow.h"
#include "till/shift/cash/ui/cashofficewindows.h"

#include "platform/db/database.h"
#include "platform/db/errors.h"

#include <QApplication>

#include "till/shift/cash/tests/cashstation.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace qem::till::shift::cash::testing {
namespace {

// Three of the tests below end with a cash amount that fits pay type 1 starting at a drop of
// 550.00: 850.00 after 300, 590.00 after 40 and 630.00 after a payout of 80.
class DropWindowTest : public CashStationTest {};

// Focus moves only within the active window.
void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    // A failed ASSERT returns from this helper only; the calling test runs on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// With both modes off the window has no pay type list and no counting grids, and the drop goes to
// pay type 1.
TEST_F(DropWindowTest, PlainModeShowsOnlyTheAmountAndEnterBooksTheDrop)
{
    setModes(false, false);
    CashDrop drop(services, view);
    TfrmDrop window(drop);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Cash Drop");
    // isHidden reports the widget's own hidden state, so the check does not depend on whether its
    // parent is on screen.
    EXPECT_TRUE(window.DBGrid1->isHidden());
    EXPECT_TRUE(window.StringGrid1->isHidden());
    EXPECT_TRUE(window.cbodrop->isHidden());
    EXPECT_EQ(window.height(), 200);
    EXPECT_EQ(window.lblCashOn->text(), "R 0.00");

    window.edCashDropped->setFocus();
    QTest::keyClicks(window.edCashDropped, "300");
    // The answer has to be queued before the key press, because the prompt comes up while Enter is
    // being handled.
    prompter.expectInput({"Please Supply Ref/Bag Number", "Number : ", ""}, "BAG 12");
    QTest::keyClick(window.edCashDropped, Qt::Key_Return);
    prompter.verify();

    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(window.stopsDropWarning());
    // The 300 typed is added to the 550.00 already dropped.
    EXPECT_EQ(payTypeMoney(1).drop, money("850.00"));
    EXPECT_EQ(spooler.jobs().size(), 1u);
}

TEST_F(DropWindowTest, OkBooksTheDropAsEnterDoesAndWithAnEmptyAmountDoesNothing)
{
    setModes(false, false);
    CashDrop drop(services, view);
    TfrmDrop window(drop);
    window.show();
    // With no amount typed, OK neither prompts nor prints and the window stays open, so the same
    // window can take the real drop next.
    window.BitBtn2->click();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(spooler.jobs().size(), 0u);

    window.edCashDropped->setText("300");
    prompter.expectInput({"Please Supply Ref/Bag Number", "Number : ", ""}, "BAG 13");
    window.BitBtn2->click();
    prompter.verify();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(window.stopsDropWarning());
    EXPECT_EQ(payTypeMoney(1).drop, money("850.00"));
    EXPECT_EQ(spooler.jobs().size(), 1u);
}

// The first flag of setModes brings up the pay type list. The list opens on Cash although Cheque
// is its first entry, and choosing Cheque changes the amount shown from 1,500.00 to 250.00.
TEST_F(DropWindowTest, ChoosingChequeShowsRowThreeAndItsDropLeavesTheWarningAlone)
{
    setModes(true, false);
    CashDrop drop(services, view);
    TfrmDrop window(drop);
    window.show();
    ASSERT_FALSE(window.cbodrop->isHidden());
    EXPECT_EQ(window.cbodrop->currentText(), "Cash");
    EXPECT_EQ(window.lblCashOn->text(), "R  1,500.00");

    window.cbodrop->setCurrentIndex(0);
    EXPECT_EQ(window.lblCashOn->text(), " 250.00");
    // Enter on the list fixes the choice: it is disabled before the amount is typed.
    QTest::keyClick(window.cbodrop, Qt::Key_Return);
    EXPECT_FALSE(window.cbodrop->isEnabled());
    QTest::keyClicks(window.edCashDropped, "250");
    prompter.expectInput({"Please Supply Ref/Bag Number", "Number : ", ""}, "CHQ 1");
    QTest::keyClick(window.edCashDropped, Qt::Key_Return);
    prompter.verify();

    // A cash drop stops the drop warning; this one, booked on pay type 3, must not.
    EXPECT_FALSE(window.stopsDropWarning());
    EXPECT_EQ(payTypeMoney(3).drop, money("250.00"));
}

// With both flags on, the cashier picks a pay type row, counts notes and coins per column, and the
// amount follows from the count.
TEST_F(DropWindowTest, CountingModeCountsAsTheCashierTypesAndRefusesAColumnAboveThePayType)
{
    setModes(true, true);
    CashDrop drop(services, view);
    TfrmDrop window(drop);
    // The focus checks below need an active window, so show() alone would not do.
    showActive(window);
    EXPECT_FALSE(window.DBGrid1->isHidden());
    EXPECT_EQ(window.DBGrid1->rowCount(), 7);
    EXPECT_EQ(window.DBGrid1->item(6, 1)->text(), "Voucher");
    EXPECT_EQ(window.StringGrid1->item(0, 0)->text(), "Count");
    EXPECT_EQ(window.StringGrid1->item(0, 14)->text(), "200");
    EXPECT_FALSE(window.edCashDropped->isEnabled());

    // Enter on the voucher row: 50.00 may be counted.
    window.DBGrid1->setFocus();
    // Row 6 is the seventh and last pay type, the voucher with 50.00 to count.
    window.DBGrid1->selectRow(6);
    QTest::keyClick(window.DBGrid1, Qt::Key_Return);
    EXPECT_FALSE(window.DBGrid1->isEnabled());
    EXPECT_EQ(window.Label3->text(), "Availible Amount :50.00");
    EXPECT_TRUE(window.countCell(1)->hasFocus());

    // Two in this column make 40.00, so it counts 20.00 apiece and 10.00 is left of the voucher's
    // 50.00.
    QTest::keyClicks(window.countCell(11), "2");
    EXPECT_EQ(window.edCashDropped->text(), "40.00");
    EXPECT_TRUE(window.edCashDropped->isEnabled());
    prompter.expectInformation(CashDrop::NotEnoughForCount);
    // One more in the next column goes past the remaining 10.00. The entry is refused with a
    // message, its cell is emptied and the total stays at 40.00.
    QTest::keyClicks(window.countCell(12), "1");
    prompter.verify();
    EXPECT_EQ(window.countCell(12)->text(), "");
    EXPECT_EQ(window.edCashDropped->text(), "40.00");

    QTest::keyClick(window.countCell(11), Qt::Key_Return);
    EXPECT_TRUE(window.edCashDropped->hasFocus());
    prompter.expectInput({"Please Supply Ref/Bag Number", "Number : ", ""}, "B3");
    QTest::keyClick(window.edCashDropped, Qt::Key_Return);
    prompter.verify();
    // The count was held against the voucher row, while the drop of 40.00 raises pay type 1 from
    // 550.00 to 590.00.
    EXPECT_EQ(payTypeMoney(1).drop, money("590.00"));
    EXPECT_EQ(tableRows("TempData", "DropType").size(), 1u);
}

TEST_F(DropWindowTest, PayoutWindowStartsTheTypeAtStockPurchaseAndOkBooksAndCloses)
{
    CashPayout payout(services, view);
    TfrmCashPayment window(payout);
    showActive(window);
    EXPECT_EQ(window.windowTitle(), "Add Cash Payout");
    EXPECT_TRUE(window.edInvoice->hasFocus());

    QTest::keyClicks(window.edInvoice, "GAS FOR THE KITCHEN AND MORE");
    // The description stops at 20 characters, the last of which is the blank after KITCHEN.
    EXPECT_EQ(window.edInvoice->text(), "GAS FOR THE KITCHEN ");
    // Moves the type off its first row, so that the return to row 0 after Enter can be seen.
    window.lstType->setCurrentRow(1);
    window.edInvoice->setFocus();
    QTest::keyClick(window.edInvoice, Qt::Key_Return);  // leaves the description
    EXPECT_EQ(window.lstType->currentRow(), 0);
    QTest::keyClicks(window.edPayment, "80.00");
    window.BitBtn2->click();

    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(window.stopsDropWarning());
    // A payout counts as a drop of cash: 550.00 and 80.00 make 630.00.
    EXPECT_EQ(payTypeMoney(1).drop, money("630.00"));
    const auto rows = tableRows("TempData", "CashPay");
    ASSERT_EQ(rows.size(), 1u);
}

// The window guard tells the cashier; no window is left open.
TEST_F(DropWindowTest, AShiftWithoutItsPayTypesOpensNoWindow)
{
    // Without the table neither window can load its pay types. The exception must reach the
    // caller, and no modal window may remain.
    db::Database::fromAlias("TempData").deleteTable("PayType");
    EXPECT_THROW(showCashDrop(services, view, nullptr), db::NoSuchTable);
    EXPECT_THROW(showCashPayout(services, view, nullptr), db::NoSuchTable);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace qem::till::shift::cash::testing
