/*
 * Tests the dialog that asks for a new item's number and the window that maintains one warehouse's
 * items. The window is opened once through its menu entry, behind the warehouse chooser, and
 * otherwise built directly on warehouse 2 with a small search function of the test's own. Typed
 * values are checked in the boxes that depend on them, and moves are checked in the boxes and the
 * grid together.
 */
#include "backoffice/stock/ui/newitemdialog.h"
#include "backoffice/stock/ui/stockitementries.h"
#include "backoffice/stock/ui/stockitemswindow.h"

#include "backoffice/core/menu.h"
#include "backoffice/stock/itemsearch.h"
#include "backoffice/stock/stockgroups.h"
#include "backoffice/stock/tests/stockstation.h"
#include "backoffice/stock/ui/choosewarehouse.h"
#include "backoffice/stock/warehouses.h"
#include "tables/create.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/qtapp/comboitems.h"
#include "testing/qtapp/whenmodal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qem::backoffice::stock {
namespace {

using ::testing::ElementsAre;
using testing::qtapp::whenModalShown;

TEST(NewItemDialogTest, OnlyOkGivesTheNumberAndTheTickShowsTheBarCodeHint)
{
    Tnewplu dialog;
    dialog.show();
    EXPECT_FALSE(dialog.Label2->isVisible());
    // A real mouse click needs the dialog on screen, hence the show() before it.
    QTest::mouseClick(dialog.CheckBox1, Qt::LeftButton);
    EXPECT_TRUE(dialog.Label2->isVisible());
    EXPECT_TRUE(dialog.Label3->isVisible());
    QTest::keyClicks(dialog.Edit1, QStringLiteral("600123"));

    QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    // The number has been typed by now, so this shows that Cancel gives no result whatever the
    // boxes hold.
    EXPECT_FALSE(dialog.result());

    // The same dialog is shown again and nothing is retyped: the number and the tick survive the
    // Cancel, and Ok returns both.
    dialog.show();
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    ASSERT_TRUE(dialog.result());
    EXPECT_EQ(dialog.result()->number, "600123");
    EXPECT_TRUE(dialog.result()->weighted);
}

// Warehouses MAIN and STORE, the groups DRINKS and SHOP, and an item of STORE with its
// movement table.
class StockItemsWindowTest : public tests::StockStationTest {
protected:
    // The order matters: the group table before its groups, and the warehouses before the items of
    // warehouse 2. MAIN becomes number 1 and STORE number 2.
    StockItemsWindowTest()
    {
        tables::createTable(tables::Folder::PermData, "StoGrp");
        addStockGroup("DRNK", "Drinks");
        addStockGroup("SHOP", "Shop");
        WarehouseMaintenance maintenance(folders, prompter);
        maintenance.insert("MAIN");
        maintenance.insert("STORE");
        // The cost of 80.00 at 14% VAT is the base for the figures in the price test.
        addItem(2, {100, "TEA BAGS 100", "DRNK", 6, tests::money("80.00"), 14});
        addItem(2, {200, "TAPE", "SHOP", 1, tests::money("1.00"), 14});
    }

    // FAIL() returns from the function it stands in, so this helper has to return void.
    void openStockEntry(const core::OpenerRegistry& openers)
    {
        for (const core::MenuEntry& entry : core::MainWindowEntries())
            if (entry.action == core::Action::AddEditStock) {
                openers.run(entry);
                return;
            }
        FAIL() << "no entry opens the stock items";
    }

    // Replaces the whole text and ends with Return, the key on which a box stores its field.
    static void type(QLineEdit* box, const char* text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
        QTest::keyClick(box, Qt::Key_Return);
    }

    testing::prompts::ScriptedPrompter prompter;
    core::BackOfficeSession session;
};

TEST_F(StockItemsWindowTest, TheEntryOpensTheChosenWarehousesItemsAndCancelOpensNothing)
{
    core::OpenerRegistry openers;
    RegisterStockItemEntries(openers, session, prompter, nullptr);

    // Only the chooser has a callback here, as Cancel must not lead on to the items window.
    whenModalShown<TfrmChooseWH>([](TfrmChooseWH& chooser) { chooser.btnCancel->click(); });
    openStockEntry(openers);
    EXPECT_EQ(session.ChosenWarehouse, 1);

    QString caption;
    std::vector<std::string> groups;
    whenModalShown<TfrmChooseWH>([&](TfrmChooseWH& chooser) {
        // Index 1 is STORE, the warehouse with number 2.
        chooser.cboGrp->setCurrentIndex(1);
        // Registered inside the chooser's callback, before its Ok, since that click opens the
        // items window and blocks.
        whenModalShown<TfrmAddSundries>([&](TfrmAddSundries& window) {
            // Copied out for the checks after the run, when the window no longer exists.
            caption = window.windowTitle();
            groups = testing::qtapp::itemsOf(*window.cboFilter);
            EXPECT_EQ(window.DBEdit4->text(), "TEA BAGS 100");
            // Enabled because the registered entry supplies a description search; without one the
            // button would be grey.
            EXPECT_TRUE(window.btnSearchDesc->isEnabled());
            window.btnClose->click();
        });
        chooser.btnOk->click();
    });
    openStockEntry(openers);
    EXPECT_EQ(caption, "Sundry Maintenance - STORE");
    EXPECT_EQ(session.ChosenWarehouse, 2);
    EXPECT_THAT(groups, ElementsAre("All", "DRNK", "SHOP"));
}

TEST_F(StockItemsWindowTest, EnterInAPriceBoxStoresWhatFollowsAndTheFilterAndSearchesMove)
{
    int searched = 0;
    // Counts its calls and moves one row on, enough to show that the window calls the search and
    // follows the row.
    TfrmAddSundries window(folders, 2, prompter, [&](tablemodel::WindowTable& items, QWidget*) {
        ++searched;
        items.next();
    });
    window.show();

    // 114.00 / 1.14 gives 100 exclusive and 14 VAT. Over the cost of 80 that is 20 more, and 20 /
    // 80 is a markup of 25%.
    type(window.DBEdit8, "114.00");
    EXPECT_EQ(window.DBEdit6->text(), "100");
    EXPECT_EQ(window.DBEdit13->text(), "14");
    EXPECT_EQ(window.DBEdit3->text(), "25");

    // Index 2 is SHOP, after "All" and DRNK, and holds only TAPE. Setting the index does not emit
    // activated, so the signal is sent by hand.
    window.cboFilter->setCurrentIndex(2);
    emit window.cboFilter->activated(2);
    EXPECT_EQ(window.DBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(window.DBEdit4->text(), "TAPE");

    // No item has number 150, so the search stops at the next higher one, 200. It also lifts the
    // filter, which brings both rows back.
    prompter.expectInput({"Enter String Search", "Enter the PLU Number to Search", ""}, "150");
    window.btnSearchPluClick();
    EXPECT_EQ(window.cboFilter->currentText(), "All");
    EXPECT_EQ(window.DBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(window.DBEdit1->text(), "200");

    // Steps back to item 100, so that the search function's single step forward ends on 200 again.
    window.btnPrior->click();
    window.btnSearchDescClick();
    EXPECT_EQ(searched, 1);
    EXPECT_EQ(window.DBEdit1->text(), "200");
    prompter.verify();
}

TEST_F(StockItemsWindowTest, TheScreenShowsTheItemTheDescriptionSearchStoppedOn)
{
    TfrmAddSundries window(folders, 2, prompter, [](tablemodel::WindowTable& items, QWidget*) {
        // The search moves the table itself to the first description from "TE" on, so the window
        // has to bring its boxes and grid into line afterwards.
        moveToNearestDescription(*items, "TE");
    });
    window.show();
    window.btnSearchDescClick();
    EXPECT_EQ(window.DBEdit1->text(), "100");
    EXPECT_EQ(window.DBEdit4->text(), "TEA BAGS 100");
    // By number, item 100 would be on row 0; row 1 shows that the grid was listed again in
    // description order.
    EXPECT_EQ(window.DBGrid1->currentIndex().row(), 1);  // TAPE, then TEA BAGS 100 by description
}

}  // namespace
}  // namespace qem::backoffice::stock
