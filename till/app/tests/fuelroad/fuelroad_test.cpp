// One Gilbarco delivery from the nozzle to the receipt: the pump is called, authorised, delivers
// and hangs up; the till's driver reads the sale, the posting stacks it, the cashier types the
// pump number, rings it up and takes cash, and the receipt is filed and printed.

#include "domain/pumpfile/pumpfile.h"
#include "domain/staff/rights.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "testing/qtapp/whenmodal.h"
#include "testing/simulators/common/servingclock.h"
#include "till/accounts/ui/logindialogs.h"
#include "till/app/tests/fuelroad/fuelroadfixture.h"
#include "till/app/ui/autosalewiring.h"
#include "till/app/ui/mainscreen.h"
#include "till/app/ui/tillforecourt.h"
#include "till/core/autosale/ui/autoattdropwindow.h"
#include "till/core/autosale/ui/autosalewindow.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/pacing/tests/queuedclockpacer.h"
#include "till/forecourt/posting/killtest/stationfigures.h"
#include "till/forecourt/ui/pumptile.h"
#include "till/forecourt/ui/pumptilespanel.h"
#include "till/setup/ui/mainmenu.h"
#include "till/setup/ui/managermenu.h"
#include "till/setup/ui/pricewindows.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace qem::till::app::fuelroad {
namespace {

using qem::till::drivers::gilbarco::Status;
using qem::testing::qtapp::whenModalShown;
namespace k = domain::pumpfile::pumpkeys;

// Puts the till's forecourt on a clock built over the port and the simulated loop, so a test
// drives both ends of the wire from one thread: it changes the simulated pump, polls, then checks
// what the till did.
class FuelRoad : public FuelRoadTest {
protected:
    // The forecourt's clock starts at the till's own time, the fixture's 14:05:09, so the two
    // clocks agree when a test begins.
    FuelRoad() { serving.manual.set(clock.now()); }

    // The result of PollPump is dropped here because with the default pacer each pause is waited
    // out inside the call. With a queued pacer the caller must keep the result and run the event
    // loop until it is done.
    void poll() { forecourt().host()->PollPump(RoadPump); }

    // A customer lifts the nozzle, is authorised at the call, takes `litres` and hangs up; the
    // till reads the sale and the pump goes back to idle.
    void deliverAndHangUp(double litres)
    {
        // Lifting the nozzle changes only the simulated pump; the till learns of the call at the
        // poll that follows, and that same poll authorises it.
        pump.liftNozzle();
        poll();
        // A failed ASSERT leaves only this helper: the delivery is skipped, but the calling test
        // carries on.
        ASSERT_EQ(pump.status(), Status::PPay) << "authorised at the call";
        deliverToIdle(litres);
    }

    // F7 with the manager's supervisor check.
    setup::TfrmNewMan* openMainMenu()
    {
        // The answer to the password window is set up before F7, because the key click does not
        // return while that modal window is open.
        whenModalShown<accounts::TPasswordDlg1>([](accounts::TPasswordDlg1& check) {
            check.userNameEdit()->setText("MANAGER");
            check.passwordEdit()->setText("demo");
            check.okButton()->click();
        });
        QTest::keyClick(screen().PluCode, Qt::Key_F7);
        // The main menu is not modal, so it can be looked up after the key click. The result is
        // null if no menu was made, and a caller must close the menu itself.
        return screen().findChild<setup::TfrmNewMan*>();
    }

    qem::testing::simulators::common::ServingClock serving{device, loop,
                                                           qem::testing::simulators::gilbarco::ServeThreshold};
};

// Opens the table afresh at each call, so the count is the one at that moment and not that of an
// earlier look.
int rowsOf(const char* alias, const char* table)
{
    db::Table rows(alias, table);
    rows.open();
    return static_cast<int>(rows.recordCount());
}

TEST_F(FuelRoad, AGilbarcoDeliveryBecomesAPaidSaleWithItsReceipt)
{
    namespace f = field::SaleMast;
    // Read before the till starts, so that whatever the start and the first poll change would also
    // show up as a difference below.
    const auto before = forecourt::posting::testing::readStationFigures();
    startTill(&serving);

    poll();
    EXPECT_EQ(pump.price(), text::Currency::fromDouble(22.49)) << "the till downloads the price at the first Idle";

    // 20 litres at 22.49 make the 449.80 that the stack, the sale and the receipt must all show.
    deliverAndHangUp(20.0);

    // On the stack once, the pump reset, the forecourt's figures moved by the delivery.
    expectStackedOnce(20.0, text::Currency::fromDouble(449.80));
    // Whole rows are compared, so the stack and the shift's pump sales must agree in every column
    // read, not only in their count.
    EXPECT_EQ(forecourt::posting::testing::readSaleRows("TempData", "PumpSale"),
              forecourt::posting::testing::readSaleRows("DispData", "Display"))
        << "and on the shift's pump sales";
    // The tile's indicator is up while a delivery waits on the stack; the same check after payment
    // expects it hidden.
    EXPECT_FALSE(forecourt().tiles().tile(RoadPump)->indicator()->isHidden());
    // The helper gives up after five polls without failing, so this is where a sale that was not
    // read in time comes to light.
    EXPECT_FALSE(domain::pumpfile::PumpFile(RoadPump).read(k::IdleToDisp));
    // The expected figures are the earlier ones plus one planned delivery. Comparing them as a
    // list of differences makes a failure name the figures that are off, and a delivery booked
    // twice would fail too.
    auto expected = before;
    forecourt::posting::testing::addDelivery(expected, delivery(20.0, ""));
    EXPECT_EQ(
        forecourt::posting::testing::figureDifferences(forecourt::posting::testing::readStationFigures(), expected),
        std::vector<std::string>{});

    // 500.00 tendered less 449.80 leaves the 50.20 of change checked next.
    ringUpAndPayCash(RoadPump, "500");

    EXPECT_EQ(screen().lblChange->text(), "R  50.20");
    EXPECT_EQ(rowsOf("DispData", "Display"), 0) << "the delivery left the stack with the sale";
    EXPECT_EQ(rowsOf("TempData", "SaleTemp"), 0);
    EXPECT_TRUE(forecourt().tiles().tile(RoadPump)->indicator()->isHidden());
    db::Table sold("TempData", "SaleMast");
    sold.open();
    // Exactly one sale must exist before its fields are read, as the checks below look at the
    // current record only.
    ASSERT_EQ(sold.recordCount(), 1);
    EXPECT_EQ(sold.fieldByName(f::Invoice).asString(), std::to_string(FirstInvoice));
    EXPECT_TRUE(sold.fieldByName(f::FuelSale).asBoolean());
    EXPECT_EQ(sold.fieldByName(f::Pump).asString(), "1");
    EXPECT_DOUBLE_EQ(sold.fieldByName(f::Quantity).asFloat(), 20.0);
    // Money is compared in its raw units, so no floating-point rounding can hide or cause a
    // difference.
    EXPECT_EQ(sold.fieldByName(f::TotalCur).asMoney().units, text::Currency::fromDouble(449.80).raw());

    // The receipt's file is named after the invoice number the fixture wrote to the settings, here
    // 1041.Rec.
    const std::string receipt = station.readFile("C:\\QemPos\\Receipts\\" + std::to_string(FirstInvoice) + ".Rec");
    // The grade's name is cut to seven letters to make room for the price, and each line of the
    // file ends in CR LF. The printed job below has the same total line but ends it in LF CR.
    EXPECT_NE(receipt.find(" 1  1  UNLEADE-22.49 20.00        449.80\r\n"), std::string::npos) << receipt;
    EXPECT_NE(receipt.find("                 Total : R    449.80\r\n"), std::string::npos) << receipt;

    // The right is granted before F3 is pressed, and the print is then looked for by the invoice
    // number in its title.
    cashier.UserRights.set(domain::staff::Right::Three, true);
    QTest::keyClick(screen().PluCode, Qt::Key_F3);
    const auto prints = jobsTitled("Rec " + std::to_string(FirstInvoice));
    ASSERT_EQ(prints.size(), 1U);
    EXPECT_NE(prints[0].bytes.find("                 Total : R    449.80\n\r"), std::string::npos) << prints[0].bytes;
}

// Ctrl+Home: the shift's slip heads the printed sales, a delivery under the window is booked to
// Autosale and AutoAtt and printed on its line, an attendant hands in a drop, Close ends the mode.
TEST_F(FuelRoad, CtrlHomeRunsThePumpsInAutoSaleModeUntilTheWindowCloses)
{
    namespace f = field::AutoAtt;
    startTill(&serving);
    poll();
    {
        // MARY needs a row before the drop window opens, since the test picks her there by name.
        // Her drop starts at 0, so the 120.50 handed in is also the final figure.
        db::Table autoAtt("TempData", "AutoAtt");
        autoAtt.open();
        autoAtt.append();
        autoAtt.fieldByName(f::name).setAsString("MARY");
        autoAtt.fieldByName(f::Sale).setAsFloat(300);
        autoAtt.fieldByName(f::Drop).setAsFloat(0);
        autoAtt.post();
    }

    prompter.expectYesNo(ui::MessageKind::Information, "Do you wish to print sales?", ui::Answer::Yes);
    // Everything up to the exit happens inside this handler: the window is modal, so the Ctrl+Home
    // click below returns only once the mode has ended.
    whenModalShown<core::autosale::TfrmAutoSales>([this](core::autosale::TfrmAutoSales& window) {
        deliverAndHangUp(20.0);
        EXPECT_EQ(rowsOf("TempData", "Autosale"), 1) << "booked at once, under the window";
        EXPECT_EQ(rowsOf("DispData", "Display"), 0) << "nothing waits on the stack";

        // The drop window is modal as well, so its handler must be in place before the button that
        // opens it is clicked.
        whenModalShown<core::autosale::TFrmAutoAttDrop>([](core::autosale::TFrmAutoAttDrop& drop) {
            drop.activateWindow();
            // Typing waits until the window is active, because a window that is not yet active may
            // not handle focus and keys as it would for a user.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&drop));
            drop.ComboBox1->setCurrentText("MARY");
            QTest::keyClicks(drop.Edit4, "120.50");
            QTest::keyClick(drop.Edit4, Qt::Key_Return);
            drop.btnClose->click();
        });
        window.BitBtn3->click();
        EXPECT_EQ(window.DBGrid1->model()->rowCount(), 1) << "the list as it stands when the window is back";

        prompter.expectYesNo(ui::MessageKind::Information, "Exit AutoSales Mode", ui::Answer::Yes);
        window.BitBtn1->click();
    });
    QTest::keyClick(screen().PluCode, Qt::Key_Home, Qt::ControlModifier);
    prompter.verify();

    EXPECT_EQ(jobsTitled("Shift Slip").size(), 1U);
    // One delivery gives one line, sent as a job of its own to the receipt printer.
    const auto lines = jobsTitled("Auto Sale");
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].printer, "Slip");
    EXPECT_NE(lines[0].bytes.find("    449.80\n\r"), std::string::npos) << lines[0].bytes;
    db::Table autoAtt("TempData", "AutoAtt");
    autoAtt.open();
    ASSERT_TRUE(autoAtt.findKey({"MARY"}));
    EXPECT_DOUBLE_EQ(autoAtt.fieldByName(f::Drop).asFloat(), 120.5);
    // The flag must be cleared in the settings file too, or the next start would bring the window
    // back.
    EXPECT_FALSE(core::tillSettingsFile().read(settings::qempos::Main::AutoActive));
}

// Sets up what a till stopped in the middle of the mode leaves behind, then checks that the start
// alone brings the window up and that leaving it clears the mode.
TEST_F(FuelRoad, ATillLeftInAutoSaleModeShowsTheWindowAgainAtItsStart)
{
    core::tillSettingsFile().write(settings::qempos::Main::AutoActive, true);
    settings.AutoSaleActive = true;  // as the start-up reads it
    // The mode resumes once a cashier is logged in and polling may start; the test polls itself.
    cashier.PollingEnabled = true;
    session.StopPolling = true;
    // Counts the showings, so that a window that does not open, or opens twice, fails the test.
    int shown = 0;
    whenModalShown<core::autosale::TfrmAutoSales>([this, &shown](core::autosale::TfrmAutoSales& window) {
        ++shown;
        prompter.expectYesNo(ui::MessageKind::Information, "Exit AutoSales Mode", ui::Answer::Yes);
        window.BitBtn1->click();
    });
    startTill(&serving);
    // Runs events still queued after the start, giving a window opened from the event loop its
    // turn before the checks.
    QCoreApplication::processEvents();
    prompter.verify();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(settings.AutoSaleActive);
}

// The manager menu's entry 3 enters the same mode.
TEST_F(FuelRoad, TheManagerMenusEntryThreeEntersAutoSaleMode)
{
    startTill(&serving, nullptr, true);
    auto* menu = openMainMenu();
    ASSERT_NE(menu, nullptr);

    // Answering No keeps the mode but turns printing off, which is why no shift slip is expected
    // at the end.
    prompter.expectYesNo(ui::MessageKind::Information, "Do you wish to print sales?", ui::Answer::No);
    // The mode is sampled while its window is open, in memory and in the settings file, because
    // both are back to off by the time the key click returns.
    bool inMode = false;
    // The handlers nest in the order the windows open: 1 on the main menu opens the manager menu,
    // and 3 there opens the auto-sale window. Each click returns when its window closes, so the
    // manager menu is cancelled only after the mode has ended.
    whenModalShown<setup::TfrmManMenu>([this, &inMode](setup::TfrmManMenu& manager) {
        whenModalShown<core::autosale::TfrmAutoSales>([this, &inMode](core::autosale::TfrmAutoSales& window) {
            inMode = autoSales().AutoSaleMode() && core::tillSettingsFile().read(settings::qempos::Main::AutoActive);
            prompter.expectYesNo(ui::MessageKind::Information, "Exit AutoSales Mode", ui::Answer::Yes);
            window.BitBtn1->click();
        });
        QTest::keyClick(&manager, Qt::Key_3);
        manager.cancelButton()->click();
    });
    QTest::keyClick(menu, Qt::Key_1);
    prompter.verify();
    EXPECT_TRUE(inMode);
    EXPECT_FALSE(settings.PrintAutoSales);
    EXPECT_TRUE(jobsTitled("Shift Slip").empty());
    menu->cancelButton()->click();
}

// The new price is entered in the menus but goes out on the wire only with a later poll, so the
// pump is checked after polling again.
TEST_F(FuelRoad, AManagersPriceChangeThroughTheMenusReachesThePump)
{
    startTill(&serving, nullptr, true);
    // The first poll gives the pump the old price, so the later 23.49 can only come from the
    // change.
    poll();
    ASSERT_EQ(pump.price(), text::Currency::fromDouble(22.49));

    auto* menu = openMainMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible()) << "the supervisor check passed";

    prompter.expectYesNo(ui::MessageKind::Information, "Do you wish to send these Price \n\rChanges to the Pumps ! ",
                         ui::Answer::Yes);
    whenModalShown<setup::TfrmManMenu>([](setup::TfrmManMenu& manager) {
        whenModalShown<setup::TfrmPrice>([](setup::TfrmPrice& prices) {
            prices.boxes()[0]->setText("23.49");
            prices.okButton()->click();
        });
        QTest::keyClick(&manager, Qt::Key_1);
        manager.cancelButton()->click();
    });
    QTest::keyClick(menu, Qt::Key_1);

    poll();
    EXPECT_EQ(pump.price(), text::Currency::fromDouble(23.49)) << "the pump takes the new price at its next poll";
    menu->cancelButton()->click();
}

// The till's screen never waits on the wire: a key typed while the till downloads the pump's
// price reaches the code field before the download has ended.
TEST_F(FuelRoad, AKeyTypedDuringAPriceDownloadReachesTheCodeFieldBeforeTheDownloadEnds)
{
    // Replaces the fixture's pacer, which would wait out each pause inside the poll and leave no
    // moment for a key to come in.
    qem::till::forecourt::pacing::testing::QueuedClockPacer queued(serving);
    startTill(&serving, &queued);
    // Stays empty until the field changes, which tells a key that did not arrive from one that
    // arrived with no bytes sent.
    std::optional<std::size_t> bytesWhenTyped;
    QObject::connect(screen().PluCode, &QLineEdit::textChanged, [&] { bytesWhenTyped = serving.wire.size(); });

    // The first poll sends every pump its price: two data blocks, a second and more of waits.
    auto download = forecourt().host()->PollPump(RoadPump);
    // The test means something only if the poll returns with the download still under way.
    ASSERT_FALSE(download.done()) << "the download waits on the wire";
    // The key is posted, not sent, so the event loop below delivers it between the download's
    // steps. Qt takes ownership of the event and deletes it.
    QCoreApplication::postEvent(screen().PluCode,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_4, Qt::NoModifier, QStringLiteral("4")));
    // Ten seconds bound the loop, so a stuck download fails the next check instead of hanging the
    // run.
    QElapsedTimer bound;
    bound.start();
    while (!download.done() && bound.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    ASSERT_TRUE(download.done());
    EXPECT_EQ(screen().PluCode->text(), "4");
    ASSERT_TRUE(bytesWhenTyped);
    EXPECT_LT(*bytesWhenTyped, serving.wire.size()) << "the key came in before the download's last byte";
    EXPECT_EQ(pump.price(), text::Currency::fromDouble(22.49));
}

}  // namespace
}  // namespace qem::till::app::fuelroad
