/*
 * Exercises the log-in, supervisor, log-out and exit dialogs directly, without the cashier desk
 * around them. Typed keys and button clicks lead to the dialogs' checks, and the results are read
 * from the dialog, the session and the log-in rows. Messages that a failed check shows are
 * scripted on the prompter before the key or click that causes them.
 */
#include "till/accounts/ui/logindialogs.h"

#include "platform/ui/messagetext.h"
#include "till/accounts/tests/loginstation.h"
#include "till/accounts/ui/attendantsearch.h"
#include "till/accounts/ui/exitpass.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace qem::till::accounts::testing {

using domain::staff::Right;

namespace {

class LoginDialogsTest : public LoginStation {
protected:
    LoginDialogsTest()
    {
        // ANNA holds Sixteen, the quick-exit right, and BEN does not, which the exit dialog test
        // relies on.
        addPerson("ANNA", "secret", true, {Right::Thirteen, Right::Sixteen});
        addPerson("BEN", "beans", true, {Right::One});
    }

    static QString labelText(QWidget& dialog, const char* name)
    {
        return dialog.findChild<QLabel*>(name)->text();
    }

    CashierSession session{true, true};
    CashierLogin login{session, services};
    lang::Language english = lang::Language::fromSetting("English");
};

TEST_F(LoginDialogsTest, CaptionsComeFromLoginTxtLineByLine)
{
    struct Case {
        const char* name;
        const char* language;
        const char* file;  // nullptr: no caption file
        QString caption, userLabel, passwordLabel;
    };
    // A caption file replaces texts by line position, and lines it lacks keep the built-in text.
    // With the single line "Anmelden" the caption changes while both labels stay English.
    const Case cases[] = {
        {"built-in language reads no file", "English", "Anmelden\r\nName:\r\nKennwort:\r\n", "Password Dialog",
         "Enter User name:", "Enter password:"},
        {"full file", "Deutsch", "Anmelden\r\nName:\r\nKennwort:\r\n", "Anmelden", "Name:", "Kennwort:"},
        {"one line changes only the caption", "Deutsch", "Anmelden", "Anmelden", "Enter User name:",
         "Enter password:"},
        {"missing file keeps the built-in texts", "Afrikaans", nullptr, "Password Dialog", "Enter User name:",
         "Enter password:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The English case writes a file too, to show that it is ignored. The third case
        // overwrites the Deutsch file of the second.
        if (c.file)
            station.writeFile(std::string("C:\\QemPos\\Language\\") + c.language + "\\Login.Txt", c.file);
        TPasswordDlg dialog(login, lang::Language::fromSetting(c.language));
        EXPECT_EQ(dialog.windowTitle(), c.caption);
        EXPECT_EQ(labelText(dialog, "Label2"), c.userLabel);
        EXPECT_EQ(labelText(dialog, "Label1"), c.passwordLabel);
    }
}

TEST_F(LoginDialogsTest, EachDialogHasItsControlsAndButtons)
{
    session.CashierName = "ANNA";
    TPasswordDlg loginDialog(login, english);
    TPasswordDlg1 supervisor(login, english);
    TPasswordDlg2 logout(login, english);

    EXPECT_EQ(supervisor.windowTitle(), "Enter username and password to enter");
    // The list type is spelled out because the three pointers have different types and would not
    // deduce a common one.
    for (CredentialsDialog* dialog : std::initializer_list<CredentialsDialog*>{&loginDialog, &supervisor, &logout}) {
        EXPECT_EQ(dialog->findChild<QLineEdit*>("username"), dialog->userNameEdit());
        EXPECT_EQ(dialog->findChild<QLineEdit*>("Password2")->echoMode(), QLineEdit::Password);
        EXPECT_EQ(dialog->findChild<QPushButton*>("btnOK")->text(), "OK");
    }
    // OK is the single button, so there is no Cancel.
    EXPECT_EQ(loginDialog.findChildren<QPushButton*>().size(), 1);
    EXPECT_NE(supervisor.findChild<QPushButton*>("BitBtn2"), nullptr);
    EXPECT_NE(logout.findChild<QPushButton*>("BitBtn1"), nullptr);

    // The log-out names the cashier on duty, who cannot be changed.
    EXPECT_EQ(logout.userNameEdit()->text(), "ANNA");
    EXPECT_FALSE(logout.userNameEdit()->isEnabled());
}

TEST_F(LoginDialogsTest, LogInDialogEndsOnlyByALogIn)
{
    TPasswordDlg dialog(login, english);
    dialog.show();
    // Escape and close() both end in QDialog's reject(), which this dialog overrides to do
    // nothing; the close event is then ignored and the window stays.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());

    QTest::keyClicks(dialog.userNameEdit(), "ANNA");
    // Return here comes before any message is scripted, so it is not expected to check the log-in
    // yet.
    QTest::keyClick(dialog.userNameEdit(), Qt::Key_Return);
    prompter.expect({ui::MessageKind::Confirmation,
                     ui::joinLines({"Your username or Password is wrong.", "Please try Again !"}), ui::Buttons::Yes},
                    ui::Answer::Yes);
    QTest::keyClicks(dialog.passwordEdit(), "wrong");
    QTest::keyClick(dialog.passwordEdit(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    // A wrong password keeps the name, whereas an unknown name is emptied, as the next test shows.
    EXPECT_EQ(dialog.userNameEdit()->text(), "ANNA");

    // Replaces whatever the password field still holds; the capitals also show that case does not
    // matter.
    dialog.passwordEdit()->setText("SECRET");
    QTest::keyClick(dialog.passwordEdit(), Qt::Key_Enter);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(session.CashierName, "ANNA");
}

TEST_F(LoginDialogsTest, UnknownNameIsEmptiedForTheNextTry)
{
    TPasswordDlg dialog(login, english);
    dialog.userNameEdit()->setText("ZED");
    dialog.passwordEdit()->setText("secret");
    prompter.expectInformation(ui::joinLines({"User not on file !", "Please check attendant file !"}));
    dialog.okButton()->click();
    EXPECT_TRUE(dialog.userNameEdit()->text().isEmpty());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(LoginDialogsTest, QuestionMarkFillsTheNameFromTheAttendantSearch)
{
    TPasswordDlg dialog(login, english);
    // Any value other than the dialog's own 1 would do; it shows that the search sets the caller
    // anew.
    session.AttendantSearchCaller = 4;
    // The '?' key opens a modal search and blocks keyClick, so the answer is queued first and runs
    // inside the search's own event loop.
    QTimer::singleShot(0, [] {
        auto* search = qobject_cast<TfrmAttendantSearch*>(QApplication::activeModalWidget());
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->windowTitle(), "Search Attendant");
        // Row indexes start at 0, so row 1 is the second person, BEN.
        search->grid()->setCurrentIndex(search->grid()->model()->index(1, 0));
        search->findChild<QPushButton*>("btnOKAtt")->click();
    });
    QTest::keyClick(dialog.userNameEdit(), '?');

    EXPECT_EQ(dialog.userNameEdit()->text(), "BEN");
    EXPECT_EQ(session.AttendantSearchCaller, 1);
}

TEST_F(LoginDialogsTest, ResumedLogInAsksOnlyTheOpenRowsCashier)
{
    addLoginRow({"ANNA", kToday, kNow, "", "", true});
    TPasswordDlg dialog(login, english);
    dialog.resumeFor("ANNA");
    EXPECT_TRUE(dialog.userNameEdit()->isReadOnly());

    dialog.passwordEdit()->setText("secret");
    dialog.okButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The row added above is reused, so the count stays at 1.
    EXPECT_EQ(loginRows().size(), 1u);
}

TEST_F(LoginDialogsTest, LogOutDialogCancelKeepsTheCashier)
{
    // Must come before the dialog is built, since its constructor copies the cashier's name from
    // the session.
    login.LoginCheck("ANNA", "secret");
    TPasswordDlg2 dialog(login, english);
    dialog.findChild<QPushButton*>("BitBtn1")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(session.CashierName, "ANNA");
    EXPECT_TRUE(loginRows().front().LoggedIn);
}

TEST_F(LoginDialogsTest, ExitDialogClosesOnOkAndAllowsClosingOnlyForAQuickExitPassword)
{
    struct Case {
        const char* typed;
        bool allowed;
    };
    // A known password without the right, no password at all, and one with the right; the window
    // closes in all three cases.
    for (const Case c : {Case{"beans", false}, Case{"", false}, Case{"secret", true}}) {
        SCOPED_TRACE(c.typed);
        TfrmExitPass dialog(login);
        dialog.show();
        QTest::keyClicks(dialog.findChild<QLineEdit*>("edPassword"), c.typed);
        QTest::keyClick(dialog.passwordEdit(), Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.closeAllowed(), c.allowed);
    }
}

}  // namespace
}  // namespace qem::till::accounts::testing
