// The account windows on the main screen, offscreen on the demo station: a delivery rung off to
// an account through the payment window and the debtor ring-off, its receipt printed by F3, and
// an account payment on F9 with the debtor receipt, each to the bytes the printer took.

#include "till/app/ui/accountwiring.h"
#include "till/app/ui/mainscreen.h"

#include "common/printer/tests/capturespooler.h"
#include "domain/staff/rights.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "testing/qtapp/whenmodal.h"
#include "till/accounts/debtors/ui/debringwindow.h"
#include "till/accounts/debtors/ui/firmpaywindow.h"
#include "till/accounts/debtors/ui/paymentswindow.h"
#include "till/accounts/rights.h"
#include "till/app/tests/screenparts.h"
#include "till/app/tests/tillstation.h"
#include "till/app/tillsaledesk.h"
#include "till/app/ui/forecourtwiring.h"
#include "till/core/payment/ui/paymentwindow.h"
#include "till/core/pumpsale/ui/ringwindow.h"
#include "till/core/tillsettingsfile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace qem::till::app {
namespace {

using domain::staff::Right;
using qem::testing::qtapp::whenModalShown;

// A whole main screen with sale, forecourt and accounts attached, over a spooler that keeps the
// printed bytes for the tests to compare.
class AccountScreen : public qem::testing::station::StationTest, protected testing::ScreenParts {
protected:
    AccountScreen() : testing::ScreenParts(clock::makeLocalDateTime({2026, 3, 1, 14, 5, 9, 0}))
    {
        testing::layOutDemoStation(station);
        auto file = core::tillSettingsFile();
        // The next sale takes this number, so its receipt job is titled "Rec 1041".
        file.write(settings::qempos::Main::InvoiceNumber, "1041");
        file.write(settings::qempos::Printers::Receipt, "Slip");
        file.write(settings::qempos::Printers::Drop, "Office");
        spooler.addPrinter("Slip");
        spooler.addPrinter("Office");
        core_ = std::make_unique<MainScreenCore>(
            settings, session, cashier,
            MainScreenServices{prompter, errorLog, appErrorLog, saleLog, clock, launcher, sounds});
        // This callback stands in for the log-in: it names the cashier that the debtor receipt
        // later prints.
        screen_ = std::make_unique<TMainScreen>(*core_, settings, cashier, [this] {
            cashier.CashierName = "MANAGER";
            cashier.PollingEnabled = true;
        });
        desk_ = std::make_unique<TillSaleDesk>(settings,
                                               SaleDeskServices{spooler, clock, prompter, sounds, errorLog, appErrorLog});
        screen_->attachSale(*desk_, cashier, nullptr);
        attachForecourt(*screen_, *desk_,
                        TillForecourtServices{settings, cashier, session, prompter, clock, errorLog, appErrorLog,
                                              saleLog, sounds, [this] { return core_->GetActivePeriod(); }, {}, {}});
        // The accounts are built over the finished screen and desk, and are attached before the
        // screen is first shown.
        accounts_ = std::make_unique<TillAccounts>(
            *screen_, *desk_,
            TillAccountServices{settings, session, *core_, prompter, clock, spooler, attendants, enrolment});
        screen_->attachAccounts(*accounts_);
        screen_->show();
        screen_->FormActivate();
        screen_->PluCode->setFocus();
        // F3 and F9 are refused without rights, so both tests of a normal run need these granted
        // here.
        for (Right right : {Right::Three, Right::Fourteen})
            cashier.UserRights.set(right, true);
    }

    ~AccountScreen() override
    {
        // The accounts hold references to the screen, and the screen to the desk and the core, so
        // the users go before what they use.
        accounts_.reset();
        screen_.reset();
    }

    // Typing goes to the code field itself, wherever the focus is, and Return enters the code.
    void type(const char* text)
    {
        QTest::keyClicks(screen_->PluCode, text);
        QTest::keyClick(screen_->PluCode, Qt::Key_Return);
    }

    std::vector<qem::printer::testing::CapturedJob> jobsTitled(const std::string& title) const
    {
        // Matches the whole title, spaces included, and keeps the order in which the spooler took
        // the jobs.
        std::vector<qem::printer::testing::CapturedJob> found;
        for (const auto& job : spooler.jobs())
            if (job.title == title)
                found.push_back(job);
        return found;
    }

    qem::printer::testing::CaptureSpooler spooler;
    accounts::Attendants attendants{settings, appErrorLog};
    accounts::TagEnrolment enrolment{settings};
    std::unique_ptr<MainScreenCore> core_;
    std::unique_ptr<TillSaleDesk> desk_;
    std::unique_ptr<TMainScreen> screen_;
    std::unique_ptr<TillAccounts> accounts_;
};

TEST_F(AccountScreen, ADeliveryRungOffToAnAccountAndAnF9PaymentPrintWhatTheyBooked)
{
    // 20 litres at 22.13 make the 442.60 that the ring-off later shows as outstanding.
    testing::stackDelivery({1, 2, "UNLEADED 93", "JOHN", "13:58:07", 22.13, 20, 442.60});
    type("1");
    // The ring window is a child of the screen and does not block, so it is looked up directly
    // instead of through whenModalShown.
    auto* ring = screen_->findChild<core::pumpsale::TfrmRing*>();
    ASSERT_NE(ring, nullptr);
    // Continue moves the delivery from the ring window into the sale, where it becomes the one
    // line.
    ring->btnContinue->click();
    ASSERT_EQ(screen_->DBGrid1->model()->rowCount(), 1);

    // Enter on the empty code field, pay type 4 "Debtor", and the account's ring-off.
    whenModalShown<core::payment::TfrmPayment>([](core::payment::TfrmPayment& payment) {
        // The list opens on row 1, so three Down presses reach row 4.
        for (int row = 1; row < 4; ++row)
            QTest::keyClick(payment.DBGrid1, Qt::Key_Down);
        // Armed before the payment window's OK is clicked, because that click does not return
        // until the ring-off has closed.
        whenModalShown<accounts::debtors::TfrmDebRing>([](accounts::debtors::TfrmDebRing& ringOff) {
            EXPECT_EQ(ringOff.windowTitle(), "Debtor Ringoff");
            // The ring-off starts from the full amount; the account's discount shows up later, in
            // the booked record and on the receipt.
            EXPECT_EQ(ringOff.edOutstanding->text(), "442.60");
            EXPECT_EQ(ringOff.edAttend->text(), "JOHN");
            QTest::keyClicks(ringOff.edAccountNum, "1001");
            // Return looks the account up, which fills the name and the figure checked next.
            QTest::keyClick(ringOff.edAccountNum, Qt::Key_Return);
            EXPECT_EQ(ringOff.lblaccname->text(), "DEMO HAULAGE");
            EXPECT_EQ(ringOff.Label13->text(), "4,600.00");
            // Typed key by key in small letters, to show that the field turns them into capitals.
            QTest::keyClicks(ringOff.edRegistration, "rt001gp");
            EXPECT_EQ(ringOff.edRegistration->text(), "RT001GP");
            ringOff.edOdometer->setText("187400");
            ringOff.BitBtn2->click();
        });
        payment.btnOk1->click();
    });
    // Both window handlers are armed by now; this key opens the payment window and comes back when
    // the sale is finished.
    QTest::keyClick(screen_->PluCode, Qt::Key_Return);

    EXPECT_EQ(screen_->DBGrid1->model()->rowCount(), 0);
    // The sale used up 1041, so the file already holds the number of the next one.
    EXPECT_EQ(core::tillSettingsFile().read(settings::qempos::Main::InvoiceNumber), "1042");
    db::Table report("TempData", "DebtRep");
    report.open();
    ASSERT_EQ(report.recordCount(), 1);
    // The account's 0.10 off each litre of grade 2 from its base price 22.13: 20 x 22.03.
    EXPECT_EQ(db::moneyOf(report.fieldByName(field::DebtRep::Amount)), text::Currency::fromDouble(440.60));
    // This field holds the discount: 20 litres x 0.10 = 2.00.
    EXPECT_EQ(db::moneyOf(report.fieldByName(field::DebtRep::Receipt)), text::Currency::fromDouble(2.00));

    QTest::keyClick(screen_->PluCode, Qt::Key_F3);
    const auto receipts = jobsTitled("Rec 1041");
    ASSERT_EQ(receipts.size(), 1U);
    EXPECT_EQ(receipts[0].printer, "Slip");
    // The line keeps the pump's price and money, 442.60; the discount stands apart, and 442.60 -
    // 2.00 gives the invoice total of 440.60.
    EXPECT_NE(receipts[0].bytes.find(" 1  2  UNLEADE-22.13 20.00        442.60\n\r"), std::string::npos);
    EXPECT_NE(receipts[0].bytes.find("Attendant:        JOHN Payment:Debtor\n\r"), std::string::npos);
    EXPECT_NE(receipts[0].bytes.find("       Discount Received : R      2.00\n\r"), std::string::npos);
    EXPECT_NE(receipts[0].bytes.find("           Invoice Total : R    440.60\n\r"), std::string::npos);
    EXPECT_NE(receipts[0].bytes.find("Account :  1001  DEMO HAULAGE\n\r"), std::string::npos);
    EXPECT_NE(receipts[0].bytes.find("Vat Nu. :  4123456789\n\r"), std::string::npos);

    // F9: the account pays 250 in cash; its debtor receipt prints on the receipt printer.
    whenModalShown<accounts::debtors::TfrmPayments>([](accounts::debtors::TfrmPayments& payments) {
        EXPECT_EQ(payments.windowTitle(), "Debtors Payment");
        // Entering the number alone has to bring up the matching name in the other box.
        payments.cboaccnum->setEditText("1001");
        EXPECT_EQ(payments.cboaccname->currentText(), "DEMO HAULAGE");
        // setText would fill even a disabled field, so this check is what shows that the account
        // was accepted.
        ASSERT_TRUE(payments.edAmount->isEnabled());
        payments.edAmount->setText("250");
        payments.BitBtn2->click();
    });
    QTest::keyClick(screen_->PluCode, Qt::Key_F9);

    // The spaces around the title are part of it, since jobsTitled compares whole titles.
    const auto debtorReceipts = jobsTitled(" DebtorRec ");
    ASSERT_EQ(debtorReceipts.size(), 1U);
    EXPECT_EQ(debtorReceipts[0].printer, "Slip");
    EXPECT_TRUE(debtorReceipts[0].bytes.starts_with(
        "--------***DEBTOR RECEIPT***--------\n\r    RECEIPT NUMBER : 40000\n\r \n\r"));
    // The amount prints as it was typed, "250", without decimals.
    EXPECT_NE(debtorReceipts[0].bytes.find("  Account Payment : R 250\n\r  Vat Nu. : 4123456789\n\r  PayType : Cash\n\r"),
              std::string::npos);
    EXPECT_NE(debtorReceipts[0].bytes.find("Cashier   : MANAGER\n\rShift     : 1\n\r"), std::string::npos);
    // The receipt just printed took 40000, so the stored number has moved on by one.
    EXPECT_EQ(core::tillSettingsFile().read(settings::qempos::Main::DebReceipt), "40001");
}

TEST_F(AccountScreen, F9NeedsItsRightAndOpensTheFirmsPaymentInTheFirmsMode)
{
    cashier.UserRights.set(Right::Fourteen, false);
    // The expected message is queued before the key, and verify() then confirms that it was shown.
    prompter.expectInformation(accounts::noRightsWarningText());
    QTest::keyClick(screen_->PluCode, Qt::Key_F9);
    prompter.verify();

    cashier.UserRights.set(Right::Fourteen, true);
    // Set on the live settings object after the screen was built, so F9 has to look at the mode
    // when it is pressed.
    settings.UlmaqMode = true;
    // A handler that is not called would fail nothing by itself; the flag proves that the window
    // came up.
    bool opened = false;
    whenModalShown<accounts::debtors::TUlmaqPay>([&opened](accounts::debtors::TUlmaqPay& payment) {
        opened = true;
        EXPECT_EQ(payment.windowTitle(), "Ulmaq Debtor Payment");
        payment.reject();
    });
    // The refusal above came by key; here the panel button takes the same route.
    screen_->FunctionKeys->findChild<QPushButton*>("f9")->click();
    EXPECT_TRUE(opened);
}

TEST_F(AccountScreen, F9AuthorisesAnAccountWaitingAtAPumpInsteadOfTakingAPayment)
{
    bool waiting = true;
    int authorisations = 0;
    // The second entry answers whether an account waits at a pump and the third authorises it;
    // both work on this test's variables.
    screen_->setMenuKeys({{}, [&waiting] { return waiting; }, [&authorisations] { ++authorisations; }});
    cashier.UserRights.set(Right::Nineteen, true);
    QTest::keyClick(screen_->PluCode, Qt::Key_F9);
    // The counter shows that F9 went to the authorisation, although the payment right is granted
    // too.
    EXPECT_EQ(authorisations, 1) << "no payment window opened before it";

    // The screen's callback holds this variable by reference, so the same F9 now finds nobody
    // waiting and falls through to the payment.
    waiting = false;
    bool paymentOpened = false;
    whenModalShown<accounts::debtors::TfrmPayments>([&paymentOpened](accounts::debtors::TfrmPayments& payment) {
        paymentOpened = true;
        payment.reject();
    });
    QTest::keyClick(screen_->PluCode, Qt::Key_F9);
    EXPECT_TRUE(paymentOpened);
    // Still 1 from the first press: the second one opened the payment and authorised nothing.
    EXPECT_EQ(authorisations, 1);
}

}  // namespace
}  // namespace qem::till::app
