// The main screen's sale area on the demo station: items rung up by code, the payment windows,
// the receipt file and its print, and the function keys with their rights.

#include "till/app/ui/mainscreen.h"

#include "common/printer/tests/capturespooler.h"
#include "common/widgets/flashlabel.h"
#include "platform/clock/manualclock.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/qtapp/whenmodal.h"
#include "till/accounts/rights.h"
#include "till/app/tests/recorders.h"
#include "till/app/tests/screenparts.h"
#include "till/app/tests/tillstation.h"
#include "till/app/tillsaledesk.h"
#include "till/app/ui/scanerror.h"
#include "till/core/payment/ui/paymentwindow.h"
#include "till/core/payment/ui/tenderdialog.h"
#include "till/core/printercodes.h"
#include "till/core/pumpsale/ui/linkwindow.h"
#include "till/core/receipt/ui/reprintwindow.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/ui/qtcolor.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace qem::till {
namespace {

using accounts::Right;
using qem::testing::whenModalShown;

constexpr const char* kSlipModel = "Epson TM - U 200";

class MainScreenSale : public qem::testing::StationTest, protected testing::ScreenParts {
protected:
    MainScreenSale() : testing::ScreenParts(makeLocalDateTime({2026, 3, 1, 14, 5, 9, 0}))
    {
        testing::layOutDemoStation(station);
        auto file = tillSettingsFile();
        file.write(qempos::Main::InvoiceNumber, "1041");
        file.write(qempos::Printers::Receipt, "Slip");
        file.write(qempos::Printers::PType1, kSlipModel);
        file.write(qempos::Printers::CDrawer1, true);
        spooler.addPrinter("Slip");

        core_ = std::make_unique<MainScreenCore>(
            settings, session, cashier,
            MainScreenServices{prompter, errorLog, appErrorLog, saleLog, clock, launcher, sounds});
        screen_ = std::make_unique<TMainScreen>(*core_, settings, cashier, [this] {
            cashier.CashierName = "MANAGER";
            cashier.PollingEnabled = true;
        });
        desk_ = std::make_unique<TillSaleDesk>(
            settings, SaleDeskServices{spooler, clock, prompter, sounds, errorLog, appErrorLog});
        screen_->attachSale(*desk_, cashier, nullptr);
        screen_->show();
        screen_->FormActivate();
        code()->setFocus();
    }

    ~MainScreenSale() override { screen_.reset(); }

    QLineEdit* code() const { return screen_->PluCode; }
    void type(const char* text)
    {
        QTest::keyClicks(code(), text);
        QTest::keyClick(code(), Qt::Key_Return);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(code(), key, modifiers);
    }
    void grant(std::initializer_list<Right> rights)
    {
        for (Right right : rights)
            cashier.UserRights.set(right, true);
    }
    std::vector<qem::testing::CapturedJob> jobsTitled(const std::string& prefix) const
    {
        std::vector<qem::testing::CapturedJob> found;
        for (const auto& job : spooler.jobs())
            if (job.title.starts_with(prefix))
                found.push_back(job);
        return found;
    }

    qem::testing::CaptureSpooler spooler;

    std::unique_ptr<MainScreenCore> core_;
    std::unique_ptr<TillSaleDesk> desk_;
    std::unique_ptr<TMainScreen> screen_;
};

TEST_F(MainScreenSale, TwoItemsByCodePaidInCashLeaveTheReceiptFileAndF3PrintsIt)
{
    grant({Right::Three});
    type("101");
    type("203");

    ASSERT_EQ(screen_->DBGrid1->rowCount(), 2);
    EXPECT_EQ(screen_->DBGrid1->item(0, 2)->text(), "COLA 330ML CAN");
    EXPECT_EQ(screen_->DBGrid1->item(1, 2)->text(), "CHOCOLATE BAR 80G");
    EXPECT_EQ(screen_->edtotal->text(), "R  24.15");
    EXPECT_FALSE(screen_->Flashing->isHidden());

    // Enter on the empty field: the payment window, Cash, then 50 tendered in the cash window.
    whenModalShown<TfrmPayment>([](TfrmPayment& payment) {
        whenModalShown<TfrmCash>([](TfrmCash& cash) {
            cash.edTendered->setText("50");
            cash.BitBtn2->click();
        });
        payment.btnOk1->click();
    });
    QTest::keyClick(code(), Qt::Key_Return);

    EXPECT_EQ(screen_->DBGrid1->rowCount(), 0);
    EXPECT_EQ(screen_->edtotal->text(), "");
    EXPECT_TRUE(screen_->Flashing->isHidden());
    EXPECT_EQ(screen_->lblChange->text(), "R  25.85");
    EXPECT_EQ(tillSettingsFile().read(qempos::Main::InvoiceNumber), "1042");
    const std::string receipt = station.readFile("C:\\QemPos\\Receipts\\1041.Rec");
    EXPECT_NE(receipt.find("        TAX INVOICE  #  1041\r\n"), std::string::npos);
    EXPECT_NE(receipt.find("COLA 330ML CA"), std::string::npos);
    EXPECT_NE(receipt.find("                 Total : R     24.15\r\n"), std::string::npos);
    ASSERT_EQ(jobsTitled("Draw").size(), 1U);
    EXPECT_TRUE(jobsTitled("Rec").empty());

    press(Qt::Key_F3);

    const auto prints = jobsTitled("Rec 1041");
    ASSERT_EQ(prints.size(), 1U);
    EXPECT_EQ(prints[0].printer, "Slip");
    EXPECT_TRUE(prints[0].bytes.starts_with(" \n\r  \n\r  \n\r        TAX INVOICE  #  1041\n\r"));
    EXPECT_NE(prints[0].bytes.find("                 Total : R     24.15\n\r"), std::string::npos);

    // F4: the list of the shift's receipts; OK prints the chosen one again, marked as a reprint.
    grant({Right::Four});
    whenModalShown<TfrmReprint>([](TfrmReprint& list) {
        EXPECT_EQ(list.windowTitle(), "Re-Print Receipt");
        ASSERT_EQ(list.grid()->rowCount(), 1);
        list.grid()->selectRow(0);
        list.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    press(Qt::Key_F4);

    const auto reprints = jobsTitled("Rec 1041");
    ASSERT_EQ(reprints.size(), 2U);
    EXPECT_TRUE(reprints[1].bytes.starts_with("--------***REPRINT RECEIPT***--------\n\r"));
}

TEST_F(MainScreenSale, PanelsRefuseWithoutTheirRightsByKeyAndByClick)
{
    prompter.expectInformation(accounts::noRightsWarningText());
    press(Qt::Key_F3);
    prompter.expectInformation(accounts::noRightsWarningText());
    screen_->FunctionKeys->findChild<QPushButton*>("F6")->click();
    // Ctrl+F6 without the right goes on as F6, which refuses once.
    prompter.expectInformation(accounts::noRightsWarningText());
    press(Qt::Key_F6, Qt::ControlModifier);
    prompter.verify();
    EXPECT_TRUE(spooler.jobs().empty());
}

TEST_F(MainScreenSale, CodeFieldTakesDigitsOnlyAndEndCancelsTheSale)
{
    QTest::keyClicks(code(), "1a.0?1");
    EXPECT_EQ(code()->text(), "101");
    QTest::keyClick(code(), Qt::Key_Return);
    type("102");
    ASSERT_EQ(screen_->DBGrid1->rowCount(), 2);

    press(Qt::Key_End);

    EXPECT_EQ(screen_->DBGrid1->rowCount(), 0);
    EXPECT_EQ(screen_->edtotal->text(), "");
    EXPECT_TRUE(screen_->Flashing->isHidden());
}

TEST_F(MainScreenSale, CodeOnNoFileShowsTheScanErrorAndRingsNothing)
{
    type("101");
    bool shown = false;
    whenModalShown<TFrmScanError>([&shown](TFrmScanError& window) {
        shown = window.windowTitle() == "Scan Error";
        window.btnRetry->click();
    });
    type("999999");
    EXPECT_TRUE(shown);
    EXPECT_EQ(screen_->DBGrid1->rowCount(), 1);
    EXPECT_EQ(code()->text(), "");
}

TEST_F(MainScreenSale, MinusRemovesTheSelectedLineAndTheTotalsFollow)
{
    type("101");
    type("102");
    QTest::keyClicks(code(), "-");
    ASSERT_EQ(screen_->DBGrid1->currentRow(), 1);
    QTest::keyClicks(screen_->DBGrid1, "-");
    ASSERT_EQ(screen_->DBGrid1->rowCount(), 1);
    EXPECT_EQ(screen_->edtotal->text(), "R  11.04");

    QTest::keyClicks(code(), "-");
    QTest::keyClicks(screen_->DBGrid1, "-");
    EXPECT_EQ(screen_->DBGrid1->rowCount(), 0);
    EXPECT_EQ(screen_->edtotal->text(), "");
}

TEST_F(MainScreenSale, SaleGridShadesOddAndEvenLinesInTurn)
{
    type("101");
    type("102");
    ASSERT_EQ(screen_->DBGrid1->rowCount(), 2);
    for (int column = 0; column < screen_->DBGrid1->columnCount(); ++column) {
        EXPECT_EQ(screen_->DBGrid1->item(0, column)->background().color(), qtColor(clSkyBlue)) << column;
        EXPECT_EQ(screen_->DBGrid1->item(1, column)->background().color(), qtColor(clSilver)) << column;
    }
}

TEST_F(MainScreenSale, CtrlLInTheCodeFieldOpensTheLinkWindow)
{
    QString title;
    whenModalShown<TfrmLink>([&title](TfrmLink& window) {
        title = window.windowTitle();
        window.btnCancel->click();
    });
    press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(title, "Link Sundry to Attendant");
    EXPECT_EQ(code()->text(), "");
}

}  // namespace
}  // namespace qem::till
