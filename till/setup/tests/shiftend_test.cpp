/*
 * Presses F5 on a ShiftEnd whose screen and outside parts only note that they were called. Screen
 * and parts write to the same list, steps, so one comparison checks the order across both. The
 * flags archived, idle and rollsBack set how the parts answer, while the demo station's tables,
 * ini file and logs show what was really stored. A box has to be announced to the prompter before
 * the press that raises it.
 */
#include "till/setup/shiftend.h"

#include "platform/db/table.h"
#include "common/settings/qemposini.h"
#include "till/setup/tests/setupstation.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qem::till::setup::testing {
namespace {

using domain::staff::Right;
using Steps = std::vector<std::string>;

constexpr const char* Outstanding = "Please Ring off all outstanding Sales and \n\rthen do Another Shift Change ! ";
constexpr const char* NotIdle = "All Pumps Must be in Idle Status, \n\rPlease Put All Hoses Back In Pumps ! ";
constexpr const char* Question = "Do you wish to Do a Shift Change \n\ron shift Number 17 !";

class RecordingScreen final : public ShiftEndScreen {
public:
    explicit RecordingScreen(Steps& steps) : steps_(steps) {}
    void showShiftNumber(const std::string& text) override { steps_.push_back("label " + text); }
    void ShowNoRightsWarning() override { steps_.push_back("no rights"); }
    void focusCode() override { steps_.push_back("focus"); }
    void closeSaleTables() override { steps_.push_back("close tables"); }
    void reopenSale() override { steps_.push_back("reopen"); }
    void ShowTillClosed() override { steps_.push_back("pole closed"); }
    void OpenPole() override { steps_.push_back("pole open"); }
    void hideCashDropWarning() override { steps_.push_back("drop warning off"); }
    void ShowStatusCaption() override { steps_.push_back("caption"); }

private:
    Steps& steps_;
};

class ShiftEndTest : public SetupStation {
protected:
    ShiftEndTest()
    {
        // Both numbers start at 17, the shift named in Question and in the archive step.
        settings.CurrentShift = settings.ShiftCounter = 17;
        // Granted here so that a test about a missing right has to take it away.
        cashier.UserRights.set(Right::Five, true);
        // Known text lets the rollback test tell a kept trace from an emptied one.
        station.writeFile("C:\\QemPos\\TempData\\Sale.Log", "the shift's sales\r\n");
    }

    // The lambdas are matched to ShiftEndParts by position: archive check, pumps idle, gauge,
    // backup, close, log-in. They read the flags when called, so a test may change a flag between
    // presses. The idle check leaves no entry in steps.
    ShiftEndParts parts()
    {
        return {[this](int shift) {
                    steps.push_back("archive? " + std::to_string(shift));
                    return archived;
                },
                [this] { return idle; },
                [this] {
                    steps.push_back("gauge");
                    return true;
                },
                [this] { steps.push_back("backup"); },
                [this] {
                    steps.push_back("close shift " + std::to_string(settings.CurrentShift));
                    // The close returns nothing, so the shift number is the only sign of how it
                    // went: 17 becomes 18 on success and stays 17 on a rollback.
                    if (!rollsBack)
                        settings.CurrentShift = settings.ShiftCounter = settings.CurrentShift + 1;
                },
                [this] { steps.push_back("log-in"); }};
    }

    void pressF5(bool mainTill = true)
    {
        // Each press gets a new ShiftEnd; what lasts from one press to the next is in the fixture
        // and on the station.
        ShiftEnd end({settings, cashier, &pumps, mainTill, prompter, errorLog, attendantFile, clock}, parts(),
                     screen);
        end.F5Click();
    }

    static void addSaleLine() { addRow("TempData", "SaleTemp", {{field::SaleTemp::Description, db::Value::text("COLA 2L")}}); }

    accounts::CashierSession cashier{true, true};
    forecourt::PumpStates pumps{};
    core::settings::AttendantFile attendantFile{settings, errorLog};
    Steps steps;
    // Keeps a reference to steps, which is why steps is declared before it.
    RecordingScreen screen{steps};
    bool archived = false;
    bool idle = true;
    bool rollsBack = false;
};

TEST_F(ShiftEndTest, OutstandingSalesAndBusyPumpsEachRefuseTheChange)
{
    struct Case {
        const char* what;
        bool saleLine;
        bool pumpsIdle;
        std::vector<const char*> boxes;
    };
    // The last case shows that a sale line does not cut the checks short: the pumps are still
    // looked at, and both boxes come up in this order.
    const Case cases[] = {
        {"a sale being rung up", true, true, {Outstanding}},
        {"a pump delivering", false, false, {NotIdle}},
        {"both", true, false, {Outstanding, NotIdle}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SaleTemp outlives each turn of the loop, so the row from the first case would count as
        // an outstanding sale in the second unless removed.
        if (c.saleLine)
            addSaleLine();
        else
            db::Database::fromAlias("TempData").emptyTable("SaleTemp");
        idle = c.pumpsIdle;
        for (const char* box : c.boxes)
            prompter.expectError(box);
        steps.clear();
        pressF5();
        // A refused press still ends with reopen, caption and pole open, but reaches no gauge,
        // backup or close.
        EXPECT_EQ(steps, (Steps{"archive? 17", "reopen", "caption", "pole open"}));
        // Checked in each turn, so that a box that never came is reported under its own case.
        prompter.verify();
    }
}

TEST_F(ShiftEndTest, AStackedPumpSaleRefusesTheChangeToo)
{
    // No sale line is added here, so the Display row alone causes the refusal.
    addRow("DispData", "Display", {{field::Display::Pump, db::Value::integer(2)}});
    prompter.expectError(Outstanding);
    pressF5();
    EXPECT_EQ(settings.CurrentShift, 17);
}

TEST_F(ShiftEndTest, WithoutRightFiveNothingHappensEvenWithoutPasswords)
{
    // Switching enforcement off does not stand in for the right: F5 still refuses when the right
    // itself is missing.
    cashier.RightsEnforced = false;
    cashier.UserRights.set(Right::Five, false);
    addSaleLine();  // would refuse, but the right is asked first
    pressF5();
    EXPECT_EQ(steps, (Steps{"archive? 17", "no rights", "focus", "reopen", "caption", "pole open"}));
    EXPECT_FALSE(cashier.UserRights.has(Right::Five)) << "never granted";
}

TEST_F(ShiftEndTest, AShiftAlreadyFiledMovesTheNumberOnFirst)
{
    archived = true;
    cashier.UserRights.set(Right::Five, false);
    pressF5();
    // The archive is asked about 17 only, although the fake would say yes to 18 as well. The
    // number moves before the right is checked, so it stays at 18 even though the change goes no
    // further.
    EXPECT_EQ(steps, (Steps{"archive? 17", "label 18", "no rights", "focus", "reopen", "caption", "pole open"}));
    EXPECT_EQ(settings.ShiftCounter, 18);
    EXPECT_EQ(settings.CurrentShift, 18) << "the shift to close is the one not yet filed";
    EXPECT_EQ(settings::QemPosIniFile().text(settings::qempos::Main::ShiftNumber), "18");
}

TEST_F(ShiftEndTest, AConfirmedChangeRunsItsStepsInOrder)
{
    settings.ClockInEnabled = true;
    settings.UlmaqMode = true;
    settings.TankGaugeEnabled = true;
    // Marks left from the closing shift, which the change has to take off again.
    pumps[5].PumpTotesRead = true;
    pumps[5].HoseTotesRead[2] = true;
    {
        // The last row is the one changed, because the check below reads the end of the column
        // with back(). The block closes the table object before F5 works on the same table.
        db::Table attendants("PermData", "Attend");
        attendants.open();
        attendants.last();
        attendants.edit();
        attendants.fieldByName(field::Attend::LogNumber).setAsString("12");
        attendants.fieldByName(field::Attend::LogOk).setAsBoolean(true);
        attendants.post();
    }
    prompter.expectYesNo(ui::MessageKind::Warning, Question, ui::Answer::Yes);

    pressF5();

    // The gauge is read before the sale tables close, and the backup is made before the shift
    // does. The first reopen follows the log-in; the second belongs to the ending that refused
    // presses share.
    EXPECT_EQ(steps, (Steps{"archive? 17", "gauge", "pole closed", "close tables", "backup", "close shift 17",
                            "log-in", "reopen", "drop warning off", "reopen", "caption", "pole open"}));
    EXPECT_FALSE(pumps[5].PumpTotesRead);
    EXPECT_FALSE(pumps[5].HoseTotesRead[2]);
    EXPECT_EQ(column("PermData", "Attend", field::Attend::LogOk).back(), "False") << "clocked out";
    EXPECT_EQ(column("TempData", "AttLog", field::AttLog::Attendant), std::vector<std::string>{"End Of Shift"});
    EXPECT_EQ(column("TempData", "AttLog", field::AttLog::AttendNo), std::vector<std::string>{"999"});
    // The date comes from the fixture's clock, which stands at 5 March 2024.
    EXPECT_EQ(column("TempData", "AttLog", field::AttLog::DateOut), std::vector<std::string>{"2024/03/05"});
    const settings::QemPosIniFile tillFile;
    EXPECT_TRUE(tillFile.read(settings::qempos::Ulmaq::Export));
    EXPECT_EQ(tillFile.read(settings::qempos::Ulmaq::ShiftNu), "17") << "the shift just closed";
}

TEST_F(ShiftEndTest, ACloseThatRollsBackKeepsTheOpenShiftsSaleTraceAndRequestsNoExport)
{
    rollsBack = true;
    settings.UlmaqMode = true;
    prompter.expectYesNo(ui::MessageKind::Warning, Question, ui::Answer::Yes);
    pressF5();
    EXPECT_EQ(settings.CurrentShift, 17);
    EXPECT_EQ(station.readFile("C:\\QemPos\\TempData\\Sale.Log"), "the shift's sales\r\n")
        << "only a close that files the trace may empty it";
    // The export names the shift before the current one: 17 once the number has moved to 18. After
    // a rollback the number is still 17, so a request would name 16.
    EXPECT_FALSE(settings::QemPosIniFile().read(settings::qempos::Ulmaq::Export)) << "shift 16 is not sent again";
}

TEST_F(ShiftEndTest, OnlyTheMainForecourtTillBacksUpAndAnAnswerOfNoChangesNothing)
{
    prompter.expectYesNo(ui::MessageKind::Warning, Question, ui::Answer::Yes);
    // On a till that is not the main one the backup is skipped, yet the shift is closed all the
    // same.
    pressF5(false);
    EXPECT_EQ(std::ranges::count(steps, std::string("backup")), 0);
    EXPECT_EQ(std::ranges::count(steps, std::string("close shift 17")), 1);
    EXPECT_EQ(rowCount("TempData", "AttLog"), 0) << "clock-in is off";

    // The first press moved the shift on, so the archive check and the question now name 18.
    // Clearing the list leaves only the second press to compare.
    steps.clear();
    prompter.expectYesNo(ui::MessageKind::Warning, "Do you wish to Do a Shift Change \n\ron shift Number 18 !",
                         ui::Answer::No);
    pressF5();
    EXPECT_EQ(steps, (Steps{"archive? 18", "reopen", "caption", "pole open"}));
}

TEST_F(ShiftEndTest, TheAttendantFileIsTestedAroundEachStepWhenAsked)
{
    settings.CheckAttFile = true;
    prompter.expectYesNo(ui::MessageKind::Warning, Question, ui::Answer::Yes);
    pressF5();
    // Each of the five points logs one line before its test and one when it passes, ten in all.
    // Clock-in is not enabled here, and the two clock-out points are logged even so.
    EXPECT_EQ(errorLogLines(), (std::vector<std::string>{
                                   "Test Att file F5 click",
                                   "Test Att file F5 Passed",
                                   "Test Att file Before Clock out",
                                   "Test Att file Before Clock out Passed",
                                   "Test Att file After Clock out",
                                   "Test Att file After Clock out Passed",
                                   "Test Att file Before LogInAttendant Screen",
                                   "Test Att file Before LogInAttendant Screen Passed",
                                   "Test Att file After LogInAttendant Screen",
                                   "Test Att file After LogInAttendant Screen Passed",
                               }));
}

}  // namespace
}  // namespace qem::till::setup::testing
