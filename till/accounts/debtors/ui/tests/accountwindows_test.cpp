// The account windows offscreen on the demo station: their captions, the keys the cashier works
// them with, the searches they open, and that each hands its input to its logic.

#include "till/accounts/debtors/ui/codwindow.h"
#include "till/accounts/debtors/ui/debringwindow.h"
#include "till/accounts/debtors/ui/debtorswindow.h"
#include "till/accounts/debtors/ui/firmringwindow.h"
#include "till/accounts/debtors/ui/paymentswindow.h"
#include "till/accounts/debtors/ui/picklist.h"

#include "platform/log/apperrorlog.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "testing/demo/demoaccounts.h"
#include "testing/qtapp/whenmodal.h"
#include "till/accounts/debtors/tests/accountstation.h"
#include "till/core/sale/invoicecounter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace qem::till::accounts::debtors::testing {
namespace {

using qem::testing::qtapp::whenModalShown;

class AccountWindowsTest : public AccountStation {
protected:
    AccountWindowsTest()
    {
        // 20 at 22.13 makes 442.60, the total the tests below look for.
        addFuel("UNLEADED 93", "20", "442.60", "22.13");
        sale.ReceiptData.Invoice = core::sale::ReadInvoiceNumber();
    }

    // Declared before attendants, which is built with it; members are built in this order.
    log::AppErrorLog appErrorLog{clock};
    accounts::Attendants attendants{settings, appErrorLog};
};

// Picks the row whose first cell is `first` in the search that opens next.
void pickInSearch(const QString& caption, const QString& first)
{
    // Arranged before the key press that opens the search, since that key press returns only once
    // the search is closed.
    whenModalShown<AccountPickList>([caption, first](AccountPickList& search) {
        EXPECT_EQ(search.windowTitle(), caption);
        const QAbstractItemModel& rows = *search.grid()->model();
        // The whole text must match, so "100" would not find "1002"; one hit from the top is
        // enough.
        const auto found = rows.match(rows.index(0, 0), Qt::DisplayRole, first, 1, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << first.toStdString();
        search.grid()->setCurrentIndex(found.front());
        QTest::keyClick(search.grid(), Qt::Key_Return);
    });
}

// Enter in the empty account field opens the search and then leaves the field, which brings up the
// tenders for an account that pays at the till. The vehicle is searched for in the same way, and
// OK books the sale under the tender taken.
TEST_F(AccountWindowsTest, DebtorRingOffFindsTheAccountBySearchAndOffersTheTendersOfOneThatPaysAtTheTill)
{
    sale.ReceiptData.PayType = "Debtor";
    TfrmDebRing window(desk, attendants);
    core::sale::SaleTempLine first;
    first.Attendant = "JOHN";
    window.fillFrom(first);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.windowTitle(), "Debtor Ringoff");
    EXPECT_TRUE(window.edcard->isHidden());
    EXPECT_TRUE(window.lst1->isHidden());

    pickInSearch("Debtor Search", "1002");
    QTest::keyClick(window.edAccountNum, Qt::Key_Return);
    EXPECT_EQ(window.edAccountNum->text(), "1002");
    EXPECT_EQ(window.lblaccname->text(), "GREEN TAXIS");

    // Enter left the field: the tenders, "Cash" first; the cashier takes "Cheque".
    QApplication::processEvents();
    ASSERT_FALSE(window.lst1->isHidden());
    EXPECT_EQ(window.lst1->currentItem()->text(), "Cash");
    // Rows count from 0, so this is the third tender.
    window.lst1->setCurrentRow(2);

    pickInSearch("Search Vehicles", "GF100NW");
    QTest::keyClick(window.edRegistration, Qt::Key_Return);
    EXPECT_EQ(window.edRegistration->text(), "GF100NW");
    window.BitBtn2->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // The whole sale went to the cheque total: one sale of 442.60.
    EXPECT_EQ(payTypeTotal("Cheque"), (PayTypeTotal{core::sale::testing::money("442.60"), 1}));
}

TEST_F(AccountWindowsTest, AnAccountHandedInDisabledIsRefusedAndTheWindowCloses)
{
    TfrmDebRing window(desk, attendants);
    core::sale::SaleTempLine first;
    first.AccNum = "1003";
    window.fillFrom(first);
    // Announced before the window is shown, since showing it brings the refusal.
    prompter.expectError(DebtorRingOff::DisabledMessage);
    window.show();
    // The closing is given time in the event loop before it is looked for.
    QTest::qWait(0);
    QApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    // The refused account has booked nothing.
    EXPECT_EQ(rowCount("TempData", "DebtRep"), 0);
}

TEST_F(AccountWindowsTest, DebtorRingOffWithAForcedRegistrationKeepsTheWindowOnTheEmptyField)
{
    // The setting is in place before the window and its logic are built.
    writeSetting("Main", "ForceReg", "1");
    sale.ReceiptData.PayType = "Debtor";
    TfrmDebRing window(desk, attendants);
    core::sale::SaleTempLine first;
    first.AccNum = "1001";
    first.Attendant = "JOHN";
    window.fillFrom(first);
    window.show();
    window.activateWindow();
    // hasFocus below can be true only in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The focus starts elsewhere, so finding it in edRegistration at the end shows that OK moved
    // it there.
    window.edOdometer->setFocus();
    prompter.expectInformation(DebtorRingOff::RegistrationMessage);
    window.BitBtn2->click();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.edRegistration->hasFocus());
    EXPECT_EQ(rowCount("TempData", "DebtRep"), 0);
}

TEST_F(AccountWindowsTest, PaymentTenderIsPickedFromThePayTypesStartingWithCash)
{
    TfrmPayments window(desk);
    EXPECT_FALSE(window.ComboBox1->isEditable());
    EXPECT_EQ(window.ComboBox1->currentText(), "Cash");
    // A second DebtorPayments on the same desk gives the list to compare with, order included. The
    // count is asserted first, so the loop stays within both lists.
    DebtorPayments payments(desk);
    ASSERT_EQ(window.ComboBox1->count(), static_cast<int>(payments.tenders().size()));
    for (int i = 0; i < window.ComboBox1->count(); ++i)
        EXPECT_EQ(window.ComboBox1->itemText(i).toStdString(), payments.tenders()[static_cast<std::size_t>(i)]);
}

TEST_F(AccountWindowsTest, CodSearchFillsTheCustomerAndOkBooksTheCodSale)
{
    sale.ReceiptData.PayType = "COD Account";
    TFrmCODAccount window(desk);
    window.show();
    EXPECT_EQ(window.windowTitle(), "COD Account Ring Off");
    // Both searches carry this caption; the first lists 501 in its first cell, the second BR14GP.
    pickInSearch("COD Search", "501");
    QTest::keyClick(window.Edit8, Qt::Key_Return);
    EXPECT_EQ(window.Edit8->text(), "501");
    EXPECT_EQ(window.Edit1->text(), "BUILDRITE HARDWARE");
    EXPECT_EQ(window.Edit6->text(), "011 555 0199");
    pickInSearch("COD Search", "BR14GP");
    QTest::keyClick(window.Edit7, Qt::Key_Return);
    EXPECT_EQ(window.Edit7->text(), "BR14GP");
    window.BitBtn2->click();
    // One row means that OK booked the sale once.
    EXPECT_EQ(rowCount("PermData", "COD"), 1);
}

TEST_F(AccountWindowsTest, FirmsRingOffTakesPlusForTheCashAccountAndACardForTheWholeTotal)
{
    // The firm's data and mode are in place before the window is built, since its constructor
    // already reads the pay types.
    qem::testing::demo::seedFirmMode();
    environment.settings.UlmaqMode = true;
    TfrmRingOffUlmaq window(desk);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Ulmaq Ring Off Screen");
    EXPECT_EQ(window.DBGrid1->model()->rowCount(), 4);
    EXPECT_EQ(window.edoutstanding->text(), "442.60");

    // Plus puts in the cash account and jumps to Edit3; leaving the field on the way looks the
    // client up.
    QTest::keyClick(window.edAccountNum, Qt::Key_Plus);
    EXPECT_EQ(window.edAccountNum->text(), "279994");
    // Index 1 is pay type 2. Selecting the row fills in nothing by itself; Enter runs
    // DBGrid1Enter, which puts in the whole 442.60 and locks the field.
    window.DBGrid1->setCurrentIndex(window.DBGrid1->model()->index(1, 0));
    QTest::keyClick(window.DBGrid1, Qt::Key_Return);
    EXPECT_EQ(window.edtenderd->text(), "442.60");
    EXPECT_TRUE(window.edtenderd->isReadOnly());
    EXPECT_EQ(window.edchange->text(), "0");
    window.BitBtn1->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // Opened after OK, so it reads the row the ring off wrote.
    db::Table saleMast("TempData", "SaleMast");
    saleMast.open();
    EXPECT_EQ(saleMast.fieldByName(field::SaleMast::Folio).asString(), "279994");
    EXPECT_EQ(saleMast.fieldByName(field::SaleMast::PayType).asString(), "Card");
}

TEST_F(AccountWindowsTest, DebtorWindowMovesWithTheArrowsAndShowsATagReadAtThePump)
{
    settings.TaggingEnabled = true;
    accounts::TagEnrolment enrolment(settings);
    TfrmDebtors window(desk, enrolment);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Add/Delete/Update Debtors Period :- ");
    EXPECT_EQ(window.edDebNum->text(), "1001");
    EXPECT_EQ(window.edRegistration->text(), "CA 123-456");
    // Up leads from 1001 to 1002 and Down back again; in the registration field the same key goes
    // through the vehicles instead.
    QTest::keyClick(window.edDebNum, Qt::Key_Up);
    EXPECT_EQ(window.edDebNum->text(), "1002");
    EXPECT_EQ(window.edAccName->text(), "GREEN TAXIS");
    QTest::keyClick(window.edDebNum, Qt::Key_Down);
    EXPECT_EQ(window.edDebNum->text(), "1001");
    QTest::keyClick(window.edRegistration, Qt::Key_Up);
    EXPECT_EQ(window.edRegistration->text(), "RT001GP");

    window.btnReadDebtorTag->click();
    EXPECT_EQ(window.lblMessage->text(), "Reading tag on pump :  1");
    // Pump 1 is the one the message named, and its tag replaces the message and fills the tag
    // field.
    enrolment.offer(1, "0000000F0007");
    EXPECT_EQ(window.lblMessage->text(), "0000000F0007");
    EXPECT_EQ(window.DBEdit101->text(), "0000000F0007");
}

TEST_F(AccountWindowsTest, EnterInTheDebtorWindowsSearchPutsTheChosenAccountInTheNumberField)
{
    accounts::TagEnrolment enrolment(settings);
    TfrmDebtors window(desk, enrolment);
    window.show();
    // The field is emptied so that only the search can put 1002 there.
    window.edDebNum->clear();
    // The trailing space belongs to the caption, which is compared in full.
    pickInSearch("Search ", "1002");
    QTest::keyClick(window.edDebNum, '?');
    EXPECT_EQ(window.edDebNum->text(), "1002");
}

}  // namespace
}  // namespace qem::till::accounts::debtors::testing
