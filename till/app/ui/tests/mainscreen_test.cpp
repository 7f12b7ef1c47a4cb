/*
 * Checks how the main screen is built from the till's settings, name and language file, and how it
 * behaves on activation, on its timers and at shutdown. Each test lays out a demo station, writes
 * what it needs to the settings file and then calls window(), which builds a fresh core and
 * screen. That order matters, because the settings under test shape the controls during
 * construction. The timer handlers are called directly over a manual clock, so no test waits for
 * real time.
 */
#include "till/app/ui/mainscreen.h"

#include "platform/clock/manualclock.h"
#include "testing/prompts/scriptedprompter.h"
#include "till/app/tests/recorders.h"
#include "till/app/tests/screenparts.h"
#include "till/app/tests/tillstation.h"
#include "till/core/tillsettingsfile.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace qem::till::app {
namespace {

class MainScreenWindow : public qem::testing::station::StationTest, protected testing::ScreenParts {
protected:
    // A fixed start of 14:07:09 on 5 March 2024 makes the date and time labels predictable.
    MainScreenWindow() : testing::ScreenParts(clock::makeLocalDateTime({2024, 3, 5, 14, 7, 9, 0}))
    {
        testing::layOutDemoStation(station);
    }

    // May be called repeatedly in one test; each call replaces the screen, and a reference from an
    // earlier call is then dangling.
    TMainScreen& window(ActivationLogin login = {})
    {
        window_.reset();  // before the core it uses
        core_ = std::make_unique<MainScreenCore>(
            settings, session, cashier, MainScreenServices{prompter, errorLog, appErrorLog, saleLog, clock, launcher, sounds});
        window_ = std::make_unique<TMainScreen>(*core_, settings, cashier, std::move(login));
        return *window_;
    }
    template <typename W>
    W* child(const char* name) const
    {
        return window_->findChild<W*>(name);
    }
    QString saleGridTitle(int column) const
    {
        return child<QTableView>("DBGrid1")->model()->headerData(column, Qt::Horizontal).toString();
    }
    // Afrikaans, each line of its main screen texts reading "Line <n>".
    void writeLanguageFile()
    {
        std::string file;
        for (int line = 1; line <= 58; ++line)
            file += "Line " + std::to_string(line) + "\r\n";
        station.writeFile("C:\\QemPos\\Language\\Afrikaans\\Mainscreen.Txt", file);
        core::tillSettingsFile().write(settings::qempos::Main::Language, "Afrikaans");
    }
    int count(const std::string& part) const
    {
        const std::string log = station.readFile("C:\\QemPos\\Error.Log");
        int found = 0;
        // Counts each place where the text occurs in the log, moving on one character after a
        // match.
        for (auto at = log.find(part); at != std::string::npos; at = log.find(part, at + 1))
            ++found;
        return found;
    }


private:
    std::unique_ptr<MainScreenCore> core_;
    std::unique_ptr<TMainScreen> window_;
};

TEST_F(MainScreenWindow, ConstructsWithItsAreasLabelsAndRunningTimers)
{
    auto& screen = window();

    for (const char* area : {"Panel1", "Panel2", "Panel3", "Panel4", "Panel49a"}) {
        ASSERT_NE(child<QWidget>(area), nullptr) << area;
        // isHidden() tells whether a widget was hidden explicitly; isVisible() would be false for
        // all of them, as the window itself is not shown here.
        EXPECT_FALSE(child<QWidget>(area)->isHidden()) << area;
    }
    EXPECT_EQ(child<QLabel>("lblChange")->text(), "R 0.00  ");
    EXPECT_EQ(child<QLabel>("lblShiftNumber")->text(), "1");
    EXPECT_EQ(child<QLabel>("lblDate")->text(), "2024/03/05");
    // 14:07:09 on the manual clock, in the twelve-hour format.
    EXPECT_EQ(child<QLabel>("lblTime")->text(), "02:07:09 PM");
    EXPECT_TRUE(child<QPlainTextEdit>("Memo1")->isHidden());
    EXPECT_TRUE(child<QLabel>("lblSmartCard")->isHidden());
    EXPECT_TRUE(screen.Timer2->isActive());
    EXPECT_EQ(screen.Timer2->interval(), 1000);
    EXPECT_TRUE(screen.tmr1->isActive());
    EXPECT_EQ(screen.tmr1->interval(), 10000);
}

TEST_F(MainScreenWindow, ClockTimerShowsTheTimeNow)
{
    auto& screen = window();
    clock.advance(std::chrono::hours(10));
    // Ten hours after 14:07:09 is 00:07:09 on the next day, so time and date both have to change.
    screen.Timer2Timer();
    EXPECT_EQ(child<QLabel>("lblTime")->text(), "12:07:09 AM");
    EXPECT_EQ(child<QLabel>("lblDate")->text(), "2024/03/06");
}

TEST_F(MainScreenWindow, SettingsShapeTheControls)
{
    auto file = core::tillSettingsFile();
    file.write(settings::qempos::Debug::Enable, true);
    file.write(settings::qempos::Added::SmartCards, true);
    file.write(settings::qempos::Main::Qty, false);
    // All three settings are written before the screen is built, and each one shows or hides one
    // control.
    window();
    EXPECT_FALSE(child<QPlainTextEdit>("Memo1")->isHidden());
    EXPECT_FALSE(child<QLabel>("lblSmartCard")->isHidden());
    EXPECT_TRUE(child<QTableView>("DBGrid1")->isColumnHidden(7));
}

TEST_F(MainScreenWindow, ShopTillsHideThePumpPanels)
{
    struct Case {
        const char* till;
        bool shopLayout;
    };
    for (const Case& c : {Case{"POS 4 - F", true}, Case{"FC  2 - B", false}}) {
        SCOPED_TRACE(c.till);
        // The name has to be set before window(), since the layout is chosen from it: "POS" gives
        // the shop layout here, "FC" the forecourt one.
        testing::setTillName(c.till);
        const auto& screen = window();
        // isVisibleTo() answers for the case that the window were shown, so the test need not show
        // it.
        EXPECT_EQ(child<QWidget>("Panel1")->isVisibleTo(&screen), !c.shopLayout);
        EXPECT_EQ(child<QWidget>("Panel2")->isVisibleTo(&screen), !c.shopLayout);
        // Compares two truths: the rectangle must match on the shop till and must differ on the
        // forecourt till.
        EXPECT_EQ(child<QWidget>("Panel3")->geometry() == QRect(1, 0, 798, 361), c.shopLayout);
        if (c.shopLayout) {
            EXPECT_EQ(child<QLineEdit>("PluCode")->geometry(), QRect(624, 292, 153, 32));
            EXPECT_EQ(child<QTableView>("DBGrid1")->columnWidth(1), 200);
        }
    }
}

TEST_F(MainScreenWindow, LanguageFileCaptionsTheNamedControls)
{
    writeLanguageFile();

    window();

    EXPECT_EQ(saleGridTitle(0), "Line 33");
    EXPECT_EQ(child<QLabel>("lblTextChange")->text(), "Line 44");
}

TEST_F(MainScreenWindow, AShopTillsSaleGridKeepsItsTitlesWhateverTheLanguageFile)
{
    writeLanguageFile();
    testing::setTillName("POS 4 - F");

    window();

    EXPECT_EQ(saleGridTitle(0), "Plu Number");
    EXPECT_EQ(saleGridTitle(4), "Vat Total");
    // The label does follow the file, which proves that it was read and that the grid titles were
    // kept in spite of it.
    EXPECT_EQ(child<QLabel>("lblTextChange")->text(), "Line 44");
}

TEST_F(MainScreenWindow, ActivationShowsTheLoggedInCashier)
{
    core::tillSettingsFile().write(settings::qempos::Main::Password, true);
    core::tillSettingsFile().write(settings::qempos::Version::Number, "20090623");
    // The log-in callback sets the cashier; FormActivate() runs it and then shows the name.
    auto& screen = window([this] {
        cashier.CashierName = "OWNER";
        cashier.PollingEnabled = true;
    });

    screen.FormActivate();

    EXPECT_EQ(child<QLabel>("Label8")->text(), "OWNER");
    // The last pair of arrows has nothing between them in this setup, hence the two spaces.
    EXPECT_EQ(screen.windowTitle().toStdString(),
              "QemPos Version -> 20090623 Demo Fuel Station Cashier -> OWNER Shift -> 1 ->  <- ");
}

TEST_F(MainScreenWindow, TheFirstShowActivatesTheScreenOnceThoughNoWindowManagerGivesItTheFocus)
{
    int activations = 0;
    auto& screen = window([&activations] { ++activations; });

    screen.show();
    // Lets the events queued by show() run; a second activation among them would raise the count
    // to 2.
    QCoreApplication::processEvents();

    EXPECT_EQ(activations, 1) << "the log-in is asked for at the start";
}

TEST_F(MainScreenWindow, CloseFlagClosesThroughTheShutdownOnce)
{
    auto& screen = window();
    screen.show();
    // With the flag not yet set, a tick has to leave the window open.
    screen.tmr1Timer();
    EXPECT_TRUE(screen.isVisible());

    core::tillSettingsFile().write(settings::qempos::Main::CloseProgram, true);
    screen.tmr1Timer();

    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(screen.tmr1->isActive());
    // The default passed is true, so a false result can come only from the file: the flag was
    // written back.
    EXPECT_FALSE(core::tillSettingsFile().read(settings::qempos::Main::CloseProgram, true));
    EXPECT_TRUE(session.StopPolling);
    screen.close();
    // The extra close() above must not run the shutdown again, so the log holds a single entry.
    EXPECT_EQ(count("Shutdown - Date :- "), 1);
}

}  // namespace
}  // namespace qem::till::app
