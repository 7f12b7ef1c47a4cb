/*
 * Tests the log-in window with a scripted check in place of the real one. A test puts the outcome
 * it wants into `next`, works the window by keys or buttons, and then looks at what was asked,
 * what the session says and where the focus went. The real check and its data are not involved.
 */
#include "backoffice/app/ui/passworddlg.h"

#include "testing/prompts/scriptedprompter.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qem::backoffice::app {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kWrongLogIn = "Your username or Password is wrong.\n\rPlease try Again !";
constexpr const char* kNoRights = "Warning ! You do not have the necessary\n\rrights to oprate this program ! Please "
                                  "Contact\n\rYour supervisor for information.";

class PasswordDlgTest : public ::testing::Test {
protected:
    PasswordDlgTest()
    {
        dialog.show();
        // hasFocus() is true only in the active window, so the window is activated before the
        // focus is set.
        QApplication::setActiveWindow(&dialog);
        dialog.userNameEdit()->setFocus();
    }

    // The check answers with `next` and records what it was asked.
    LoginCheck check()
    {
        // `next` is read when the check runs, so a test can change it after the dialog has been
        // built, even between two attempts.
        return [this](std::string_view user, std::string_view password) {
            asked.emplace_back(std::string(user) + "/" + std::string(password));
            return next;
        };
    }

    core::BackOfficeSession session;
    testing::prompts::ScriptedPrompter prompter;
    core::LoginOutcome next;
    std::vector<std::string> asked;
    TPasswordDlg dialog{session, prompter, check()};
};

TEST_F(PasswordDlgTest, AQuestionMarkInTheUserNameBecomesCharacterThirty)
{
    EXPECT_EQ(dialog.windowTitle(), "Password Dialog");
    EXPECT_EQ(dialog.passwordEdit()->echoMode(), QLineEdit::Password);
    QTest::keyClicks(dialog.userNameEdit(), "A?B");
    // Only the user name gets this replacement, at the place where the mark was typed; the
    // password below keeps its question mark.
    EXPECT_EQ(dialog.userNameEdit()->text(), QString("A") + QChar(30) + "B");
    QTest::keyClicks(dialog.passwordEdit(), "?");
    EXPECT_EQ(dialog.passwordEdit()->text(), "?");
}

TEST_F(PasswordDlgTest, EnterMovesFromTheUserNameToThePasswordAndThereRunsTheCheck)
{
    next = {true, "", false, false};
    QTest::keyClicks(dialog.userNameEdit(), "ANNA");
    QTest::keyClick(dialog.userNameEdit(), Qt::Key_Return);
    EXPECT_TRUE(dialog.passwordEdit()->hasFocus());
    // Enter in the user name only moves the focus, so no check has run yet.
    EXPECT_THAT(asked, IsEmpty());

    QTest::keyClicks(dialog.passwordEdit(), "secret");
    QTest::keyClick(dialog.passwordEdit(), Qt::Key_Return);
    EXPECT_THAT(asked, ElementsAre("ANNA/secret"));
    EXPECT_TRUE(session.BackOfficeLoggedIn);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(PasswordDlgTest, ARefusalShowsItsBoxAndGoesBackToTheUserName)
{
    dialog.userNameEdit()->setText("ANNA");
    dialog.passwordEdit()->setText("wrong");
    next = {false, kWrongLogIn, true, false};
    // This refusal uses a confirmation box whose only button is Yes, so the answer changes
    // nothing.
    prompter.expect({ui::MessageKind::Confirmation, kWrongLogIn, ui::Buttons::Yes}, ui::Answer::Yes);
    dialog.okButton()->click();
    prompter.verify();
    // The first refusal keeps the user name for another try, while the second, with the other flag
    // set, clears it.
    EXPECT_EQ(dialog.userNameEdit()->text(), "ANNA");
    EXPECT_TRUE(dialog.userNameEdit()->hasFocus());

    next = {false, kNoRights, false, true};
    prompter.expectInformation(kNoRights);
    dialog.okButton()->click();
    EXPECT_EQ(dialog.userNameEdit()->text(), "");
    EXPECT_FALSE(session.BackOfficeLoggedIn);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(PasswordDlgTest, CancelClosesWithoutACheckAndNobodyLoggedIn)
{
    // Starts as logged in, so the false below shows that Cancel itself clears the flag.
    session.BackOfficeLoggedIn = true;
    dialog.findChild<QPushButton*>("BitBtn1")->click();
    EXPECT_THAT(asked, IsEmpty());
    EXPECT_FALSE(session.BackOfficeLoggedIn);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace qem::backoffice::app
