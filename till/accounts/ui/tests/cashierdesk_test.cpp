/*
 * Drives the cashier desk through whole log-in, log-out and quick-exit sequences, with real
 * dialogs answered by handlers. Each handler is armed before the desk call, because that call does
 * not return until its modal dialog closes. The tests then compare the session, the log-in rows
 * and the order of the callbacks.
 */
#include "till/accounts/ui/cashierdesk.h"

#include "testing/qtapp/whenmodal.h"
#include "till/accounts/tests/loginstation.h"
#include "till/accounts/ui/exitpass.h"
#include "till/accounts/ui/logindialogs.h"

#include <gtest/gtest.h>

namespace qem::till::accounts::testing {

using domain::staff::Right;

namespace {

using qem::testing::qtapp::whenModalShown;

// A resumed log-in has a read-only name, which stays as the dialog set it. In the log-out dialog
// the name can be overwritten without effect, because its check uses the password alone.
void logIn(CredentialsDialog& dialog, const char* user, const char* password)
{
    if (!dialog.userNameEdit()->isReadOnly())
        dialog.userNameEdit()->setText(user);
    dialog.passwordEdit()->setText(password);
    dialog.okButton()->click();
}

class CashierDeskTest : public LoginStation {
protected:
    // Thirteen lets a person use F8 and Sixteen the quick exit, so ANNA can log out but needs
    // BEN's password to close the till.
    CashierDeskTest()
    {
        addPerson("ANNA", "secret", true, {Right::Thirteen});
        addPerson("BEN", "beans", true, {Right::Thirteen, Right::Sixteen});
    }

    CashierSession session{true, true};
    CashierDesk desk{session, services};
    QWidget mainScreen;
};

TEST_F(CashierDeskTest, ActivationShowsTheLogInAndStartsPollingOnlyAfterIt)
{
    // Starts as true, so the later false also proves that the handler ran.
    bool pollingWhileAsked = true;
    whenModalShown<TPasswordDlg>([&](TPasswordDlg& dialog) {
        pollingWhileAsked = session.PollingEnabled;
        logIn(dialog, "ANNA", "secret");
    });
    bool switched = false;
    EXPECT_TRUE(desk.FormActivateLogin(&mainScreen, [&] { switched = true; }));
    EXPECT_FALSE(pollingWhileAsked);
    // A plain log-in leaves the callback unused; the restart test below expects one call.
    EXPECT_FALSE(switched);
    EXPECT_EQ(session.CashierName, "ANNA");
    EXPECT_EQ(loginRows(), (std::vector<LoginRow>{{"ANNA", kToday, kNow, "", "", true}}));

    // The activation after the dialog takes the new log-in over without asking again.
    EXPECT_TRUE(desk.FormActivateLogin(&mainScreen));
    EXPECT_FALSE(session.PasswordRequired);
}

TEST_F(CashierDeskTest, RestartPollsBeforeTheDialogAndResumesTheOpenRowWithItsCashiersPassword)
{
    addLoginRow({"BEN", kToday, "06:00:00 AM", "", "", true});
    QString shownName;
    int switchedBeforeTheDialog = 0;
    int switches = 0;
    whenModalShown<TPasswordDlg>([&](TPasswordDlg& dialog) {
        // Copies the count while the dialog is open, which separates a switch made before it from
        // one made after.
        switchedBeforeTheDialog = switches;
        shownName = dialog.userNameEdit()->text();
        // The name ANNA is dropped by logIn because the field is read-only; BEN's password
        // decides.
        logIn(dialog, "ANNA", "beans");
    });
    EXPECT_TRUE(desk.FormActivateLogin(&mainScreen, [&] { ++switches; }));
    EXPECT_EQ(switchedBeforeTheDialog, 1);
    EXPECT_EQ(shownName, "BEN");
    EXPECT_EQ(session.CashierName, "BEN");
    // Resuming continues the row from 06:00 and adds no second one.
    EXPECT_EQ(loginRows().size(), 1u);
}

TEST_F(CashierDeskTest, F8LogsTheCashierOutAndTheNextOneIn)
{
    desk.login().LoginCheck("ANNA", "secret");
    // Moves the clock on to 02:35:09 PM, so the log-out time differs from ANNA's log-in time.
    clock.advance(std::chrono::minutes(30));
    std::vector<std::string> shown;
    QString logoutCaption, loginCaption;
    whenModalShown<TPasswordDlg2>([&](TPasswordDlg2& logout) {
        logoutCaption = logout.windowTitle();
        // Armed inside the first handler, before the log-out is confirmed, so it is ready when the
        // next log-in opens.
        whenModalShown<TPasswordDlg>([&](TPasswordDlg& next) {
            loginCaption = next.windowTitle();
            logIn(next, "BEN", "beans");
        });
        logIn(logout, "", "secret");
    });
    desk.F8Click(&mainScreen, [&] { shown.push_back(session.CashierName); });

    EXPECT_EQ(logoutCaption, "Please logout Old User");
    EXPECT_EQ(loginCaption, "Please log in New User");
    // The callback runs twice: once with nobody on duty, once with BEN.
    EXPECT_EQ(shown, (std::vector<std::string>{"", "BEN"}));
    EXPECT_EQ(loginRows(), (std::vector<LoginRow>{{"ANNA", kToday, kNow, kToday, "02:35:09 PM", false},
                                                  {"BEN", kToday, "02:35:09 PM", "", "", true}}));
}

TEST_F(CashierDeskTest, F8WithoutItsRightShowsTheWarningOnly)
{
    addPerson("CLERK", "desk", true, {});
    desk.login().LoginCheck("CLERK", "desk");
    prompter.expectInformation(noRightsWarningText());
    bool refreshed = false;
    desk.F8Click(&mainScreen, [&] { refreshed = true; });
    EXPECT_FALSE(refreshed);
    EXPECT_EQ(session.CashierName, "CLERK");
}

TEST_F(CashierDeskTest, F11ClosesForTheQuickExitRightOrItsPassword)
{
    desk.login().LoginCheck("BEN", "beans");
    EXPECT_TRUE(desk.F11Click(&mainScreen));  // no dialog

    desk.login().LoginCheck("ANNA", "secret");
    QString caption;
    whenModalShown<TfrmExitPass>([&](TfrmExitPass& dialog) {
        caption = dialog.windowTitle();
        dialog.passwordEdit()->setText("secret");  // ANNA lacks the right herself
        dialog.okButton()->click();
    });
    EXPECT_FALSE(desk.F11Click(&mainScreen));
    EXPECT_EQ(caption, kNow);

    whenModalShown<TfrmExitPass>([&](TfrmExitPass& dialog) {
        // Capitals are accepted for the password stored as "beans".
        dialog.passwordEdit()->setText("BEANS");
        dialog.okButton()->click();
    });
    EXPECT_TRUE(desk.F11Click(&mainScreen));
}

}  // namespace
}  // namespace qem::till::accounts::testing
