// The stock searches on the screen: keys typed in TfrmSearchMain's grid and in Tfrmsearchplu's
// description, what each hands back, and "Print Labels" adding an item through the search.

#include "backoffice/stock/ui/itemsearchwindows.h"
#include "backoffice/stock/ui/printlabelsentry.h"

#include "backoffice/core/tests/warehouserows.h"
#include "backoffice/stock/labelqueue.h"
#include "backoffice/stock/tests/searchstation.h"
#include "backoffice/stock/ui/choosewarehouse.h"
#include "backoffice/stock/ui/labelswindow.h"
#include "domain/stock/stocksearch.h"
#include "tables/fieldnames.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/qtapp/whenmodal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace qem::backoffice::stock {
namespace {

using qem::testing::qtapp::whenModalShown;

// The tests lean on three of the station's items: 1001 TEA BAGS 100, 3001 Sunflower oil 750ml and
// 3002 TAPE.
class ItemSearchWindowsTest : public fixture::SearchStationTest {
protected:
    // Takes the row from the grid and the text from the window's rows, so it shows where the
    // search really left the grid.
    static QString currentDescription(TfrmSearchMain& search)
    {
        return search.rows().text(search.grid()->currentIndex().row(), domain::stock::StockDescriptionColumn);
    }

    // Reads the record the table stands on, which is how the tests see that a search has moved it.
    static std::string description(db::Table& stock) { return stock.fieldByName(field::Stock::Description).asString(); }

    const StockSearchScope scope{.stockTable = std::string(fixture::kStockTable)};
};

TEST_F(ItemSearchWindowsTest, KeysInTheMainSearchMoveToTheNearestDescriptionAndShowInTheCaption)
{
    TfrmSearchMain search(scope);
    search.show();
    EXPECT_EQ(search.windowTitle(), "Search Stock");

    // T alone would also fit TAPE, which sorts earlier; the following letters carry the search on
    // to TEA BAGS 100. The caption keeps the text in lower case.
    QTest::keyClicks(search.grid(), "Tea");
    EXPECT_EQ(currentDescription(search), "TEA BAGS 100") << "not TAPE";
    EXPECT_EQ(search.windowTitle(), "tea");
    // Neither key joins the text here, whereas the PLU search further down does keep a blank.
    QTest::keyClicks(search.grid(), "7 ");
    EXPECT_EQ(currentDescription(search), "TEA BAGS 100") << "a digit and a blank change nothing";
    EXPECT_EQ(search.windowTitle(), "tea");

    // Three letters are there to remove, so the fourth Backspace falls on an empty text and must
    // do no harm.
    for (int taken = 0; taken < 4; ++taken)
        QTest::keyClick(search.grid(), Qt::Key_Backspace);
    EXPECT_EQ(search.windowTitle(), "") << "Backspace on an empty text";
    // In number order 1001 comes first, which puts TEA BAGS 100 on row 0 instead of behind the
    // others.
    search.rbNumeric->setChecked(true);
    EXPECT_EQ(search.rows().text(0, 1), "TEA BAGS 100") << "by item number";
    // A letter typed in number order first switches back to description order. The item found is
    // stored in mixed case, so the match ignores case.
    QTest::keyClick(search.grid(), Qt::Key_S);
    EXPECT_TRUE(search.rbAlphabetic->isChecked()) << "the search positions in description order";
    EXPECT_EQ(search.windowTitle(), "s");
    EXPECT_EQ(currentDescription(search), "Sunflower oil 750ml");
}

TEST_F(ItemSearchWindowsTest, TheMainSearchHandsBackTheChosenItemNumberOrNothing)
{
    // Both rounds type the same keys and reach TAPE, so only the button decides between 3002 and
    // no value.
    for (const bool ok : {true, false}) {
        // Registered before chooseStockItem is called, because that call does not return until the
        // window closes.
        whenModalShown<TfrmSearchMain>([ok](TfrmSearchMain& search) {
            QTest::keyClicks(search.grid(), "ta");
            (ok ? search.btnOk : search.btnCancel)->click();
        });
        EXPECT_EQ(chooseStockItem(scope, nullptr), ok ? std::optional(3002.0) : std::nullopt);
    }
}

TEST_F(ItemSearchWindowsTest, ThePluSearchMovesItsOpenersTableAsTheDescriptionIsTyped)
{
    // The search gets this very table and moves it, so the test reads the result from `stock` and
    // not from the window.
    db::Table stock("PermData", fixture::kStockTable);
    stock.open();
    Tfrmsearchplu search({stock});
    search.show();
    EXPECT_EQ(search.windowTitle(), "Type Description Of Item");

    QTest::keyClick(search.Edit1, Qt::Key_Backspace);
    EXPECT_EQ(search.searchText(), "") << "Backspace on an empty text";
    QTest::keyClicks(search.Edit1, "TAPE");
    EXPECT_EQ(description(stock), "TAPE");
    // Leaves "t" of "tape". The keys "ea 1" then make it "tea " with the digit dropped, while the
    // edit still shows the capital T first typed.
    for (int taken = 0; taken < 3; ++taken)
        QTest::keyClick(search.Edit1, Qt::Key_Backspace);
    QTest::keyClicks(search.Edit1, "ea 1");
    EXPECT_EQ(search.searchText(), "tea ");
    EXPECT_EQ(search.Edit1->text(), "Tea 1") << "the edit shows every key; the text took the blank, not the digit";
    EXPECT_EQ(description(stock), "TEA BAGS 100");
}

TEST_F(ItemSearchWindowsTest, ThePluSearchHandsBackTheItemItsTableStandsOn)
{
    db::Table stock("PermData", fixture::kStockTable);
    stock.open();
    // "su" puts the table on Sunflower oil 750ml, item 3001.
    whenModalShown<Tfrmsearchplu>([](Tfrmsearchplu& search) {
        QTest::keyClicks(search.Edit1, "su");
        search.btnOk->click();
        // The number is taken from the record the table stands on, so clearing the text does not
        // lose the choice.
        EXPECT_EQ(search.searchText(), "") << "Ok clears the text";
    });
    EXPECT_EQ(searchItemByDescription(stock, nullptr), 3001);
}

TEST_F(ItemSearchWindowsTest, PrintLabelsAddsAnItemOfTheChosenWarehouseThroughTheSearch)
{
    // The warehouse rows below need this table.
    tables::createTable(tables::Folder::PermData, "StoWH");
    core::addWarehouse(1, "SHOP");
    core::addWarehouse(2, "STORE");  // its stock table is Stock1
    core::BackOfficeSession session;
    qem::testing::prompts::ScriptedPrompter prompter;
    core::OpenerRegistry openers;
    RegisterPrintLabels(openers, session, prompter, nullptr);

    // Copied out inside the callback, since the label window is gone by the time the run returns.
    std::string caption;
    // Three modal windows open one inside the other. Each inner callback is registered just before
    // the click that opens its window; registered later, it would come too late, because the click
    // blocks until that window closes.
    whenModalShown<TfrmChooseWH>([&](TfrmChooseWH& chooser) {
        chooser.cboGrp->setCurrentText("STORE");
        whenModalShown<TFrmlabels>([&](TFrmlabels& labels) {
            whenModalShown<TfrmSearchMain>([](TfrmSearchMain& search) {
                QTest::keyClicks(search.grid(), "tea");
                search.btnOk->click();
            });
            labels.btnAddItem->click();
            caption = labels.windowTitle().toStdString();
            labels.btnClose->click();
        });
        chooser.btnOk->click();
    });
    // Looks the entry up by its action. The result is dereferenced at once, so the list has to
    // contain that action.
    openers.run(*std::ranges::find(core::MainWindowEntries(), core::Action::PrintLabels, &core::MenuEntry::action));
    EXPECT_EQ(caption, "Number Of Labels To Print : 1");
    ASSERT_EQ(queuedLabels().size(), 1U);
    EXPECT_EQ(queuedLabels()[0].content.plunumber, 1001);
}

}  // namespace
}  // namespace qem::backoffice::stock
