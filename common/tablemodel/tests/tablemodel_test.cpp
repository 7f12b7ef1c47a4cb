// The table model over a cursor or a query: what each cell and header shows, the values behind the
// rows, a cursor's order and filter kept, a reload that replaces the rows, and a column whose
// field the rows lack refused.

#include "common/tablemodel/tablemodel.h"

#include "common/tablemodel/tests/receiptrows.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/text/regionalsettings.h"
#include "tables/create.h"
#include "tables/fieldnames.h"

#include <gtest/gtest.h>

namespace qem::tablemodel::testing {
namespace {

namespace f = field::RepRec;

// Starts each test with three receipts in RepRec and a model that is still empty; the tests open
// their own cursors or queries and load them.
class TableModelTest : public ReceiptStation {
protected:
    TableModelTest()
    {
        // The invoices are out of order, so table order and index order can be told apart; one
        // total is blank and one negative to cover both money formats.
        addReceipts({{"1040", "MARY", "224.9"}, {"1041", "JOHN", ""}, {"1039", "ANNE", "-5"}});
    }

    // Every cell's text, row by row.
    static std::vector<QStringList> shown(const TableModel& model)
    {
        std::vector<QStringList> rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            // Goes through data() with its default display role, as a view would, rather than
            // calling text().
            for (int column = 0; column < model.columnCount(); ++column)
                cells << model.data(model.index(row, column)).toString();
            rows.push_back(cells);
        }
        return rows;
    }

    // Fixes the regional settings for the whole test, so the expected texts do not depend on what
    // was current before.
    text::ScopedRegionalSettings regional{text::RegionalSettings{}};
    TableModel model{receiptColumns()};
};

TEST_F(TableModelTest, ListsTheCursorsRowsThroughTheDeclaredColumns)
{
    db::Table repRec("TempData", "RepRec");
    repRec.open();
    model.load(repRec);

    // Rows come in the order they were added, not by invoice number; the blank total shows as R
    // 0.00.
    EXPECT_EQ(shown(model), (std::vector<QStringList>{{"1040", "MARY", "R 224.90"},
                                                      {"1041", "JOHN", "R 0.00"},
                                                      {"1039", "ANNE", "-R 5.00"}}));
    QStringList captions;
    for (int column = 0; column < model.columnCount(); ++column)
        captions << model.headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(captions, (QStringList{"Invoice", "Attendant", "Total"}));
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid()) << "no row numbers";

    EXPECT_EQ(model.data(model.index(0, 2), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(model.data(model.index(0, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_FALSE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));
    // With three rows, index() gives an invalid index for row 3, and data() answers that with an
    // empty QVariant.
    EXPECT_FALSE(model.data(model.index(3, 0)).isValid()) << "past the last row";
}

TEST_F(TableModelTest, TheValuesBehindARowAreFoundByColumnOrField)
{
    db::Table repRec("TempData", "RepRec");
    repRec.open();
    model.load(repRec);

    EXPECT_EQ(model.value(2, f::Invoice).asString(), "1039");
    // This is 224.9 in ten-thousandths, the stored value without symbol or rounding.
    EXPECT_EQ(model.value(0, f::Total).asMoney().units, 2249000);
    EXPECT_TRUE(model.value(1, 2).isNull()) << "a blank stays blank behind its 0";
    EXPECT_EQ(model.columnOf(f::Attendant), 1);
    // No declared column shows PayType, so the lookup by field answers -1 and value() turns that
    // into an exception.
    EXPECT_EQ(model.columnOf(f::PayType), -1);
    EXPECT_THROW(model.value(0, f::PayType), std::out_of_range);
    EXPECT_THROW(model.value(3, 0), std::out_of_range);
}

TEST_F(TableModelTest, KeepsTheCursorsOrderAndFilterAndAQuerysSelection)
{
    db::Table byInvoice("TempData", "RepRec");
    // The index orders the rows by invoice, so 1039 comes before 1040; 1041 is JOHN's and the
    // filter drops it.
    byInvoice.setIndexName("Inv");
    byInvoice.open();
    byInvoice.setFilter([](db::Dataset& row) { return row.fieldByName(f::Attendant).asString() != "JOHN"; });
    model.load(byInvoice);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.text(0, 0), "1039");
    EXPECT_EQ(model.text(1, 0), "1040");

    db::Query query("TempData", "select * from RepRec where Attendant = :who");
    query.setParam("who", "JOHN");
    query.open();
    model.load(query);
    ASSERT_EQ(model.rowCount(), 1) << "the rows loaded before are gone";
    EXPECT_EQ(model.text(0, 1), "JOHN");
}

TEST_F(TableModelTest, AnEmptyTableListsNoRowsUnderItsCaptions)
{
    // Creates RepRec anew in place of the one with three receipts, which leaves it empty.
    tables::createTable(tables::Folder::TempData, "RepRec");
    db::Table repRec("TempData", "RepRec");
    repRec.open();
    model.load(repRec);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Total");
}

TEST_F(TableModelTest, AColumnWhoseFieldTheRowsLackIsRefusedAndListsNothing)
{
    db::Table repRec("TempData", "RepRec");
    repRec.open();
    model.load(repRec);
    ASSERT_EQ(model.rowCount(), 3);

    // Invoice is found and Plunumber is not: one column that fits does not let the load through.
    TableModel wrong({{f::Invoice, "Invoice"}, {field::Stock::Plunumber, "Plunumber"}});
    EXPECT_THROW(wrong.load(repRec), db::NoSuchField);
    EXPECT_EQ(wrong.rowCount(), 0);

    // This selection lacks Attendant and Total, while the model still holds three rows from the
    // first load, so the failure has old rows to drop.
    db::Query onlyInvoices("TempData", "select Invoice from RepRec");
    onlyInvoices.open();
    EXPECT_THROW(model.load(onlyInvoices), db::NoSuchField);
    EXPECT_EQ(model.rowCount(), 0) << "no rows of the earlier load stay behind";
}

}  // namespace
}  // namespace qem::tablemodel::testing
