/*
 * Opens the company window through its menu entry on a copy of the demo station and works it with
 * real key presses and clicks. The checks follow a value to the places it is stored: the settings
 * file, the company row and the drop denominations. All of this happens inside the callback of
 * whenModalShown, because triggering the entry blocks until the window is closed.
 */
#include "backoffice/app/ui/backofficeprogram.h"
#include "backoffice/app/ui/companywindow.h"
#include "backoffice/app/ui/dropsettingsgroup.h"
#include "backoffice/core/company.h"
#include "common/settings/mivobackini.h"
#include "testing/demo/demostationcopy.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/qtapp/whenmodal.h"
#include "testing/station/tempstation.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace qem::backoffice::app {
namespace {

using core::CompanyField;

const core::MenuEntry& menuEntryOf(core::Action action)
{
    // The place is compared too, since one action can stand both in the menu and among the
    // pictures.
    for (const core::MenuEntry& entry : core::MainWindowEntries())
        if (entry.place == core::Place::Menu && entry.action == action)
            return entry;
    throw std::out_of_range("no menu entry for the action");
}

void typeAndEnter(QLineEdit* edit, const char* text)
{
    edit->setFocus();
    // With the old text selected, the first typed key replaces it instead of adding to it.
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(text));
    QTest::keyClick(edit, Qt::Key_Return);
}

class CompanyWindowTest : public testing::station::StationTest {
protected:
    void SetUp() override { testing::demo::copyDemoStation(station.root(), "demo"); }

    core::BackOfficeSession session;
    testing::prompts::ScriptedPrompter prompter;
};

TEST_F(CompanyWindowTest, TheSetupEntryOpensTheWindowAndATypedNameReachesTheRowAndTheSettingsFile)
{
    BackOfficeProgram program(session, {prompter, {}, {}}, "20090622");
    QAction* entry = program.mainForm().menuItemOf(menuEntryOf(core::Action::CompanyInformation));
    ASSERT_TRUE(entry->isEnabled());

    bool shown = false;
    // This has to be set up before the trigger, which does not return while the window is open.
    testing::qtapp::whenModalShown<TfrmCompany>([&](TfrmCompany& window) {
        shown = true;
        window.activateWindow();
        // Qt gives a widget the keyboard focus only in the active window, and the focus checks
        // below depend on that.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_EQ(window.windowTitle(), "Company information");
        EXPECT_EQ(window.fieldEdit(CompanyField::Name)->text(), "Demo Fuel Station");
        EXPECT_EQ(window.entryEdit(core::CompanyEntry::StatementPage2)->text(), "25");
        EXPECT_FALSE(window.reconGroup()->isVisible());

        QLineEdit* name = window.fieldEdit(CompanyField::Name);
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Hilltop"));
        // The settings file follows the typing, so it already holds the new name while the row
        // still has the old one.
        EXPECT_EQ(settings::MivoBackIniFile().read(settings::mivoback::Main::Company), "Hilltop");
        EXPECT_EQ(core::readCompany().Name, "Demo Fuel Station");  // the row takes it at Enter
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_EQ(core::readCompany().Name, "Hilltop");
        // Enter stores the field and moves on to the next one; it does not close the window.
        EXPECT_TRUE(window.fieldEdit(CompanyField::SAdress1)->hasFocus());
        EXPECT_TRUE(window.isVisible());

        // The expected box is queued first, because the prompter has to answer while the Enter key
        // is still being handled. 13 is refused with it, then 4 is stored.
        prompter.expectError("The period must be a number from 0 to 12.");
        typeAndEnter(window.fieldEdit(CompanyField::Period), "13");
        typeAndEnter(window.fieldEdit(CompanyField::Period), "4");
        EXPECT_EQ(core::readCompany().Period, 4);

        window.reconButton()->click();
        EXPECT_TRUE(window.reconGroup()->isVisible());
        QTableWidget* notes = window.reconGroup()->notesGrid();
        EXPECT_EQ(notes->item(0, 1)->text(), "UnitType");
        EXPECT_EQ(notes->item(5, 0)->text(), "Type5");
        EXPECT_EQ(notes->item(5, 1)->text(), "200");
        // Row 0 of the grid holds the headings, so row 6 belongs to index 5 of the notes.
        notes->item(6, 1)->setText(QStringLiteral("500"));
        EXPECT_EQ(core::readDropDenominations().notes[5], "500");
        window.reconGroup()->cancelButton()->click();
        EXPECT_FALSE(window.reconGroup()->isVisible());

        window.closeButton()->click();
    });
    entry->trigger();

    // Without this check the test would pass even if the window never opened and none of the
    // checks above ran.
    EXPECT_TRUE(shown);
    prompter.verify();
}

}  // namespace
}  // namespace qem::backoffice::app
