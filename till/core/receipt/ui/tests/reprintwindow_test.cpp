/*
 * Drives the receipt list through its real buttons and grid and checks what OK and Cancel lead to.
 * The fixture stores receipts 1040 and 1041, each with a table row and a file, and collects voided
 * invoices in a vector instead of voiding anything. Tests use show rather than showModalFor, whose
 * exec would hold up the test until the dialog closed.
 */
#include "till/core/receipt/ui/reprintwindow.h"

#include "till/core/receipt/receiptwriter.h"
#include "till/core/receipt/tests/receiptexamples.h"
#include "till/core/receipt/tests/receiptrig.h"

#include "platform/db/database.h"
#include "testing/qtapp/cuttext.h"
#include "testing/station/tempstation.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qem::till::core::receipt {
namespace {

class ReprintWindowTest : public qem::testing::station::StationTest {
protected:
    // The window is built before this body runs, yet it lists these rows, because it reads them
    // when shown.
    ReprintWindowTest()
    {
        for (const char* invoice : {"1040", "1041"}) {
            rig.addReceiptRecord(invoice, "08:15:32 AM", text::Currency::fromDouble(179.98));
            sale::CompletedSale sale = testing::cashSale();
            sale.receipt.Invoice = invoice;
            writeSaleReceipt(sale, {}, testing::exampleSettings());
        }
    }

    void pressOk() { window.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }
    QString cellText(int row, int column) const { return window.grid()->model()->index(row, column).data().toString(); }

    // Declared first because the window takes references to its printer and prompter.
    testing::ReceiptRig rig;
    std::vector<std::string> voided;
    TfrmReprint window{rig.printer, [this](const std::string& invoice) { voided.push_back(invoice); }, rig.prompter};
};

TEST_F(ReprintWindowTest, ActivationListsTheShiftsReceiptsWithTheLastSelected)
{
    window.show();
    ASSERT_EQ(window.grid()->model()->rowCount(), 2);
    EXPECT_EQ(window.grid()->model()->headerData(2, Qt::Horizontal).toString(), "P");
    EXPECT_EQ(cellText(1, 0), "1041");
    EXPECT_EQ(cellText(1, 4), "R 179.98");
    EXPECT_EQ(window.grid()->currentIndex().row(), 1);

    // A receipt completed while the list was closed shows at the next activation.
    window.hide();
    rig.addReceiptRecord("1042");
    window.show();
    EXPECT_EQ(window.grid()->model()->rowCount(), 3);
}

TEST_F(ReprintWindowTest, TheListShowsEveryColumnWholeUnscrolled)
{
    // Long time and amount texts, so a column sized too narrow would cut them.
    rig.addReceiptRecord("1042", "11:59:59 PM", text::Currency::fromDouble(99999.99));
    window.show();
    EXPECT_EQ(qem::testing::qtapp::cutColumns(*window.grid()), QStringList{});
}

TEST_F(ReprintWindowTest, OkFromTheReprintKeyPrintsTheSelectedReceipt)
{
    window.AttendantSearchCaller = ReprintListCaller::Reprint;
    window.show();
    // Moves off the last row, where the list starts, so the title below proves that the selection
    // is used.
    window.grid()->selectRow(0);
    pressOk();

    EXPECT_FALSE(window.isVisible());
    ASSERT_FALSE(rig.spooler.jobs().empty());
    EXPECT_EQ(rig.spooler.jobs()[0].title, "Rec 1040");
    EXPECT_TRUE(rig.recordedAsPrinted("1040"));
    EXPECT_TRUE(voided.empty());
}

TEST_F(ReprintWindowTest, OkFromTheVoidKeyVoidsTheSelectedReceipt)
{
    window.AttendantSearchCaller = ReprintListCaller::Void;
    window.show();
    // No row is picked here, so OK acts on the starting row, the last one: 1041.
    pressOk();

    EXPECT_EQ(voided, std::vector<std::string>{"1041"});
    EXPECT_EQ(rig.spooler.openCount(), 0);
}

TEST_F(ReprintWindowTest, CancelOnlyCloses)
{
    window.show();
    window.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(rig.spooler.openCount(), 0);
    EXPECT_TRUE(voided.empty());
}

TEST_F(ReprintWindowTest, AMissingReceiptTableIsReportedAndTheListIsEmpty)
{
    db::Database::fromAlias("TempData").deleteTable("RepRec");
    // Reads the missing table directly to get the engine's own wording, which the window appends
    // to its message.
    std::string reason;
    try {
        tablemodel::TableModel rows(reprintColumns());
        listReprints(rows);
    } catch (const std::exception& error) {
        reason = error.what();
    }
    ASSERT_FALSE(reason.empty());
    rig.prompter.expectError("The shift's receipts cannot be read: " + reason);
    window.show();
    EXPECT_EQ(window.grid()->model()->rowCount(), 0);
    // With no rows OK finds no choice, so nothing is printed.
    pressOk();
    EXPECT_EQ(rig.spooler.openCount(), 0);
}

}  // namespace
}  // namespace qem::till::core::receipt
