// The pick list offscreen: rows read at each showing, the arrow keys, Enter, a double click and an
// Ok button choose the current cell; Escape and Cancel choose nothing; the incremental search and
// the lists' options.

#include "common/tablemodel/ui/picklist.h"

#include "common/tablemodel/tests/receiptrows.h"
#include "platform/db/table.h"
#include "tables/create.h"
#include "tables/fieldnames.h"
#include "testing/qtapp/whenmodal.h"

#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace qem::tablemodel::testing {
namespace {

// Puts three receipts in the table and gives the list a source that opens that table at each
// reading, so receipts added between showings turn up.
class PickListTest : public ReceiptStation {
protected:
    PickListTest() { addReceipts({{"1039", "ANNE", ""}, {"1040", "CAROL", ""}, {"1041", "COLIN", ""}}); }

    static void readReceipts(TableModel& rows)
    {
        db::Table repRec("TempData", "RepRec");
        repRec.open();
        rows.load(repRec);
        ++reads;
    }

    void showList()
    {
        list.show();
        list.activateWindow();
        // Focus and key handling depend on an active window. A failed ASSERT leaves only this
        // helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    }
    QModelIndex current() const { return list.grid()->currentIndex(); }
    void key(Qt::Key pressed) { QTest::keyClick(list.grid(), pressed); }

    // Static because readReceipts() has no fixture object to count in. The count carries over from
    // test to test, so a test that checks it sets it to zero first.
    static inline int reads = 0;
    PickList list{"Search Receipts", receiptColumns(), readReceipts};
};

TEST_F(PickListTest, ListsTheRowsWhenShownAndChoosesTheCurrentCellWithEnter)
{
    reads = 0;
    showList();
    EXPECT_EQ(list.windowTitle(), "Search Receipts");
    EXPECT_EQ(list.grid()->objectName(), "DBGrid1");
    EXPECT_EQ(list.grid()->model()->rowCount(), 3);
    EXPECT_EQ(list.grid()->model()->headerData(1, Qt::Horizontal).toString(), "Attendant");
    EXPECT_EQ(list.grid()->columnWidth(0), 60) << "the declared width";
    EXPECT_TRUE(list.grid()->hasFocus());
    EXPECT_EQ(current().row(), 0);

    // From row 0 the keys lead to rows 1, 2 and back to 1, then to column 1, so Enter takes
    // "CAROL" and not the invoice number.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    key(Qt::Key_Right);
    EXPECT_EQ(current().row(), 1);
    key(Qt::Key_Return);

    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(list.result(), QDialog::Accepted);
    EXPECT_EQ(list.chosenRow(), 1);
    EXPECT_EQ(list.chosenText(), "CAROL") << "the cell of the current column";
    // The rows stay loaded after the dialog closes, so the chosen row number still reaches the
    // other fields of the receipt.
    EXPECT_EQ(list.rows().value(*list.chosenRow(), field::RepRec::Invoice).asString(), "1040");
    EXPECT_EQ(reads, 1);
}

TEST_F(PickListTest, ADoubleClickAndTheOkButtonChooseTheCurrentRow)
{
    QPushButton* ok = list.addButton(QDialogButtonBox::Ok, "btnOk", "OK");
    EXPECT_EQ(ok->text(), "OK");
    showList();
    const QModelIndex third = list.rows().index(2, 0);
    const QPoint at = list.grid()->visualRect(third).center();
    // The single click makes the third row current first; choose() reads the grid's current cell
    // and gets no position from the double click.
    QTest::mouseClick(list.grid()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.grid()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(list.chosenText(), "1041");

    showList();
    EXPECT_FALSE(list.chosenRow()) << "each showing starts without a choice";
    EXPECT_EQ(current().row(), 0);
    // The new showing put the current cell back to row 0, column 0, hence "1039".
    ok->click();
    EXPECT_EQ(list.result(), QDialog::Accepted);
    EXPECT_EQ(list.chosenText(), "1039");
}

TEST_F(PickListTest, EscapeAndCancelCloseWithoutAChoice)
{
    QPushButton* cancel = list.addButton(QDialogButtonBox::Cancel, "btnCancel", "Cancel");
    // Both ways run on the same dialog, so the second pass also shows that it can be shown again
    // after a rejection.
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Escape" : "Cancel");
        showList();
        byEscape ? key(Qt::Key_Escape) : cancel->click();
        EXPECT_FALSE(list.isVisible());
        EXPECT_EQ(list.result(), QDialog::Rejected);
        EXPECT_FALSE(list.chosenText());
    }
}

TEST_F(PickListTest, PickRunsTheListModallyAndGivesTheChosenText)
{
    // Set up before pick(), which does not return until the list is closed. Down moves from row 0
    // to row 1, the receipt "1040".
    qem::testing::qtapp::whenModalShown<PickList>([](PickList& shown) {
        QTest::keyClick(shown.grid(), Qt::Key_Down);
        QTest::keyClick(shown.grid(), Qt::Key_Enter);
    });
    EXPECT_EQ(list.pick(), "1040");
    qem::testing::qtapp::whenModalShown<PickList>(
        [](PickList& shown) { QTest::keyClick(shown.grid(), Qt::Key_Escape); });
    // The "1040" of the first run must not come back: showing the list again has emptied the
    // chosen text.
    EXPECT_EQ(list.pick(), std::nullopt);
}

TEST_F(PickListTest, RowsAreReadAfreshAtEachShowingAndReload)
{
    list.startOnLastRow();
    showList();
    // Three receipts make row 2 the last; the fourth, added while the list is hidden, makes it row
    // 3.
    EXPECT_EQ(current().row(), 2);
    list.hide();
    addReceipts({{"1042", "DAVE", ""}});
    showList();
    EXPECT_EQ(list.rows().rowCount(), 4);
    EXPECT_EQ(current().row(), 3) << "the last row again";

    addReceipts({{"1043", "EVE", ""}});
    // The list is still visible here, so the fifth receipt appears through reload() alone, without
    // a new showing.
    list.reload();
    EXPECT_EQ(list.rows().rowCount(), 5);
}

TEST_F(PickListTest, TypedLettersSearchTheChosenColumnAndShowInTheCaption)
{
    list.searchOn(1);
    showList();
    key(Qt::Key_Right);
    // "C" is kept as "c" and stops at CAROL, row 1. With "co" CAROL is before the text, so COLIN,
    // row 2, is the first at or after it.
    QTest::keyClicks(list.grid(), "Co");
    EXPECT_EQ(list.windowTitle(), "co");
    EXPECT_EQ(current().row(), 2);
    EXPECT_EQ(current().column(), 1) << "the column stays where the cashier put it";
    // The search starts from the top row each time, so the shorter text "c" can move back up to
    // row 1.
    key(Qt::Key_Backspace);
    EXPECT_EQ(list.windowTitle(), "c");
    EXPECT_EQ(current().row(), 1);
    key(Qt::Key_Return);
    EXPECT_EQ(list.chosenText(), "CAROL");

    showList();
    // All three names are before "z", so nearestRow() falls back to the last row.
    QTest::keyClicks(list.grid(), "z");
    EXPECT_EQ(list.windowTitle(), "z") << "a new showing searches anew";
    EXPECT_EQ(current().row(), 2);
}

TEST_F(PickListTest, ASearchThatTakesBlanksShowsThem)
{
    list.searchOn(1, {.blanks = true});
    showList();
    // A blank sorts before "l", so "colin" is after "co l" and row 2 still matches.
    QTest::keyClicks(list.grid(), "co l");
    EXPECT_EQ(list.windowTitle(), "co l");
    EXPECT_EQ(current().row(), 2);
}

TEST_F(PickListTest, WithoutASearchLettersMoveNothingUnlessAnyKeyChooses)
{
    showList();
    // No search column is set, so the filter lets the letter through to the grid and the caption
    // stays as it was.
    QTest::keyClicks(list.grid(), "x");
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(list.windowTitle(), "Search Receipts");

    list.chooseOnAnyKey();
    // Down carries no text and so moves to row 1 instead of choosing; the "x" that follows chooses
    // "1040" there.
    key(Qt::Key_Down);
    EXPECT_TRUE(list.isVisible()) << "keys that type nothing still move";
    QTest::keyClicks(list.grid(), "x");
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(list.chosenText(), "1040");
}

TEST_F(PickListTest, AnEmptyListClosesWithoutAChoice)
{
    // Creating the table again leaves it without the three receipts of the fixture.
    tables::createTable(tables::Folder::TempData, "RepRec");
    showList();
    EXPECT_EQ(list.rows().rowCount(), 0);
    // Enter accepts even with no current cell, so only the missing row tells that nothing was
    // chosen.
    key(Qt::Key_Return);
    EXPECT_EQ(list.result(), QDialog::Accepted);
    EXPECT_FALSE(list.chosenRow());
}

}  // namespace
}  // namespace qem::tablemodel::testing
