// The payment, cash and tender windows offscreen on the demo station: captions, the keys the
// cashier works them with, and that each hands its input to the ring-off.

#include "tables/fieldnames.h"
#include "till/core/payment/ui/cardetails.h"
#include "till/core/payment/ui/paymentwindow.h"
#include "till/core/payment/ui/tenderdialog.h"

#include "platform/db/table.h"
#include "till/core/tillsettingsfile.h"
#include "till/core/sale/tests/salestation.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace qem::till::core::payment::testing {
namespace {

// Stands in for the till's hardware by counting calls, so a test can tell that the drawer opened
// once, or not at all.
class CountingDevices final : public PaymentDevices {
public:
    void openReceiptDrawer() override { ++drawerOpenings; }
    void ShowChange(text::Currency, text::Currency) override { ++changesShown; }

    int drawerOpenings = 0;
    int changesShown = 0;
};

// Reads the counter from TempData PayType itself, so the tests see what the ring-off really wrote.
// EXPECT_TRUE reports a missing description but does not stop the function; the number returned
// after such a failure means nothing.
std::int64_t payTypeCount(const char* description)
{
    db::Table t("TempData", "PayType");
    t.open();
    EXPECT_TRUE(t.locate(field::PayType::Description, {db::Value::text(description)}));
    return t.fieldByName(field::PayType::Count).asInteger();
}

// The search goes through all levels of the window, so labels inside a group box are found too.
// Their order is not the order on screen, which is why the tests ask with contains().
QStringList labelTexts(const QWidget& window)
{
    QStringList texts;
    for (const auto* label : window.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

// Two shop items rung up: 24.15 in all.
class PaymentWindowsTest : public sale::testing::SaleStationTest {
protected:
    // Rings both items up through the sale's own code entry, so every test starts with a sale in
    // progress and 24.15 outstanding.
    PaymentWindowsTest()
    {
        sale.BitBtn1Click("101");
        sale.BitBtn1Click("203");
    }

    // A request put together by hand, without RingOff: not cash, the title of the window and the
    // outstanding amount as text.
    TenderRequest voucher() const { return {false, "VOUCHER", "24.15"}; }

    CountingDevices paymentDevices;
    // Declared after paymentDevices because it works with that object: members are destroyed in
    // reverse order, so the devices outlive the payment.
    SalePayment payment{sale, paymentDevices};
};

TEST_F(PaymentWindowsTest, PaymentWindowListsThePayTypesAndEscapeLeavesTheSaleUntouched)
{
    TfrmPayment window(payment);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Ring of Sale");
    EXPECT_TRUE(labelTexts(window).contains("Use Up/Down keys to select Payment Type or press Escape to exit"));
    EXPECT_EQ(window.btnOk1->text(), "OK");
    EXPECT_EQ(window.btnExit->text(), "Cancel");
    // An ASSERT, because the check below reads row 4 and makes no sense on a shorter list.
    ASSERT_EQ(window.DBGrid1->model()->rowCount(), 6);
    EXPECT_TRUE(window.DBGrid1->isColumnHidden(0));
    // Model rows count from 0, so row 4 is the fifth pay type, while selectedPosition() counts
    // from 1. Column 1 holds the name, behind the hidden column 0.
    EXPECT_EQ(window.DBGrid1->model()->index(4, 1).data().toString(), "BankTransfer");
    EXPECT_EQ(window.selectedPosition(), 1);

    // Taken once the window is open, so the comparison covers what Escape does and nothing that
    // opening the window did.
    const auto before = snapshot();
    QTest::keyClick(window.DBGrid1, Qt::Key_Escape);
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(sale.SaleInProgress);
}

TEST_F(PaymentWindowsTest, EnterInTheListRingsOffWithTheRowTheArrowKeysChose)
{
    std::vector<TenderRequest> opened;
    // The third argument takes the place of opening the tender window. It just records the
    // request, so no second window waits for input and the cash sale stays unpaid for the next
    // step.
    TfrmPayment window(payment, nullptr,
                       [&](SalePayment&, const TenderRequest& request, QWidget*) { opened.push_back(request); });
    window.show();
    // Return is the key on the main keyboard and Enter, used further down, the one on the number
    // pad; both have to ring off.
    QTest::keyClick(window.DBGrid1, Qt::Key_Return);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].cash);
    EXPECT_EQ(window.result(), QDialog::Accepted);

    // Shown again, the window starts on the first row; Down twice picks Cheque.
    window.show();
    EXPECT_EQ(window.selectedPosition(), 1);
    QTest::keyClick(window.DBGrid1, Qt::Key_Down);
    QTest::keyClick(window.DBGrid1, Qt::Key_Down);
    EXPECT_EQ(window.selectedPosition(), 3);
    QTest::keyClick(window.DBGrid1, Qt::Key_Enter);
    // Still one request: Cheque needs no tender window and is rung off at once, which is why its
    // counter, the drawer and the end of the sale can be checked straight away.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(payTypeCount("Cheque"), 1);
    EXPECT_EQ(paymentDevices.drawerOpenings, 1);
    EXPECT_FALSE(sale.SaleInProgress);
}

TEST_F(PaymentWindowsTest, CashWindowTakesTheExactAmountWithPlusAndClosesOnOk)
{
    // Position 1 is the Cash row, counted as in the payment window. The ASSERT that follows guards
    // the dereference of the optional request.
    const auto request = payment.RingOff(1);
    ASSERT_TRUE(request);
    TfrmCash window(payment, *request);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Cash Ringoff");
    EXPECT_EQ(window.findChild<QGroupBox*>()->title(), "Pay Details :");
    const QStringList labels = labelTexts(window);
    EXPECT_TRUE(labels.contains("Amount Oustanding :"));
    EXPECT_TRUE(labels.contains("Amount Tendered :"));
    EXPECT_EQ(window.btnEqual->text(), "+ Equal");
    EXPECT_EQ(window.edOutstanding->text(), "24.15");
    EXPECT_TRUE(window.edOutstanding->isReadOnly());

    // The plus sign must not end up in the box as text: it fills in the outstanding 24.15 and
    // disables the box, so the amount can't be altered before OK.
    QTest::keyClicks(window.edTendered, "+");
    EXPECT_EQ(window.edTendered->text(), "24.15");
    EXPECT_FALSE(window.edTendered->isEnabled());
    QTest::mouseClick(window.BitBtn2, Qt::LeftButton);

    // Two different answers: outcome() says whether the money was taken, result() just that the
    // window was closed with OK.
    EXPECT_EQ(window.outcome(), TenderOutcome::Taken);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(payTypeCount("Cash"), 1);
    // The change is shown even when there is none: 24.15 tendered for 24.15 outstanding still
    // counts one call.
    EXPECT_EQ(paymentDevices.changesShown, 1);
}

TEST_F(PaymentWindowsTest, CashWindowTellsOfAnEmptyBoxWhenTheCashierTabsAway)
{
    TfrmCash window(payment, {true, "Cash", "24.15"});
    window.show();
    window.activateWindow();
    // The check hangs on the box losing the keyboard focus, and a widget has that focus only in an
    // active window. Without this wait the Tab key might not trigger the check at all.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(window.edTendered->hasFocus());

    // The expectation comes before the key press, because the message is raised while keyClick is
    // still running.
    prompter.expectError("Please enter an Amount!");
    QTest::keyClick(window.edTendered, Qt::Key_Tab);
    prompter.verify();
    // After the message the cashier is back in the box rather than on the next control.
    EXPECT_TRUE(window.edTendered->hasFocus());
}

TEST_F(PaymentWindowsTest, TenderWindowIsTitledWithItsPayTypeAndClosesEvenWithoutAnAmount)
{
    TfrmPay1 window(payment, voucher());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.windowTitle(), "VOUCHER");
    EXPECT_EQ(window.edOutstanding->text(), "24.15");

    // Leaving the box raises nothing here; only OK reports the missing amount.
    QTest::keyClick(window.edTendered, Qt::Key_Tab);
    prompter.expectError("Please enter an Amount!");
    QTest::mouseClick(window.BitBtn2, Qt::LeftButton);
    prompter.verify();

    // The window reports Accepted although nothing was paid, so a caller has to read outcome() to
    // know whether the sale is settled.
    EXPECT_EQ(window.outcome(), TenderOutcome::NoAmount);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(sale.SaleInProgress);
    EXPECT_EQ(paymentDevices.drawerOpenings, 0);
}

TEST_F(PaymentWindowsTest, TooSmallAnAmountEmptiesTheBoxAndTakesNothing)
{
    TfrmPay1 window(payment, voucher());
    window.show();
    QTest::keyClicks(window.edTendered, "20");
    // 20 is less than the 24.15 outstanding. Yes is the one button offered, so the cashier can
    // acknowledge the message but not force the amount through.
    prompter.expect({ui::MessageKind::Confirmation, "Please Enter a Larger Amount!", ui::Buttons::Yes},
                    ui::Answer::Yes);
    // Return in the box does the work of OK, so the outcome is set without a click.
    QTest::keyClick(window.edTendered, Qt::Key_Return);
    prompter.verify();
    EXPECT_EQ(window.outcome(), TenderOutcome::TooSmall);
    EXPECT_EQ(window.edTendered->text(), "");
    EXPECT_TRUE(sale.SaleInProgress);
}

// The receipt details dialog: capitals where the receipt wants them, Enter from field to field,
// Enter in the VAT number completes it, and with [Main] ForceReg no empty registration is left.
TEST_F(PaymentWindowsTest, ReceiptDetailsDialogTakesTheTypedTextsAndRefusesAnEmptyForcedRegistration)
{
    // Written before ReceiptDetails and the dialog are made, so the setting holds for the whole
    // test.
    tillSettingsFile().write(qem::settings::qempos::Main::ForceReg, true);
    // Two leftovers with different fates: the VAT number is emptied as soon as the dialog opens,
    // the order number is replaced once the typed texts are copied.
    sale.ReceiptData.VatNum = "OLD VAT";
    sale.ReceiptData.OrderNum = "OLD ORDER";
    ReceiptDetails details(sale);
    TfrmCarDetails dialog(details);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Receipt Details");
    EXPECT_EQ(sale.ReceiptData.VatNum, "");  // emptied when the dialog opens
    EXPECT_EQ(dialog.edRegistration->maxLength(), 12);
    EXPECT_EQ(dialog.edAdress->maxLength(), 70);

    prompter.expectError("Please Supply Registration Number");
    QTest::keyClick(dialog.edRegistration, Qt::Key_Return);
    prompter.verify();
    // focusWidget() names the dialog's own focus child and does not need an active window, so this
    // test can do without activating one.
    EXPECT_EQ(dialog.focusWidget(), dialog.edRegistration);

    // Typed in small letters to show the conversion: "ca 123" becomes "CA 123", as the driver's
    // name becomes capitals, while the order number "ord7" stays as typed.
    QTest::keyClicks(dialog.edRegistration, "ca 123");
    QTest::keyClick(dialog.edRegistration, Qt::Key_Return);
    EXPECT_EQ(dialog.focusWidget(), dialog.edDriver);
    QTest::keyClicks(dialog.edDriver, "p nkosi");
    QTest::keyClick(dialog.edDriver, Qt::Key_Return);
    QTest::keyClicks(dialog.edON, "ord7");
    QTest::keyClick(dialog.edON, Qt::Key_Return);
    QTest::keyClicks(dialog.edOdometer, "120345");
    QTest::keyClick(dialog.edOdometer, Qt::Key_Return);
    // The address is left empty on purpose: with ForceReg the registration is required, but an
    // empty address or VAT number lets Return go on.
    QTest::keyClick(dialog.edAdress, Qt::Key_Return);
    EXPECT_EQ(dialog.focusWidget(), dialog.edVat);
    QTest::keyClick(dialog.edVat, Qt::Key_Return);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(sale.ReceiptData.RegNum, "CA 123");
    EXPECT_EQ(sale.ReceiptData.DriverName, "P NKOSI");
    // Driver and odometer are kept twice, in ReceiptData and in receiptTexts, and both copies have
    // to follow the dialog.
    EXPECT_EQ(sale.receiptTexts.ReceiptDriver, "P NKOSI");
    EXPECT_EQ(sale.ReceiptData.OrderNum, "ord7");
    EXPECT_EQ(sale.ReceiptData.OdoMeter, "120345");
    EXPECT_EQ(sale.receiptTexts.ReceiptOdometer, "120345");
    EXPECT_EQ(sale.ReceiptData.Address, "");
    EXPECT_EQ(sale.ReceiptData.VatNum, "");
}

TEST_F(PaymentWindowsTest, ReceiptDetailsDialogClosedByItsFrameCopiesNothing)
{
    // Set beforehand to show that a dialog left without completing it keeps the order number the
    // sale already had.
    sale.ReceiptData.OrderNum = "ORD FROM THE DELIVERY";
    ReceiptDetails details(sale);
    TfrmCarDetails dialog(details);
    dialog.show();
    QTest::keyClicks(dialog.edRegistration, "gp 1");
    // Works like the close button of the window frame, so the typed "gp 1" is dropped.
    dialog.close();
    EXPECT_EQ(sale.ReceiptData.RegNum, "");
    EXPECT_EQ(sale.ReceiptData.OrderNum, "ORD FROM THE DELIVERY");
}

}  // namespace
}  // namespace qem::till::core::payment::testing
