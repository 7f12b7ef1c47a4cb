/*
 * Exercises the window that adds and edits stock groups and the dialog that chooses a group and a
 * warehouse, over tables in a temporary station. Edits are checked against the stored groups, so a
 * text that only reached the screen would not pass. The chooser is checked twice, in the
 * GroupChoice it returns and in the session it leaves behind. Modal windows are worked from
 * callbacks registered before the call that opens them, since that call blocks until they close.
 */
#include "backoffice/stock/ui/groupchooser.h"
#include "backoffice/stock/ui/groupswindow.h"
#include "backoffice/stock/ui/stockgroupentries.h"

#include "backoffice/core/tests/warehouserows.h"
#include "backoffice/stock/stockgroups.h"
#include "backoffice/stock/tests/grouprows.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/qtapp/comboitems.h"
#include "testing/qtapp/cuttext.h"
#include "testing/qtapp/whenmodal.h"
#include "testing/station/tempstation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest/QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace qem::backoffice::stock {
namespace {

using ::testing::ElementsAre;
using Group = StoredGroup;
using testing::qtapp::itemsOf;

class StockGroupWindowsTest : public testing::station::StationTest {
protected:
    // Runs before each test body, so tests can add groups at once; warehouses are added by the
    // tests that need them.
    void SetUp() override { createGroupTables(); }

    // The caption is compared whole, including the ampersand that marks its shortcut key. A
    // caption that is not found throws, with the caption as the message.
    static const core::MenuEntry& entryCaptioned(std::string_view caption)
    {
        for (const core::MenuEntry& entry : core::MainWindowEntries())
            if (entry.caption == caption)
                return entry;
        throw std::out_of_range(std::string(caption));
    }

    // Return confirms the box. The keys go in at the cursor without selecting first, so a box that
    // already holds text must be selected by the caller or it would keep the old text.
    static void type(QLineEdit& field, const char* text)
    {
        QTest::keyClicks(&field, QString::fromLatin1(text));
        QTest::keyClick(&field, Qt::Key_Return);
    }

    testing::prompts::ScriptedPrompter prompter;
};

TEST_F(StockGroupWindowsTest, TheGroupsEntryInsertsAGroupAndEditsOnlyADescription)
{
    addStockGroup("OIL", "Oils");
    core::OpenerRegistry openers;
    RegisterStockGroupEntries(openers, prompter, nullptr);
    bool shown = false;
    testing::qtapp::whenModalShown<TfrmAddEditgrp>([&](TfrmAddEditgrp& window) {
        shown = true;
        EXPECT_EQ(window.windowTitle(), "Add / Edit Groups");
        // The boxes stay locked until an insert or an edit is begun.
        EXPECT_FALSE(window.Panel1->isEnabled());
        // Added as "Oils" and shown as stored, in upper case.
        EXPECT_EQ(window.DBEdit2->text(), "OILS");  // the first group

        window.btnInsertClick();
        EXPECT_TRUE(window.DBEdit1->isEnabled());
        EXPECT_EQ(window.DBEdit1->text(), "");
        // Four characters fit, so "cdabx" becomes CDAB. Return stores the new group right away,
        // with an empty description that the next box fills in.
        type(*window.DBEdit1, "cdabx");  // upper case, a fifth character refused
        // Once stored, the code is locked and the focus goes to the description, the only part
        // still open.
        EXPECT_FALSE(window.DBEdit1->isEnabled());
        EXPECT_EQ(window.focusWidget(), window.DBEdit2);
        EXPECT_THAT(storedGroups(), ElementsAre(Group{"CDAB", ""}, Group{"OIL", "OILS"}));
        type(*window.DBEdit2, "cold drinks");
        EXPECT_THAT(storedGroups(), ElementsAre(Group{"CDAB", "COLD DRINKS"}, Group{"OIL", "OILS"}));

        // The groups stand in code order, so OIL is now on row 1 behind CDAB.
        window.DBGrid1->setCurrentIndex(window.DBGrid1->model()->index(1, 0));
        window.btnEditClick();
        EXPECT_FALSE(window.DBEdit1->isEnabled());
        EXPECT_EQ(window.DBEdit1->text(), "OIL");
        // The box still holds OILS; without selecting it the new text would be added to the old.
        window.DBEdit2->selectAll();
        type(*window.DBEdit2, "lubricants");
        EXPECT_THAT(storedGroups(), ElementsAre(Group{"CDAB", "COLD DRINKS"}, Group{"OIL", "LUBRICANTS"}));
        // Checked while the window is still open, as whether a text is cut depends on the sizes on
        // screen.
        EXPECT_TRUE(testing::qtapp::cutCaptions(window).isEmpty());
        EXPECT_TRUE(testing::qtapp::cutColumns(*window.DBGrid1).isEmpty());
        window.btnClose->click();
    });
    openers.run(entryCaptioned("Add / &Edit Groups"));
    EXPECT_TRUE(shown);
}

TEST_F(StockGroupWindowsTest, ATakenCodeIsRefusedAndCanBeTypedAgain)
{
    addStockGroup("OIL", "Oils");
    TfrmAddEditgrp window(prompter);
    window.show();
    window.btnInsertClick();
    // Has to be queued before the typing, because Return in the code box raises the error.
    prompter.expectError("Group code OIL is already in use. Please choose another code.");
    // Typed in lower case but stored in upper case, so it collides with the existing OIL. The box
    // stays open and no row is added.
    type(*window.DBEdit1, "oil");
    EXPECT_TRUE(window.DBEdit1->isEnabled());
    EXPECT_THAT(storedGroups(), ElementsAre(Group{"OIL", "OILS"}));

    type(*window.DBEdit1, "lub");  // the refused code is selected: typing replaces it
    EXPECT_THAT(storedGroups(), ElementsAre(Group{"LUB", ""}, Group{"OIL", "OILS"}));
}

// The two warehouses get numbers 1 and 2, so the choice of STORE must come back as 2.
TEST_F(StockGroupWindowsTest, OkOnTheChooserReturnsTheChoiceAndLeavesItInTheSession)
{
    core::addWarehouse(1, "SHOP");
    core::addWarehouse(2, "STORE");
    addStockGroup("SNK", "Snacks");
    addStockGroup("CD", "Cold drinks");
    core::BackOfficeSession session;
    testing::qtapp::whenModalShown<TfrmChooseGrp>([](TfrmChooseGrp& chooser) {
        EXPECT_EQ(chooser.windowTitle(), "Choose a group");
        EXPECT_THAT(itemsOf(*chooser.cboWH), ElementsAre("SHOP", "STORE"));
        EXPECT_THAT(itemsOf(*chooser.cboGrp), ElementsAre("All", "COLD DRINKS", "SNACKS"));
        EXPECT_EQ(chooser.cboWH->currentText(), "SHOP");
        // The first group is preselected, not "All". CD was added after SNK but leads by
        // description.
        EXPECT_EQ(chooser.cboGrp->currentText(), "COLD DRINKS");
        // As the PLU listing opens it: the orders shown, the quantity box hidden.
        EXPECT_TRUE(chooser.pnlstyle->isVisible());
        EXPECT_FALSE(chooser.rdqty->isVisible());
        EXPECT_TRUE(chooser.rdnum->isChecked());
        EXPECT_TRUE(testing::qtapp::cutCaptions(chooser).isEmpty());
        chooser.cboWH->setCurrentText("STORE");
        // The list shows descriptions; the choice has to carry the matching code, SNK, as well.
        chooser.cboGrp->setCurrentText("SNACKS");
        chooser.rdAlpha->setChecked(true);
        chooser.btnOk->click();
    });
    const GroupChoice choice = ChooseGroup(session, {.showOrder = true, .showPrintQuantity = false}, nullptr);
    EXPECT_TRUE(choice.confirmed);
    EXPECT_EQ(choice.groupText, "SNACKS");
    EXPECT_EQ(choice.groupCode, "SNK");
    EXPECT_EQ(choice.warehouseName, "STORE");
    EXPECT_EQ(choice.warehouseNumber, 2);
    EXPECT_EQ(choice.order, StockOrder::Alphabetical);
    // The quantity box was hidden and could not be changed, and the choice still reports true.
    EXPECT_TRUE(choice.printQuantity);
    // The session holds the same answer as the returned choice, for code that reads it from there.
    EXPECT_TRUE(session.ChooserConfirmed);
    EXPECT_EQ(session.ChosenGroup, "SNK");
    EXPECT_EQ(session.ChosenWarehouse, 2);
}

TEST_F(StockGroupWindowsTest, ClosingTheChooserWithoutOkConfirmsNothingAndSetsNothing)
{
    core::addWarehouse(1, "SHOP");
    core::addWarehouse(2, "STORE");
    core::BackOfficeSession session;
    // Set beforehand to values that differ from the chooser's, so that any overwriting would show.
    session.ChosenGroup = "OIL";
    session.ChosenWarehouse = 1;
    testing::qtapp::whenModalShown<TfrmChooseGrp>([](TfrmChooseGrp& chooser) {
        // No groups: only "All", and no group chosen yet.
        EXPECT_THAT(itemsOf(*chooser.cboGrp), ElementsAre("All"));
        EXPECT_EQ(chooser.cboGrp->currentText(), "");
        EXPECT_FALSE(chooser.pnlstyle->isVisible());
        EXPECT_TRUE(chooser.rdqty->isVisible());
        EXPECT_TRUE(chooser.rdqty->isChecked());
        // The warehouse is changed before Escape, which closes a QDialog as rejected; the change
        // must not reach the session.
        chooser.cboWH->setCurrentText("STORE");
        QTest::keyClick(&chooser, Qt::Key_Escape);
    });
    // With default options the order panel is hidden and the quantity box shown, the reverse of
    // the test above.
    const GroupChoice choice = ChooseGroup(session, {}, nullptr);
    EXPECT_FALSE(choice.confirmed);
    // The flag is the one thing that tells a cancelled chooser from a confirmed one, as group and
    // warehouse keep their earlier values.
    EXPECT_FALSE(session.ChooserConfirmed);
    EXPECT_EQ(session.ChosenGroup, "OIL");
    EXPECT_EQ(session.ChosenWarehouse, 1);
}

}  // namespace
}  // namespace qem::backoffice::stock
