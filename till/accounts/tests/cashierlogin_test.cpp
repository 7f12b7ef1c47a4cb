/*
 * Checks log-in, log-out, start-up, supervisor and exit-password handling against the `Attend` and
 * `Login` tables. The calls share one CashierSession, which holds the cashier's name and rights,
 * the polling switch and whether a password is still required. Order matters at start-up:
 * StartupLogin() decides whether to ask, LoginCheck() verifies the person and sees to the `Login`
 * row, and a further StartupLogin() takes the verified cashier over. Expected boxes are queued
 * first, then the call is made, then the outcome, the session and the rows are compared.
 */
#include "till/accounts/cashierlogin.h"

#include "platform/db/database.h"
#include "platform/ui/messagetext.h"
#include "till/accounts/tests/loginstation.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qem::till::accounts::testing {

using domain::staff::Right;
using domain::staff::RightFlags;
using domain::staff::kRightCount;

namespace {

using ui::Answer;
using ui::Buttons;
using ui::MessageKind;

// Log-in and log-out refusals share these two texts, so both must show the same words.
const std::string kNotOnFile = ui::joinLines({"User not on file !", "Please check attendant file !"});
const std::string kWrongPassword = ui::joinLines({"Your username or Password is wrong.", "Please try Again !"});

class CashierLoginTest : public LoginStation {
protected:
    CashierLoginTest()
    {
        // ANNA is an ordinary cashier with the quick exit right 16, BEN has a password with a
        // letter outside a to z, GONE is disabled but still holds rights, and SUPER holds 18 but
        // neither 1 nor 16. The tests below depend on these differences.
        addPerson("ANNA", "secret", true, {Right::One, Right::Five, Right::Thirteen, Right::Sixteen});
        addPerson("BEN", "pässwort", true, {Right::Two});
        addPerson("GONE", "secret", false, {Right::One, Right::Sixteen});
        addPerson("SUPER", "boss", true, {Right::Seven, Right::Twelve, Right::Eighteen});
    }

    // The box has only a Yes button, so the answer is fixed. Call this before the check that is to
    // fail.
    void expectWrongPassword() { prompter.expect({MessageKind::Confirmation, kWrongPassword, Buttons::Yes}, Answer::Yes); }

    // The first flag requires a log-in at start-up, the second enforces rights; some tests build
    // their own session with one or both off. It is declared before `login`, which works on it.
    CashierSession session{true, true};
    CashierLogin login{session, services};
};

TEST_F(CashierLoginTest, AcceptedLogInLoadsRightsRecordsTheRowAndStartsPolling)
{
    const CheckOutcome outcome = login.LoginCheck("ANNA", "secret");

    EXPECT_TRUE(outcome.accepted);
    EXPECT_EQ(session.CashierName, "ANNA");
    EXPECT_FALSE(session.CashierLoggedOut);
    EXPECT_TRUE(session.PollingEnabled);
    // Walks all the rights, so those ANNA does not hold are checked to be off as well as her four
    // to be on.
    for (int n = 1; n <= kRightCount; ++n) {
        const auto right = static_cast<Right>(n);
        const bool expected = right == Right::One || right == Right::Five || right == Right::Thirteen ||
                              right == Right::Sixteen;
        EXPECT_EQ(session.UserRights.has(right), expected) << "right " << n;
    }
    // An open row has empty out fields and LoggedIn true; the log-out fills them in later. The
    // clock stands at 14:05:09, written as 02:05:09 PM.
    EXPECT_EQ(loginRows(), (std::vector<LoginRow>{{"ANNA", kToday, kNow, "", "", true}}));
}

TEST_F(CashierLoginTest, PasswordCaseRuleFoldsOnlyLettersAToZ)
{
    struct Case {
        const char* user;
        const char* typed;
        bool accepted;
    };
    // "secret" matches in any mix of case. "PäSSWORT" matches "pässwort" because the ä is
    // unchanged, while Ä counts as another letter. A trailing space is part of the password and is
    // not trimmed.
    const Case cases[] = {
        {"ANNA", "SECRET", true},
        {"ANNA", "SeCrEt", true},
        {"BEN", "PäSSWORT", true},
        {"BEN", "PÄSSWORT", false},  // only a-z fold
        {"ANNA", "secret ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " / " + c.typed);
        if (!c.accepted)
            expectWrongPassword();
        EXPECT_EQ(login.LoginCheck(c.user, c.typed).accepted, c.accepted);
        // Checking the prompter inside the loop ties a box to its own case instead of leaving it
        // for the next one.
        prompter.verify();
    }
}

TEST_F(CashierLoginTest, RefusalsShowTheirBoxAndLeaveNoTrace)
{
    struct Case {
        const char* name;
        const char* user;
        const char* password;
        ui::Message box;
        CheckOutcome outcome;
    };
    // GONE gives the right password, so that refusal rests on the status alone. None of the cases
    // may log anyone in, which is why one session can serve them all and the same checks follow
    // each.
    const Case cases[] = {
        {"empty name", "", "secret", {MessageKind::Error, "Please Enter username !", Buttons::Ok},
         {false, Focus::UserName, false, false}},
        {"unknown cashier", "ZED", "secret", {MessageKind::Information, kNotOnFile, Buttons::Ok},
         {false, Focus::UserName, true, false}},
        {"name compares exactly", "anna", "secret", {MessageKind::Information, kNotOnFile, Buttons::Ok},
         {false, Focus::UserName, true, false}},
        {"wrong password", "ANNA", "secrets", {MessageKind::Confirmation, kWrongPassword, Buttons::Yes},
         {false, Focus::UserName, false, false}},
        {"disabled person", "GONE", "secret", {MessageKind::Information, noRightsWarningText(), Buttons::Ok},
         {false, Focus::UserName, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.expect(c.box, c.box.buttons == Buttons::Yes ? Answer::Yes : Answer::Ok);
        EXPECT_EQ(login.LoginCheck(c.user, c.password), c.outcome);
        prompter.verify();
        EXPECT_TRUE(session.CashierName.empty());
        EXPECT_FALSE(session.PollingEnabled);
        // Reading a disabled person's row still yields rights, as the AssignUserRights test shows
        // for GONE. After a refusal none of them may be left in the session.
        EXPECT_EQ(session.UserRights, RightFlags{});
        EXPECT_TRUE(loginRows().empty());
    }
}

TEST_F(CashierLoginTest, EveryLogInCheckTestsTheAttendantFileBeforeAndAfter)
{
    settings.CheckAttFile = false;  // these lines do not depend on it
    login.LoginCheck("ANNA", "secret");
    // Without this index the file test fails, but the row can still be read by name. The second
    // log-in is therefore refused for its password and not for the index.
    db::Database::fromAlias("PermData").deleteIndex("Attend", "TagNum");
    expectWrongPassword();
    login.LoginCheck("ANNA", "wrong");

    // The passed log-in writes four lines. The refused one writes six, because each failed test
    // adds a line naming the index; the test after the check runs for a refused log-in too.
    EXPECT_EQ(errorLogLines(), (std::vector<std::string>{
                                   "Test Att file Before LoginOk",
                                   "Test Att file Before LoginOk Passed",
                                   "Test Att file After LoginOk",
                                   "Test Att file After LoginOk Passed",
                                   "Test Att file Before LoginOk",
                                   "Error on TagNum index",
                                   "Test Att file Before LoginOk Failed",
                                   "Test Att file After LoginOk",
                                   "Error on TagNum index",
                                   "Test Att file After LoginOk Failed",
                               }));
}

TEST_F(CashierLoginTest, UnreadableAttendantTableEndsTheCheckWithoutMessage)
{
    // No box is queued: an unreadable table must not be reported as an unknown cashier, which
    // would show the not-on-file text.
    db::Database::fromAlias("PermData").deleteTable("Attend");
    EXPECT_EQ(login.LoginCheck("ANNA", "secret"), CheckOutcome{});
    EXPECT_FALSE(session.PollingEnabled);
}

TEST_F(CashierLoginTest, AssignUserRightsAnswersStatusAndKeepsRightsOfUnknownNames)
{
    Attendants attendants(settings, appErrorLog);
    RightFlags rights;
    // Nobody in the fixture holds right 19, so it marks whether the flags were touched: it
    // survives an unknown name and goes once a row is found.
    rights.set(Right::Nineteen, true);

    EXPECT_FALSE(attendants.AssignUserRights("NOBODY", rights));
    EXPECT_TRUE(rights.has(Right::Nineteen));

    // False here means disabled and not missing. The flags are filled from the row all the same,
    // so a caller cannot read false as "rights unchanged".
    EXPECT_FALSE(attendants.AssignUserRights("GONE", rights));
    EXPECT_TRUE(rights.has(Right::Sixteen));
    EXPECT_FALSE(rights.has(Right::Nineteen));

    // The flags are replaced and not merged: right 1, loaded from GONE's row just before, is off
    // again.
    EXPECT_TRUE(attendants.AssignUserRights("SUPER", rights));
    EXPECT_TRUE(rights.has(Right::Eighteen));
    EXPECT_FALSE(rights.has(Right::One));
}

TEST_F(CashierLoginTest, AssignUserRightsRecordsATableFailureInAppErrorLog)
{
    db::Database::fromAlias("PermData").deleteTable("Attend");
    RightFlags rights;
    EXPECT_FALSE(Attendants(settings, appErrorLog).AssignUserRights("ANNA", rights));
    // An unknown name also answers false, so the log entry is what tells a table failure apart.
    EXPECT_NE(station.readFile(log::AppErrorLog::TillPath).find("TMainScreen.AssignUserRights,tblAttendRights"),
              std::string::npos);
}

TEST_F(CashierLoginTest, GuardedFunctionsGrantThemselvesOnlyTheirOwnRightsWhenRightsAreOff)
{
    // These eight must really be held, even when rights are not enforced; the others then count as
    // held by anyone.
    const std::vector<Right> followRightsAlways{Right::Five,   Right::Seven,  Right::Eight,  Right::Nine,
                                                Right::Ten,    Right::Eleven, Right::Twelve, Right::Eighteen};
    for (const bool enforced : {true, false}) {
        CashierSession tillSession(enforced, enforced);
        tillSession.UserRights.set(Right::Seven, true);
        for (int n = 1; n <= kRightCount; ++n) {
            const auto right = static_cast<Right>(n);
            const bool always = std::ranges::find(followRightsAlways, right) != followRightsAlways.end();
            // With enforcement off, right 1 counts as held though it was never set, right 5 does
            // not, and right 7 does because it is set. With enforcement on, only 7 is held.
            const bool expected = right == Right::Seven || (!enforced && !always);
            EXPECT_EQ(tillSession.holdsRight(right), expected) << "right " << n << " enforced " << enforced;
        }
    }
}

TEST_F(CashierLoginTest, LogOutClosesTheCashiersOwnRow)
{
    // BEN's row is open too and stands first, so closing the first open row instead of the
    // cashier's own would show up.
    addLoginRow({"BEN", "2024/03/05", "06:00:00 AM", "", "", true});
    login.LoginCheck("ANNA", "secret");
    // Moves the time from 02:05:09 PM to 04:05:09 PM, the out time expected below.
    clock.advance(std::chrono::hours(2));

    // Only the password is passed; the name comes from the session. The case rule is the same as
    // at log-in.
    EXPECT_TRUE(login.LogoutCheck("SECRET").accepted);

    EXPECT_TRUE(session.CashierName.empty());
    EXPECT_TRUE(session.CashierLoggedOut);
    EXPECT_TRUE(session.PollingEnabled);  // polling stays on after a log-out
    EXPECT_EQ(loginRows(), (std::vector<LoginRow>{
                               {"BEN", "2024/03/05", "06:00:00 AM", "", "", true},
                               {"ANNA", kToday, kNow, kToday, "04:05:09 PM", false},
                           }));
}

TEST_F(CashierLoginTest, LogOutWithoutAnOpenRowStillLogsTheCashierOut)
{
    // Setting the name by hand leaves `Login` empty, so there is no row to close, and the log-out
    // must not write one.
    session.CashierName = "ANNA";
    EXPECT_TRUE(login.LogoutCheck("secret").accepted);
    EXPECT_TRUE(session.CashierLoggedOut);
    EXPECT_TRUE(session.CashierName.empty());
    EXPECT_TRUE(loginRows().empty());
}

TEST_F(CashierLoginTest, LogOutRefusalsKeepTheCashierOnDuty)
{
    struct Case {
        const char* name;
        const char* cashier;
        const char* password;
        ui::Message box;
        CheckOutcome outcome;
    };
    // The focus goes to the password in all three cases, even for the empty name, because the
    // password is the only thing LogoutCheck() takes.
    const Case cases[] = {
        {"nobody logged in", "", "secret", {MessageKind::Error, "Please Enter username !", Buttons::Ok},
         {false, Focus::Password, false, false}},
        {"cashier gone from the file", "ZED", "secret", {MessageKind::Information, kNotOnFile, Buttons::Ok},
         {false, Focus::Password, false, true}},
        {"wrong password", "ANNA", "nope", {MessageKind::Confirmation, kWrongPassword, Buttons::Yes},
         {false, Focus::Password, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set by hand, since ZED is not in `Attend` and could not have logged in. It stands for a
        // cashier whose row went away while on duty.
        session.CashierName = c.cashier;
        session.CashierLoggedOut = false;
        prompter.expect(c.box, c.box.buttons == Buttons::Yes ? Answer::Yes : Answer::Ok);
        EXPECT_EQ(login.LogoutCheck(c.password), c.outcome);
        prompter.verify();
        EXPECT_EQ(session.CashierName, c.cashier);
        EXPECT_FALSE(session.CashierLoggedOut);
    }
}

TEST_F(CashierLoginTest, NoPollingBeforeARequiredLogIn)
{
    // `Login` is empty and a password is required, so there is nobody to resume. Polling then
    // waits for an accepted log-in; a refused one does not start it.
    EXPECT_EQ(login.StartupLogin().step, StartupStep::AskLogin);
    EXPECT_FALSE(session.PollingEnabled);

    expectWrongPassword();
    login.LoginCheck("ANNA", "guess");
    EXPECT_FALSE(session.PollingEnabled);

    login.LoginCheck("ANNA", "secret");
    EXPECT_TRUE(session.PollingEnabled);
}

TEST_F(CashierLoginTest, WithoutPasswordSettingPollingStartsAtActivation)
{
    CashierSession open(false, false);
    // The same row makes the next test show a warning and empty the table. Here no box is queued,
    // so start-up has to pass the row over.
    addLoginRow({"GONE", kToday, kNow, "", "", true});
    CashierLogin openLogin(open, services);
    EXPECT_EQ(openLogin.StartupLogin().step, StartupStep::Done);
    EXPECT_TRUE(open.PollingEnabled);
    EXPECT_EQ(loginRows().size(), 1u);  // the open row is left alone
}

TEST_F(CashierLoginTest, StartupRowOfADisabledPersonEmptiesLoginAndAsksForALogIn)
{
    addLoginRow({"GONE", kToday, kNow, "", "", true});
    prompter.expectInformation(noRightsWarningText());

    EXPECT_EQ(login.StartupLogin().step, StartupStep::AskLogin);
    // The row is removed and not just closed, so the next start-up does not meet it again.
    EXPECT_TRUE(loginRows().empty());
    EXPECT_FALSE(session.PollingEnabled);
}

TEST_F(CashierLoginTest, RestartedTillPollsAtOnceAndAsksTheOpenRowsCashierForThePassword)
{
    // A closed row comes first and has to be skipped in favour of the open one.
    addLoginRow({"BEN", kToday, "06:00:00 AM", kToday, "07:00:00 AM", false});
    addLoginRow({"ANNA", kToday, "07:00:00 AM", "", "", true});

    const StartupDecision decision = login.StartupLogin();
    EXPECT_EQ(decision.step, StartupStep::AskResume);
    EXPECT_EQ(decision.cashier, "ANNA");
    // The pumps are served and their deliveries posted under the open log-in before the password.
    EXPECT_TRUE(session.PollingEnabled);
    EXPECT_EQ(session.CashierName, "ANNA");
    // ANNA holds 13 in `Attend`, but before the password only her name and the polling are taken
    // up, not her rights.
    EXPECT_FALSE(session.UserRights.has(Right::Thirteen));

    EXPECT_TRUE(login.LoginCheck("ANNA", "secret", LoginKind::Resume).accepted);
    EXPECT_TRUE(session.PollingEnabled);
    EXPECT_EQ(loginRows().size(), 2u);  // the open row carries on; no second row

    // The activation after the dialog takes the verified cashier over.
    EXPECT_EQ(login.StartupLogin().step, StartupStep::Done);
    EXPECT_FALSE(session.PasswordRequired);
    EXPECT_EQ(session.CashierName, "ANNA");
}

TEST_F(CashierLoginTest, LogInThroughTheDialogIsTakenOverAtTheNextActivation)
{
    login.LoginCheck("ANNA", "secret");
    // An accepted log-in leaves this flag set. StartupLogin() has to run once more after the
    // dialog to clear it, and it keeps the loaded rights and adds no second row.
    EXPECT_TRUE(session.PasswordRequired);

    EXPECT_EQ(login.StartupLogin().step, StartupStep::Done);
    EXPECT_FALSE(session.PasswordRequired);
    EXPECT_TRUE(session.UserRights.has(Right::Thirteen));
    EXPECT_EQ(loginRows().size(), 1u);
}

TEST_F(CashierLoginTest, TakeOverWithoutEnforcedRightsNeedsNoPassword)
{
    CashierSession relaxed(true, false);
    CashierLogin relaxedLogin(relaxed, services);
    // With rights enforced, an open row of ANNA's led to AskResume; here the row alone is enough
    // to put her on duty.
    addLoginRow({"ANNA", kToday, kNow, "", "", true});

    EXPECT_EQ(relaxedLogin.StartupLogin().step, StartupStep::Done);
    EXPECT_EQ(relaxed.CashierName, "ANNA");
    EXPECT_TRUE(relaxed.PollingEnabled);
    EXPECT_FALSE(relaxed.PasswordRequired);
}

TEST_F(CashierLoginTest, SupervisorCheckGrantsTheMenuOnlyWithRightEighteen)
{
    login.LoginCheck("ANNA", "secret");

    EXPECT_TRUE(login.SupervisorCheck("SUPER", "boss").accepted);
    EXPECT_TRUE(session.MenuAccessGranted);
    // ANNA does not hold 12, so it can only have come from SUPER.
    EXPECT_TRUE(session.UserRights.has(Right::Twelve));
    EXPECT_TRUE(session.UserRights.has(Right::One));  // outside 7 to 14 and 18: the cashier's own
}

TEST_F(CashierLoginTest, RefusedSupervisorStillReplacesTheCashiersMenuRights)
{
    // CLERK holds 8 but not 18, and SUPER holds 7 and 18 but not 8, so the flags checked below
    // tell whose rights are in the session.
    addPerson("CLERK", "desk", true, {Right::Eight});
    login.LoginCheck("SUPER", "boss");
    const std::string refusal = ui::joinLines({"Warning ! You do not have the necessary",
                                               "rights to enter this function ! Please Contact",
                                               "Your supervisor for information."});
    prompter.expectInformation(refusal);

    // The password is right; the missing right 18 causes the refusal. The menu rights have been
    // exchanged by then, so a caller cannot count on the cashier's former ones after a refused
    // check.
    EXPECT_EQ(login.SupervisorCheck("CLERK", "desk"), (CheckOutcome{false, Focus::UserName, true, false}));
    EXPECT_FALSE(session.MenuAccessGranted);
    EXPECT_TRUE(session.UserRights.has(Right::Eight));
    EXPECT_FALSE(session.UserRights.has(Right::Seven));
    EXPECT_FALSE(session.UserRights.has(Right::Eighteen));
}

TEST_F(CashierLoginTest, ExitPasswordMustBelongToAnActivePersonWithTheQuickExitRight)
{
    // No name is given, so the password is looked for among the people. GONE has the same one and
    // right 16 too, but is disabled; it is ANNA's row that lets it pass.
    EXPECT_TRUE(login.ExitPasswordAccepted("SECRET"));   // ANNA holds 16
    EXPECT_FALSE(login.ExitPasswordAccepted("boss"));    // SUPER lacks it
    EXPECT_FALSE(login.ExitPasswordAccepted(""));
    // The password accepted above is now refused: when `Attend` cannot be read, the answer is no.
    db::Database::fromAlias("PermData").deleteTable("Attend");
    EXPECT_FALSE(login.ExitPasswordAccepted("secret"));
}

}  // namespace
}  // namespace qem::till::accounts::testing
