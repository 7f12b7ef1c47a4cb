// The menus and set-up windows driven as a person would: keys, clicks and boxes.

#include "platform/db/datafolders.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "testing/qtapp/whenmodal.h"
#include "till/accounts/attendants.h"
#include "till/accounts/rights.h"
#include "till/accounts/ui/attendantwindow.h"
#include "till/core/tillsettingsfile.h"
#include "till/setup/backupsets.h"
#include "till/setup/tests/fakeforecourt.h"
#include "till/setup/tests/setupstation.h"
#include "till/setup/ui/backupwindow.h"
#include "till/setup/ui/fuelwindow.h"
#include "till/setup/ui/mainmenu.h"
#include "till/setup/ui/managermenu.h"
#include "till/setup/ui/pricewindows.h"
#include "till/setup/ui/stocksearchwindow.h"
#include "till/setup/ui/sundrieswindow.h"

#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace qem::till::setup::testing {
namespace {

using domain::staff::Right;
using qem::testing::qtapp::whenModalShown;

// Swallows the new time, so a test that confirms a clock change leaves the machine's own clock
// alone.
class NoClock final : public clock::setting::ClockSetter {
public:
    void setUtc(clock::setting::UtcTime) override {}
};

// Gives each test a full set of services made of recorders and fakes. The services come last
// because they are built from the members above them, and members are built in the order they are
// declared.
class SetupWindows : public SetupStation {
protected:
    // The reports hook only notes that it was called, so a test can count how often the entry
    // opened.
    SetupWindows() { services.hooks.reports = [this](QWidget*) { opened.push_back("reports"); }; }

    accounts::CashierSession cashier{true, true};
    accounts::TagEnrolment enrolment{settings};
    NoClock clockSetter;
    RecordingReload reload;
    int errorSounds = 0;
    std::vector<std::string> opened;
    log::AppErrorLog appErrorLog{clock};
    accounts::Attendants attendants{settings, appErrorLog};
    // Hooks left empty stand for parts the till lacks: with no forecourt, for example, the windows
    // see a till without pumps. A test that needs one sets it before it builds its window.
    SetupServices services{
        .settings = settings,
        .cashier = cashier,
        .enrolment = enrolment,
        .prompter = prompter,
        .clock = clock,
        .clockSetter = clockSetter,
        .errorLog = errorLog,
        .saleLog = saleLog,
        .errorSound = [this] { ++errorSounds; },
        .forecourt = {},
        .activePeriod = [] { return 1; },
        .periodChanged = {},
        .shiftLabel = [] { return std::string("5"); },
        .ShowStatusCaption = {},
        .closeTill = {},
        .hooks = {},
    };
};

// Presses the same key without and with the right, then compares key and click on the reports
// entry while rights are not enforced.
TEST_F(SetupWindows, TheMainMenuOpensAnEntryOnlyWithItsRight)
{
    TfrmNewMan menu(services, attendants);
    menu.show();

    // Expectations are set before the key, because the message comes up while the key press is
    // still being handled.
    prompter.expectInformation(accounts::noRightsWarningText());
    QTest::keyClick(&menu, Qt::Key_1);
    prompter.verify();

    cashier.UserRights.set(Right::Seven, true);
    bool managerShown = false;
    // Has to be arranged before the key press: the manager menu runs modally, so keyClick returns
    // only once this handler has closed it.
    whenModalShown<TfrmManMenu>([&](TfrmManMenu& manager) {
        managerShown = true;
        manager.cancelButton()->click();
    });
    QTest::keyClick(&menu, Qt::Key_1);
    EXPECT_TRUE(managerShown);

    // Reports grants itself its right on a click while rights are not enforced.
    cashier.RightsEnforced = false;
    // Key 7 is still refused here and only the click opens the entry, so the list below holds
    // "reports" once and not twice.
    prompter.expectInformation(accounts::noRightsWarningText());
    QTest::keyClick(&menu, Qt::Key_7);
    menu.entry(Reports)->click();
    EXPECT_EQ(opened, std::vector<std::string>{"reports"});

    QTest::keyClick(&menu, Qt::Key_8);  // Support Info: nothing
    menu.cancelButton()->click();
    EXPECT_FALSE(menu.isVisible());
}

// Tries all three ways to an entry, its key, a click and OK, and expects none to start the month
// end.
TEST_F(SetupWindows, WithABackOfficeNoKeyClickOrOkReachesTheMonthEnd)
{
    core::tillSettingsFile().write(settings::qempos::Main::QemBack, true);
    TfrmManMenu menu(services, {});
    menu.show();
    EXPECT_FALSE(menu.entry(EndOfMonth)->isVisible());
    EXPECT_FALSE(menu.entry(EndOfMonth)->isEnabled());

    QTest::keyClick(&menu, Qt::Key_8);
    menu.entry(EndOfMonth)->click();
    menu.okButton()->click();  // the highlight never reached the hidden entry
    // The folder is the trace to look for: the next test shows that key 8 creates it when the
    // month end does run.
    EXPECT_FALSE(std::filesystem::exists(station.path("C:\\QemPos\\Backup\\1"))) << "no copy, no question";
}

// The counterpart of the test above: the same key, without the setting, gets as far as the
// question.
TEST_F(SetupWindows, WithoutABackOfficeKeyEightRunsTheMonthEnd)
{
    TfrmManMenu menu(services, {});
    menu.show();
    // The fixture reports period 1 as active, so the question offers 1 to 2.
    prompter.expectYesNo(ui::MessageKind::Information, "Do you want to change period 1 to period 2 ?", ui::Answer::No);
    QTest::keyClick(&menu, Qt::Key_8);
    // The copy is there although the answer was No, so it does not depend on the question.
    EXPECT_TRUE(db::DataFolders::exists(db::DataFolders::locate("C:\\QemPos\\Backup\\1")));
}

// Fills several boxes, spoils one and checks that nothing is stored or sent until all of them hold
// a price.
TEST_F(SetupWindows, APriceChangeIsCheckedWholeThenSent)
{
    forecourt::PumpStates pumps{};
    FakePosting posting;
    RecordingScreen screen;
    // Built from the fakes above and declared before the window, so it outlives the window that
    // reaches it through the hook.
    SetupForecourt forecourt{reload, {pumps, posting, screen, {}}, {}};
    services.forecourt = [&forecourt] { return &forecourt; };
    const auto before = pumpPrices();
    TfrmPrice window(services);
    ASSERT_EQ(window.boxes().size(), 6u);
    EXPECT_EQ(window.boxes()[0]->text(), "22.49") << "a box starts at the grade's price";

    // A good new price stands in the first box while the third is bad. A save that went box by box
    // would show up as a changed first grade.
    window.boxes()[0]->setText("23.49");
    // A box that holds no price is refused before the question is asked.
    for (const char* bad : {"cheap", "-1.00"}) {
        // One text is no number at all, the other is a number below zero; both get the same
        // message.
        window.boxes()[2]->setText(bad);
        prompter.expectError("Not a valid Price");
        window.okButton()->click();
        EXPECT_EQ(pumpPrices(), before) << bad << ": not even the first grade changed";
        EXPECT_TRUE(reload.calls.empty()) << bad;
    }

    window.boxes()[2]->setText("21.10");
    const std::string question = "Do you wish to send these Price \n\rChanges to the Pumps ! ";
    prompter.expectYesNo(ui::MessageKind::Information, question, ui::Answer::Yes);
    window.okButton()->click();
    // The two edited grades take their new prices, and the one between them keeps its old price.
    EXPECT_EQ(pumpPrices()[0], money("23.49"));
    EXPECT_EQ(pumpPrices()[2], money("21.10"));
    EXPECT_EQ(pumpPrices()[1], before[1]);
    // The order counts as well as the calls: the prices are loaded before the change is flagged,
    // each once.
    EXPECT_EQ(reload.calls, (std::vector<std::string>{"LoadPriceInfo", "FlagPriceChange"}));
}

// Enter checks the one box it is pressed in, without OK and without a question.
TEST_F(SetupWindows, EnterInAPriceBoxWritesItBackOrRefusesIt)
{
    TfrmPrice window(services);
    window.show();
    window.boxes()[1]->setFocus();
    window.boxes()[1]->setText("23.5");
    QTest::keyClick(window.boxes()[1], Qt::Key_Return);
    // The text is read and written back with two decimals: 23.5 becomes 23.50.
    EXPECT_EQ(window.boxes()[1]->text(), "23.50");
    // A comma in place of the point is refused; it is not read as 23.50 or 235.
    window.boxes()[1]->setText("23,5");
    prompter.expectError("Not a valid Price");
    QTest::keyClick(window.boxes()[1], Qt::Key_Return);
}

// The inner block destroys the first window before the second is built, so what the second shows
// must come from storage.
TEST_F(SetupWindows, APresetIsStoredAndShownWhenTheWindowOpensAgain)
{
    {
        TfrmPrePrice window(services);
        window.DateTimePicker1->setDate(QDate(2024, 3, 6));
        window.DateTimePicker2->setTime(QTime(5, 30, 0));
        // Only the error is expected at this point; the question is announced further down, once
        // the price is good.
        window.boxes()[0]->setText("-24.00");
        prompter.expectError("Not a valid Price");
        window.okButton()->click();
        EXPECT_NE(window.result(), QDialog::Accepted) << "refused before the question";
        window.boxes()[0]->setText("24.00");
        // The question repeats the pickers' values as text: 5:30 on 6 March 2024 becomes
        // 2024/03/06 and 05:30:00 AM.
        prompter.expectYesNo(ui::MessageKind::Information,
                             "Do you wish to send these Prices \n\r on 2024/03/06\n\r at 05:30:00 AM\n\r to the Pumps ! ",
                             ui::Answer::Yes);
        window.okButton()->click();
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }
    // Exactly one line: the refused attempt before it left nothing in the log.
    EXPECT_EQ(errorLogLines(),
              std::vector<std::string>{"Preset Price Change Loaded bu User ->  Date : 2024/03/06 Time : 05:30:00 AM"});

    TfrmPrePrice again(services);
    EXPECT_EQ(again.lblMessage->text(), "Pre Set set for  2024/03/06  05:30:00 AM");
    EXPECT_EQ(again.boxes()[0]->text(), "24.00");
    // The preset is for 6 March, yet the picker stands on 5 March; only the label and the price
    // boxes show what was stored.
    EXPECT_EQ(again.DateTimePicker1->date(), QDate(2024, 3, 5)) << "the pickers show the present";

    // Clearing works without a question and shows at once in the same window, in the label and in
    // the boxes.
    again.btnClear->click();
    EXPECT_EQ(again.lblMessage->text(), "Pre Set Price change not set.");
    EXPECT_EQ(again.boxes()[0]->text(), "22.49") << "back to the grade's price, never 0";
}

// The window title doubles as the search text, so the test reads there what has been typed so far.
TEST_F(SetupWindows, TheStockSearchFollowsTheTypedLetters)
{
    TfrmSearchMain search(settings);
    search.show();
    // The typed capital shows as a small letter, and the match ignores case: "co" finds COLA 2L.
    QTest::keyClicks(search.grid(), "Co");
    EXPECT_EQ(search.windowTitle(), "co");
    EXPECT_EQ(search.rows().text(search.grid()->currentIndex().row(), 1), "COLA 2L");
    // Backspace searches again with the shorter text, so the selection goes back to the first
    // match for "c".
    QTest::keyClick(search.grid(), Qt::Key_Backspace);
    EXPECT_EQ(search.windowTitle(), "c");
    EXPECT_EQ(search.rows().text(search.grid()->currentIndex().row(), 1), "CHEESE CHIPS 125G");
    search.okButton()->click();
    // OK hands over the row that the backspace left selected, not the COLA row found earlier.
    EXPECT_EQ(search.chosenText(), "202");
}

// Enter on an unused number adds the stock row at once. The second half tries the highest number
// that is still refused.
TEST_F(SetupWindows, ANewShopItemIsMadeFromItsNumber)
{
    TfrmSundries window(services);
    window.show();
    EXPECT_EQ(window.edPluCode->text(), "101");
    window.edPluCode->setText("33");
    QTest::keyClick(window.edPluCode, Qt::Key_Return);
    EXPECT_EQ(rowCount("PermData", "Stock"), 21);
    EXPECT_FALSE(window.btnStock->isEnabled());

    // The limit itself is refused: 32 is too low, while 33 was accepted above.
    window.edPluCode->setText("32");
    prompter.expectInformation("Please Enter a value greater than 32 !");
    QTest::keyClick(window.edPluCode, Qt::Key_Return);
}

// Checks the bars first, then that a delivery reaches both the level box and the drawing.
TEST_F(SetupWindows, TheTankWindowDrawsABarPerTankAndBooksADelivery)
{
    TfrmFuel window(services);
    const auto bars = window.drawnBars();
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_TRUE(bars[0].red);
    EXPECT_FALSE(bars[1].red);
    EXPECT_EQ(window.edGrade->text(), "UNLEADED 95");

    // The answer is the quantity delivered, not the new level: the tank goes from 18,000 to
    // 19,500.
    prompter.expectInput({"Please input the Fuel Drop received!", "The new Quantity will automatically be added", "0"},
                         "1500");
    window.btnStock->click();
    EXPECT_EQ(window.edLevel->text(), "19,500");
    // The bar is compared as a number, since the box shows its level with a thousands separator.
    EXPECT_DOUBLE_EQ(window.drawnBars()[0].level, 19500);
}

TEST_F(SetupWindows, TheBackupWindowMakesItsSetAndCloses)
{
    TfrmBackup window(services);
    // Nothing is clicked: the window does its work and closes by itself, or exec would not return.
    window.exec();
    ASSERT_TRUE(window.outcome());
    EXPECT_TRUE(window.outcome()->complete());
    EXPECT_EQ(readBackupCount(), 2);
    EXPECT_EQ(window.lbl3->text(), "CONFIGDATA Backup Complete.");
}

// Follows one password from typing to storage: visible on request while it is typed, gone from the
// box once stored.
TEST_F(SetupWindows, TheAttendantsPasswordBoxShowsOnlyWhatWasTyped)
{
    accounts::TfrmAttendant window(
        {settings, prompter, attendants, enrolment, {}, {}, tables::password::HashCost::testingOnly()});
    window.show();
    EXPECT_EQ(window.edAttNumber->text(), "1");
    EXPECT_FALSE(window.GroupBox1->isEnabled()) << "the owner's rights stay as they are";
    EXPECT_EQ(window.DBEdit3->text(), "") << "never the stored password";

    // Moves on from attendant 1, whose rights are locked, to attendant 2, whose rights can be
    // edited.
    window.btnRight->click();
    EXPECT_EQ(window.edAttNumber->text(), "2");
    EXPECT_TRUE(window.GroupBox1->isEnabled());
    // The box needs the focus first, because it is losing the focus that stores the password.
    window.DBEdit3->setFocus();
    QTest::keyClicks(window.DBEdit3, "newpass");
    window.btnShow->click();
    EXPECT_EQ(window.DBEdit3->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(window.btnShow->text(), "Hide");
    window.btnRight->click();  // leaving the box stores the hash
    EXPECT_EQ(window.DBEdit3->text(), "");
    // Index 1 is attendant 2, as the list counts from 0. The stored text is checked with
    // verifyPassword because a hash cannot be compared with the typed word.
    EXPECT_TRUE(tables::password::verifyPassword(attendants.all()[1].password, "newpass"));
}

// The same attendant is reached in two ways: by browsing his rights are locked, by entering his
// number and confirming they open.
TEST_F(SetupWindows, TheOwnersRightsOpenOnlyWhenHeIsChosenByNumber)
{
    accounts::TfrmAttendant window(
        {settings, prompter, attendants, enrolment, {}, {}, tables::password::HashCost::testingOnly()});
    window.show();
    EXPECT_FALSE(window.GroupBox1->isEnabled());
    // The box already holds 1, so Enter asks for a number in use, and Yes opens that record.
    prompter.expectYesNo(ui::MessageKind::Information, "Number  1  is already used.\n\rWould you like to Edit this Record ?",
                         ui::Answer::Yes);
    QTest::keyClick(window.edAttNumber, Qt::Key_Return);
    EXPECT_TRUE(window.GroupBox1->isEnabled());
    // One step away and one back, which ends on attendant 1 without his number being entered.
    window.btnRight->click();
    window.btnLeft->click();
    EXPECT_FALSE(window.GroupBox1->isEnabled()) << "walking back onto him locks them again";
}

// Follows a tag from the read button to the stored record, with pump 2 named in the settings as
// the place to read it.
TEST_F(SetupWindows, TheAttendantWindowTakesATagReadAtTheEnrolmentPump)
{
    core::tillSettingsFile().write(settings::qempos::Debug::PumpNumTag, 2);
    std::vector<int> readAt;
    // The hook only records the pump number, so no real reader is needed; the test itself plays
    // the pump's answer below.
    accounts::TfrmAttendant window({settings, prompter, attendants, enrolment, {}, [&](int pump) { readAt.push_back(pump); },
                                    tables::password::HashCost::testingOnly()});
    window.show();
    window.btnRight->click();
    window.btnRead->click();
    EXPECT_EQ(readAt, std::vector<int>{2});
    EXPECT_EQ(window.lblTagReading->text(), "Reading tag on pump :  2");

    // The tag comes from the pump that was asked; the window takes it and drops the waiting label.
    enrolment.offer(2, "0A1B2C3D4E5F");
    EXPECT_EQ(window.DBEdit5->text(), "0A1B2C3D4E5F");
    EXPECT_FALSE(window.lblTagReading->isVisible());
    // Row 1 is attendant 2, and the tag is in the table without a further click.
    EXPECT_EQ(column("PermData", "Attend", field::Attend::TagNumber)[1], "0A1B2C3D4E5F");
}

}  // namespace
}  // namespace qem::till::setup::testing
