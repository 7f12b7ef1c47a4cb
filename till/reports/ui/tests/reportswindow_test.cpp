// The reports window offscreen: its list, its buttons and keys, and reports run from it through
// their dialogs to the printed bytes.

#include "till/reports/ui/reportswindow.h"

#include "tables/fieldnames.h"
#include "testing/qtapp/whenmodal.h"
#include "till/reports/shopreports.h"
#include "till/reports/tests/reportstation.h"
#include "till/reports/ui/salelogwindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace qem::till::reports::testing {
namespace {

// Holds a reports window over a station whose pay type table has one known row, so that the
// printed listing can be compared byte for byte.
class ReportsWindowTest : public ReportStationTest {
protected:
    ReportsWindowTest()
    {
        // The table is emptied first, so that the listing has only the row added here.
        clear("TempData", "PayType");
        add("TempData", "PayType",
            {{{field::PayType::Number, 1},
              {field::PayType::Description, "Cash"},
              {field::PayType::Amount, money("12.5")},
              {field::PayType::Drop, money("0")}}});
    }

    RangeDialogServices dialogServices{prompter, sounds, [] { return 1; }};
    // Member initialisers run before the constructor's body, so the window exists before PayType
    // is filled. That works because the report reads the table when it runs, not when the window
    // is built.
    TfrmReports window{services, dialogServices};
};

TEST_F(ReportsWindowTest, TheWindowListsTheReportsWithTheFirstSelected)
{
    window.show();
    EXPECT_EQ(window.windowTitle(), "Main Reports");
    ASSERT_EQ(window.ListBox1->count(), 18);
    // The blank at the end belongs to the caption and is compared too.
    EXPECT_EQ(window.ListBox1->item(16)->text(), "Print Old Receipt ");
    EXPECT_EQ(window.ListBox1->currentRow(), 0);
}

TEST_F(ReportsWindowTest, OkRunsPrintPayTypeAndClosesTheWindow)
{
    window.show();
    // Row 3 is the pay type listing. It is chosen after show, because showEvent goes back to row
    // 0.
    window.ListBox1->setCurrentRow(3);
    window.BitBtn2->click();

    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    ASSERT_EQ(spooler.jobs().size(), 1u);
    EXPECT_EQ(spooler.jobs()[0].printer, "ReportQueue");
    EXPECT_EQ(spooler.jobs()[0].title, "Stock Level");
    // The line ends are \n\r in that order, and amounts have two decimals: 12.5 prints as 12.50
    // and 0 as 0.00.
    EXPECT_EQ(spooler.jobs()[0].bytes, "  \n\rPAYTYPE LISTING FOR CURRENT SHIFT\n\r" + std::string(40, '-') +
                                           "\n\rNumber PayType       Amount         Drop\n\r" + std::string(40, '-') +
                                           "\n\r1    Cash            12.50          0.00\n\r\n");
}

TEST_F(ReportsWindowTest, EnterIsOkAndEscapeIsCancel)
{
    window.show();
    window.ListBox1->setCurrentRow(3);
    // The key goes to the list, which has the focus, so this shows that Enter reaches the default
    // button from there.
    QTest::keyClick(window.ListBox1, Qt::Key_Return);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(printedOn("ReportQueue").size(), 1u);

    // The same window is shown again. The count of printed jobs still includes the one from Enter,
    // so 1 after Escape means that nothing more was printed.
    window.show();
    QTest::keyClick(window.ListBox1, Qt::Key_Escape);
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(printedOn("ReportQueue").size(), 1u);
}

TEST_F(ReportsWindowTest, DoubleClickRunsTheReportAndLeavesTheWindowOpen)
{
    window.show();
    window.ListBox1->setCurrentRow(3);
    // Calls the handler directly, without a mouse event; the connection to the list's signal is
    // not covered here.
    window.ListBox1DblClick();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(printedOn("ReportQueue").size(), 1u);
}

TEST_F(ReportsWindowTest, WithNothingSelectedOkOnlyCloses)
{
    window.show();
    // Must follow show, which selects the first row. The handler and OK are then both tried, and
    // neither may print.
    window.ListBox1->clearSelection();
    window.ListBox1DblClick();
    window.BitBtn2->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(spooler.jobs().empty());
}

TEST_F(ReportsWindowTest, PrintAttendantsAsksItsRangeAndPrintsItWithMaskedTags)
{
    add("PermData", "Attend",
        {{{field::Attend::AttendantNo, 1.0},
          {field::Attend::AttendantName, "MANAGER"},
          {field::Attend::Status, true},
          {field::Attend::TagNumber, "000000000011"}}});
    window.show();
    window.ListBox1->setCurrentRow(4);
    // Set up before the report starts, because ListBox1DblClick does not return until the range
    // dialog has closed. The first Enter moves on to "To :", the second takes the range the dialog
    // started with.
    qem::testing::qtapp::whenModalShown<TfrmSelectAttendant>([](TfrmSelectAttendant& dialog) {
        QTest::keyClick(dialog.edFrom, Qt::Key_Return);
        QTest::keyClick(dialog.edTo, Qt::Key_Return);
    });
    window.ListBox1DblClick();

    ASSERT_EQ(printedOn("ReportQueue").size(), 1u);
    // Of the twelve characters in the tag only the last four, 0011, are printed; the first eight
    // become asterisks.
    EXPECT_NE(printedOn("ReportQueue")[0].find("1      MANAGER        True  ********0011\n\r"), std::string::npos);
}

TEST_F(ReportsWindowTest, ReadErrorLogShowsTheOpenShiftsSaleLogToReadOnly)
{
    station.writeFile("C:\\QemPos\\TempData\\Sale.Log", "08:15:32 AM  PUMP NU : 1 AMOUNT : 10.00\r\n");
    // The report asks for a shift number before it shows the log, so the prompter needs an answer
    // ready; 7 gets it past the prompt.
    prompter.expectInput({"Please Type Shift Number", "Please type the correct shift number.", ""}, "7");
    QString shown;
    bool readOnly = false;
    // The text is copied out inside the callback, as the log dialog is gone once it closes.
    // Without the reject the modal call would never return.
    qem::testing::qtapp::whenModalShown<TfrmSaleLog>([&](TfrmSaleLog& log) {
        shown = log.Memo1->toPlainText();
        readOnly = log.Memo1->isReadOnly();
        log.reject();
    });
    window.show();
    window.ListBox1->setCurrentRow(9);
    window.ListBox1DblClick();
    // Trimmed, because the file ends with a line break that is of no interest here.
    EXPECT_EQ(shown.trimmed().toStdString(), "08:15:32 AM  PUMP NU : 1 AMOUNT : 10.00");
    EXPECT_TRUE(readOnly);
}

TEST_F(ReportsWindowTest, TheMenuEntryShowsTheWindowModallyUntilItCloses)
{
    bool shown = false;
    qem::testing::qtapp::whenModalShown<TfrmReports>([&shown](TfrmReports& reports) {
        shown = true;
        // Closing the window lets showTillReports return; the flag set before it proves that the
        // window really came up.
        reports.BitBtn1->click();
    });
    showTillReports(services, dialogServices, nullptr);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(spooler.jobs().empty());
}

}  // namespace
}  // namespace qem::till::reports::testing
