/*
 * Drives the combo pack window through its own widgets and checks both the boxes and the stored
 * rows. The first test opens the window from its menu entry. That call blocks while the window is
 * modal, so the steps sit in a callback registered beforehand. The second test builds the window
 * directly over packs made in advance. Prompts are scripted on the fixture's prompter, so each
 * expectation has to be queued before the click that raises it.
 */
#include "backoffice/stock/ui/combosentry.h"
#include "backoffice/stock/ui/comboswindow.h"

#include "backoffice/stock/combopacks.h"
#include "backoffice/stock/stockgroups.h"
#include "backoffice/stock/tests/stockstation.h"
#include "tables/create.h"
#include "tables/files.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/qtapp/comboitems.h"
#include "testing/qtapp/whenmodal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QtTest/QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace qem::backoffice::stock {
namespace {

using ::testing::ElementsAre;

// Both creations in the first test ask with this same request, first for the refused 33 and then
// for the accepted 500.
const ui::InputRequest kNewPackNumber{"New Combo Item", "Please enter a new PLU Code for this Combo pack.", ""};

// Warehouse 1 with a drink and two snacks, each group with its description.
class CombosWindowTest : public tests::StockStationTest {
protected:
    CombosWindowTest()
    {
        tables::CreateStockCom();
        // The group table has to exist before the two groups below are added.
        tables::createTable(tables::Folder::PermData, "StoGrp");
        // SNK goes in before CD, while the window is expected to list COLD DRINKS first, so the
        // list does not simply follow insertion.
        addStockGroup("SNK", "Snacks");
        addStockGroup("CD", "Cold drinks");
        // Number 33 doubles as the taken number that a new pack is refused.
        addItem(1, {33, "COKE 330ML", "CD", 10, tests::money("8.00"), 14});
        addItem(1, {101, "CHIPS", "SNK", 10, tests::money("8.00"), 14});
        addItem(1, {102, "NUTS", "SNK", 10, tests::money("8.00"), 14});
    }

    // The reference returned points into the list of entries, so that list has to outlive the
    // call. An action without an entry throws, which fails the test instead of opening something
    // else.
    static const core::MenuEntry& entryOf(core::Action action)
    {
        for (const core::MenuEntry& entry : core::MainWindowEntries())
            if (entry.action == action)
                return entry;
        throw std::out_of_range("no entry opens the action");
    }

    // Selecting first makes the keys replace the old text. No Return is sent, so a box that stores
    // on Return needs that key from the caller.
    static void type(QLineEdit& box, const char* text)
    {
        box.selectAll();
        QTest::keyClicks(&box, QString::fromLatin1(text));
    }

    testing::prompts::ScriptedPrompter prompter;
};

TEST_F(CombosWindowTest, ThePictureOpensTheScreenThatMakesAPackAndPricesASubItem)
{
    core::OpenerRegistry openers;
    RegisterComboEntries(openers, prompter, nullptr);
    // Set inside the callback, so the check after the run fails if the window never opened and
    // none of the steps ran.
    bool shown = false;
    testing::qtapp::whenModalShown<TFrmCombos>([&](TFrmCombos& window) {
        shown = true;
        EXPECT_EQ(window.windowTitle(), "Combo's");
        EXPECT_THAT(testing::qtapp::itemsOf(*window.cboGroups), ElementsAre("COLD DRINKS", "SNACKS"));
        EXPECT_EQ(window.DBGrid1->model()->rowCount(), 1) << "the first group's items";
        // Index 1 is SNACKS, whose items are CHIPS and NUTS.
        window.cboGroups->setCurrentIndex(1);
        ASSERT_EQ(window.DBGrid1->model()->rowCount(), 2);
        // No pack exists yet, so there is no number to work on; the box opens up once 500 is
        // created.
        EXPECT_FALSE(window.LabeledEdit12->isEnabled());

        // 33 belongs to COKE 330ML. The refusal ends this attempt, so the button is clicked again
        // for the next number.
        prompter.expectInput(kNewPackNumber, "33")
            .expectInformation("Plu number already used by another stock item,\n\rplease enter another number !");
        window.btnCreate->click();
        prompter.expectInput(kNewPackNumber, "500");
        window.btnCreate->click();
        EXPECT_TRUE(window.LabeledEdit12->isEnabled());
        EXPECT_EQ(window.LabeledEdit12->text(), "500");
        type(*window.LabeledEdit13, "PARTY PACK");
        // Return stores the description, which is then read back from the table rather than from
        // the box.
        QTest::keyClick(window.LabeledEdit13, Qt::Key_Return);
        EXPECT_EQ(findComboPack(500), (ComboPack{500, "PARTY PACK"}));

        // Everything up to the save now concerns sub item 3 of the pack.
        window.UpDown1->setValue(3);
        // Row 1 is NUTS; Up moves to row 0, CHIPS, and it is the item arrived at, 101, that gets
        // copied.
        window.DBGrid1->setCurrentIndex(window.DBGrid1->model()->index(1, 0));
        QTest::keyClick(window.DBGrid1, Qt::Key_Up);  // a key in the grid copies its item
        EXPECT_EQ(window.LabeledEdit1->text(), "101");
        // Back to NUTS. Setting the index is not a key press, so the double click is what copies
        // the item.
        window.DBGrid1->setCurrentIndex(window.DBGrid1->model()->index(1, 0));
        emit window.DBGrid1->doubleClicked(window.DBGrid1->currentIndex());
        EXPECT_EQ(window.LabeledEdit1->text(), "102");
        EXPECT_EQ(window.LabeledEdit2->text(), "NUTS");
        // The quantity offered is 1, although the item was added with 10.
        EXPECT_EQ(window.LabeledEdit4->text(), "1");
        EXPECT_EQ(window.LabeledEdit5->text(), "8.00");
        EXPECT_EQ(window.LabeledEdit9->text(), "14");
        // No Return follows, so the other boxes are worked out while typing. At 14% VAT, 11.40 /
        // 1.14 is 10.00 exclusive and 1.40 VAT; less the cost of 8.00 that leaves a margin of
        // 2.00, and 2.00 / 8.00 is a markup of 25%.
        type(*window.LabeledEdit11, "11.40");
        EXPECT_EQ(window.LabeledEdit10->text(), "1.40");
        EXPECT_EQ(window.LabeledEdit8->text(), "10.00");
        EXPECT_EQ(window.LabeledEdit7->text(), "2.00");
        EXPECT_EQ(window.LabeledEdit6->text(), "25.00");
        // The save goes to the position UpDown1 stands on, so sub item 3 is filled and sub item 1
        // stays blank.
        window.btnSave->click();
        const auto saved = comboSubItem(500, 3);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->plunumber, "102");
        EXPECT_EQ(saved->sellingIncl, "11.40");
        EXPECT_EQ(comboSubItem(500, 1), SubItemTexts{});

        // Moving to the blank position empties the boxes, and moving back shows NUTS again from
        // what was saved.
        window.UpDown1->setValue(1);
        EXPECT_EQ(window.LabeledEdit1->text(), "");
        window.UpDown1->setValue(3);
        EXPECT_EQ(window.LabeledEdit2->text(), "NUTS");
        window.btnClose->click();
    });
    // Returns only after the callback has closed the window.
    openers.run(entryOf(core::Action::Combos));
    EXPECT_TRUE(shown);
}

TEST_F(CombosWindowTest, DetailsShowInTheMemoAndDeleteAsksFirst)
{
    // The packs are made without the window, so it finds both when it opens. Only 500 gets a
    // description.
    ComboPackUpkeep(prompter).enterNumber("500");
    describeComboPack(500, "PARTY PACK");
    ComboPackUpkeep(prompter).enterNumber("600");
    TFrmCombos window(prompter);
    window.show();
    EXPECT_EQ(window.LabeledEdit12->text(), "500") << "the first pack";
    EXPECT_EQ(window.LabeledEdit13->text(), "PARTY PACK");
    EXPECT_TRUE(window.Memo1->isHidden());

    window.btnShowDetailsClick();
    EXPECT_FALSE(window.Memo1->isHidden());
    EXPECT_FALSE(window.btnCloseDetails->isHidden());
    // Only the beginning of the memo is compared, down to the line with the pack's number.
    EXPECT_THAT(window.Memo1->toPlainText().toStdString(),
                ::testing::StartsWith("******Main Combo Plu Detail*************************\n  PLU CODE          500\n"));
    window.btnCloseDetails->click();
    EXPECT_TRUE(window.Memo1->isHidden());
    EXPECT_TRUE(window.btnCloseDetails->isHidden());

    // No has to leave the pack in place; the second round answers Yes and removes it.
    prompter.expectYesNo(ui::MessageKind::Information, "Would you like to DELETE this Record ?", ui::Answer::No);
    window.btnDelete->click();
    EXPECT_TRUE(isComboPackNumber(500));
    prompter.expectYesNo(ui::MessageKind::Information, "Would you like to DELETE this Record ?", ui::Answer::Yes);
    window.btnDelete->click();
    EXPECT_FALSE(isComboPackNumber(500));
    EXPECT_EQ(window.LabeledEdit12->text(), "600") << "the next pack";
}

}  // namespace
}  // namespace qem::backoffice::stock
