/*
 * Opens the lock set-up of a feature by a right click on its picture and checks the effect on the
 * list file and the session. The window is modal, so rightClick() queues the work to be done
 * inside it before sending the click, and returns once the window has closed. Scripted answers
 * stand in for the password prompts.
 */
#include "backoffice/app/ui/backofficeprogram.h"
#include "backoffice/app/ui/mainform.h"
#include "backoffice/app/ui/setmasterpass.h"
#include "backoffice/core/protectedfeatures.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/station/tempstation.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace qem::backoffice::app {
namespace {

constexpr const char* kWrongMasterPassword = "Incorrect Password Please enter Master Password";
const ui::InputRequest kAsk{"Enter Master Password", "Master Password", "", true};

// The program's main window on a station whose list protects "fleetmend"; no master password is set.
class FeatureLockEntriesTest : public testing::station::StationTest {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(station.path("C:\\MivoBack"));
        station.writeFile(core::kProtectedFeaturesFile, "fleetmend\r\n");
        // Fills the session from the file just written; both the window's check box and
        // IsFeatureProtected depend on that list.
        core::LoadProtectedFeatures(session);
    }

    QToolButton* fixStatementPicture()
    {
        for (const core::MenuEntry& entry : core::MainWindowEntries())
            if (entry.place == core::Place::Picture && entry.caption == "Fix Statement")
                return program.mainForm().pictureOf(entry);
        // A changed caption stops the test here with its name rather than passing on a null
        // picture.
        throw std::out_of_range("Fix Statement");
    }

    // Right-clicks the picture; `inWindow` runs in the set-up window if one opens, and closes it.
    // True when one opened.
    bool rightClick(QToolButton* picture, const std::function<void(TSetmasterpass&)>& inWindow)
    {
        bool opened = false;
        // The timer is queued before the click because sendEvent does not return while the window
        // is open. It then fires inside the window's own event loop, where the window can be
        // found.
        QTimer::singleShot(0, &program.mainForm(), [&] {
            if (auto* window = program.mainForm().findChild<TSetmasterpass*>()) {
                opened = true;
                inWindow(*window);
                // Ends the modal loop, which lets sendEvent return to the test.
                window->CloseButton->click();
            }
        });
        // The event a right click makes, which a disabled picture would not take.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
        QApplication::sendEvent(picture, &click);
        // Stays false when the timer found no window.
        return opened;
    }

    core::BackOfficeSession session;
    testing::prompts::ScriptedPrompter prompter;
    BackOfficeProgram program{session, {prompter, {}, {}}, "20090622"};
};

TEST_F(FeatureLockEntriesTest, ARightClickOnTheFixStatementPictureSetsUpItsLock)
{
    const bool opened = rightClick(fixStatementPicture(), [&](TSetmasterpass& window) {
        EXPECT_EQ(window.windowTitle(), "Set Master Password Protection");
        EXPECT_TRUE(window.chk1->isChecked());
        EXPECT_TRUE(window.edt1->isReadOnly());
        EXPECT_EQ(window.edt1->echoMode(), QLineEdit::Password);
        EXPECT_EQ(window.edt1->text(), "");  // no master password set

        // Each click on the box asks for the master password, so the expected prompt and its
        // answer are queued before the click.
        prompter.expectInput(kAsk, "wrong").expectInformation(kWrongMasterPassword);
        window.chk1->click();
        // The click itself clears the box; finding it checked shows that a refused password puts
        // the mark back.
        EXPECT_TRUE(window.chk1->isChecked());
        prompter.expectInput(kAsk, "");
        window.chk1->click();
        EXPECT_FALSE(window.chk1->isChecked());
    });

    EXPECT_TRUE(opened);
    // Read after the window has closed, since the change is applied only then.
    EXPECT_EQ(station.readFile(core::kProtectedFeaturesFile), "");
    EXPECT_FALSE(core::IsFeatureProtected(session, "fleetmend"));
}

TEST_F(FeatureLockEntriesTest, ARightClickWithShiftHeldDoesNothing)
{
    QToolButton* picture = fixStatementPicture();
    QTest::keyPress(picture, Qt::Key_Shift, Qt::ShiftModifier);
    // Makes sure the platform reports Shift as held; otherwise the next check would not test the
    // Shift case.
    ASSERT_EQ(QGuiApplication::queryKeyboardModifiers(), Qt::ShiftModifier);

    EXPECT_FALSE(rightClick(picture, [](TSetmasterpass&) {}));
    // Released so that the held key does not carry over into a later test in the same process.
    QTest::keyRelease(picture, Qt::Key_Shift, Qt::NoModifier);
    EXPECT_EQ(station.readFile(core::kProtectedFeaturesFile), "fleetmend\r\n");
}

}  // namespace
}  // namespace qem::backoffice::app
