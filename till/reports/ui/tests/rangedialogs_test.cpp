// The range dialogs offscreen: what their fields start with, browsing, and what OK, Enter and
// Cancel leave in the range.

#include "till/reports/ui/rangedialogs.h"

#include "common/settings/mivosndini.h"
#include "testing/qtapp/cuttext.h"
#include "tables/fieldnames.h"
#include "till/reports/tests/reportstation.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace qem::till::reports::testing {
namespace {

// Gives each test freshly filled account, stock and attendant tables to browse, and the services
// the dialogs take.
class RangeDialogsTest : public ReportStationTest {
protected:
    RangeDialogsTest()
    {
        // The gap between 13 and 20 shows that browsing goes from row to row and does not count up
        // by one.
        add("PermData", "DebtMast",
            {{{field::DebtMast::AccNum, 12.0}}, {{field::DebtMast::AccNum, 13.0}}, {{field::DebtMast::AccNum, 20.0}}});
        // The second product number has a fraction, so a dialog that cut numbers to whole ones
        // would fail the product test.
        add("PermData", "Stock", {{{field::Stock::Plunumber, 101.0}}, {{field::Stock::Plunumber, 104.5}}});
        add("PermData", "Attend",
            {{{field::Attend::AttendantNo, 1.0}, {field::Attend::AttendantName, "MANAGER"}},
             {{field::Attend::AttendantNo, 2.0}, {field::Attend::AttendantName, "JOHN"}}});
    }

    static void key(QLineEdit* field, Qt::Key key) { QTest::keyClick(field, key); }
    // A sounded error event leaves its mark in the DoError entry of the sound ini file, which is
    // what the tests can look at.
    static bool errorEventRaised() { return settings::MivoSndIniFile().read(settings::mivosnd::Main::DoError); }

    // The active period is fixed at 12, the upper end, so a single step up already shows the wrap
    // to 1.
    RangeDialogServices dialogServices{prompter, sounds, [] { return 12; }};
};

TEST_F(RangeDialogsTest, TheAccountDialogStartsOnTheFirstAccountAndTheActivePeriod)
{
    TfrmSelectDebtors dialog(range, dialogServices);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Select Debtors for printing");
    EXPECT_EQ(dialog.edFrom->text(), "12");
    EXPECT_EQ(dialog.edTo->text(), "12");
    EXPECT_EQ(dialog.edPeriod->value(), 12);
    // The period goes round from 12 to 1 and back.
    dialog.edPeriod->stepUp();
    EXPECT_EQ(dialog.edPeriod->value(), 1);
    dialog.edPeriod->stepDown();
    EXPECT_EQ(dialog.edPeriod->value(), 12);
}

TEST_F(RangeDialogsTest, UpShowsTheNextAccountDownThePreviousAndTheEndsAreTold)
{
    TfrmSelectDebtors dialog(range, dialogServices);
    dialog.show();
    // "To :" starts on 12, so two Ups lead over 13 to the last row, 20.
    key(dialog.edTo, Qt::Key_Up);
    key(dialog.edTo, Qt::Key_Up);
    EXPECT_EQ(dialog.edTo->text(), "20");
    // The number is selected after each step, so typing replaces it instead of adding to it.
    EXPECT_EQ(dialog.edTo->selectedText(), "20");
    // The expected message is set before the key that causes it, because the dialog tells it while
    // the key is being handled.
    prompter.expectInformation("This is the END of this file ! ");
    key(dialog.edTo, Qt::Key_Up);
    EXPECT_EQ(dialog.edTo->text(), "20");
    // Both fields walk the same browser. The Ups in "To :" left it on 20, so the first Down in
    // "From :" shows 13 although that field still read 12; the second Down shows 12 and the third
    // meets the start.
    key(dialog.edFrom, Qt::Key_Down);
    EXPECT_EQ(dialog.edFrom->text(), "13");
    key(dialog.edFrom, Qt::Key_Down);
    prompter.expectInformation("This is the START of this file ! ");
    key(dialog.edFrom, Qt::Key_Down);
    EXPECT_EQ(dialog.edFrom->text(), "12");
    // Browsing commits nothing.
    EXPECT_FALSE(range.RangeChosen);
}

TEST_F(RangeDialogsTest, OkTakesWhatTheFieldsShowWithoutEnter)
{
    // These starting values differ from the ones expected below, so 12, 20 and 3 can only have
    // come from the dialog's fields.
    range = {5, 5, 1, false};
    TfrmSelectDebtors dialog(range, dialogServices);
    dialog.show();
    // setText sends no key, so Enter's check never runs and OK has to read and check the text
    // itself.
    dialog.edTo->setText("20");
    dialog.edPeriod->setValue(3);
    dialog.BitBtn2->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(range.RangeFrom, 12);
    EXPECT_EQ(range.RangeTo, 20);
    EXPECT_EQ(range.RangePeriod, 3);
    EXPECT_TRUE(range.RangeChosen);
}

TEST_F(RangeDialogsTest, ATextThatIsNoNumberIsRefusedAndTheDialogStaysOpen)
{
    TfrmSelectDebtors dialog(range, dialogServices);
    dialog.show();
    dialog.edTo->setText("12a");
    // Account numbers are whole numbers, so the message speaks of an integer.
    prompter.expectError("'12a' is not a valid integer value");
    dialog.BitBtn2->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(range.RangeChosen);

    // "To :" still holds "12a", yet only "2x" is told: Enter checks just the field it is pressed
    // in, while OK reads both.
    prompter.expectError("'2x' is not a valid integer value");
    dialog.edFrom->setText("2x");
    key(dialog.edFrom, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(RangeDialogsTest, CancelEscapeAndTheTitleBarTakeNothing)
{
    for (const auto& close : std::vector<std::function<void(TRangeDialog&)>>{
             [](TRangeDialog& d) { d.BitBtn1->click(); }, [](TRangeDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
             [](TRangeDialog& d) { d.close(); }}) {
        // Set to true beforehand, so that finding false afterwards proves that the dialog clears
        // the flag and does not merely leave it alone.
        range.RangeChosen = true;
        // Each way of closing gets a new dialog over the same range.
        TfrmSelectSundries dialog(range, dialogServices, "Stock");
        dialog.show();
        close(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(range.RangeChosen);
    }
}

TEST_F(RangeDialogsTest, TheProductDialogSoundsTheErrorEventAtItsEnds)
{
    TfrmSelectSundries dialog(range, dialogServices, "Stock");
    dialog.show();
    EXPECT_EQ(dialog.edFrom->text(), "101");
    key(dialog.edTo, Qt::Key_Up);
    EXPECT_EQ(dialog.edTo->text(), "104.5");
    EXPECT_FALSE(errorEventRaised());
    // The first Up went from 101 to 104.5, the last row. This one finds no further row, sounds the
    // event and leaves the field as it is, which the RangeTo of 104.5 below confirms.
    key(dialog.edTo, Qt::Key_Up);
    EXPECT_TRUE(errorEventRaised());
    dialog.BitBtn2->click();
    EXPECT_EQ(range.RangeFrom, 101);
    EXPECT_EQ(range.RangeTo, 104.5);
}

TEST_F(RangeDialogsTest, TheAttendantDialogHasNoOkAndEnterInToTakesTheRange)
{
    TfrmSelectAttendant dialog(range, dialogServices);
    dialog.show();
    // Code that handles the dialogs through the base class must check BitBtn2 for null before
    // using it.
    EXPECT_EQ(dialog.BitBtn2, nullptr);
    // Up moves "To :" from attendant 1 to 2, so the two bounds differ and a mix-up of the fields
    // would show.
    key(dialog.edTo, Qt::Key_Up);
    // Enter in "From :" only checks and moves on; it must not take the range, as "To :" is still
    // to be confirmed.
    key(dialog.edFrom, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    key(dialog.edTo, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(range.RangeFrom, 1);
    EXPECT_EQ(range.RangeTo, 2);
    EXPECT_TRUE(range.RangeChosen);
}

TEST_F(RangeDialogsTest, TheShiftDialogStartsAtNoughtAndAnEmptyFieldKeepsItsBound)
{
    // The old bounds 5 and 9 are already gone after construction, before the dialog is shown; the
    // constructor sets both to 0.
    range = {5, 9, 1, false};
    TfrmSelectShift dialog(range, dialogServices, false);
    EXPECT_EQ(range.RangeFrom, 0);
    EXPECT_EQ(range.RangeTo, 0);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Select Shits");
    // Only "To :" is filled in. The empty "From :" is no error here and leaves RangeFrom at 0, and
    // the fraction in 6.5 is kept.
    dialog.edTo->setText("6.5");
    dialog.BitBtn2->click();
    EXPECT_EQ(range.RangeFrom, 0);
    EXPECT_EQ(range.RangeTo, 6.5);
    EXPECT_TRUE(range.RangeChosen);
}

TEST_F(RangeDialogsTest, EnterInTheShiftDialogsLastFieldIsOk)
{
    TfrmSelectShift dialog(range, dialogServices, false);
    dialog.show();
    // Text is set directly and Enter follows as a key, because only the key goes through the check
    // and on to enterInLast.
    dialog.edFrom->setText("3");
    key(dialog.edFrom, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "Enter in From : moves on";
    dialog.edTo->setText("7");
    key(dialog.edTo, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(range.RangeFrom, 3);
    EXPECT_EQ(range.RangeTo, 7);
    EXPECT_TRUE(range.RangeChosen);

    // With one field shown, "From :" is itself the last field, so the Enter that moved on above
    // now closes the dialog with OK.
    TfrmSelectShift single(range, dialogServices, true);
    single.show();
    single.edFrom->setText("12");
    key(single.edFrom, Qt::Key_Return);
    EXPECT_EQ(single.result(), QDialog::Accepted);
    EXPECT_EQ(single.shiftTyped(), "12");
}

TEST_F(RangeDialogsTest, EveryDialogShowsItsCaptionsWhole)
{
    TfrmSelectDebtors debtors(range, dialogServices);
    TfrmSelectSundries sundries(range, dialogServices, "Stock");
    TfrmSelectAttendant attendants(range, dialogServices);
    TfrmSelectShift shifts(range, dialogServices, false);
    TfrmSelectShift oneShift(range, dialogServices, true);
    // The five dialogs are built beforehand and shown in turn; widths and cut texts are only
    // settled once a dialog is laid out on show.
    for (QDialog* dialog : std::initializer_list<QDialog*>{&debtors, &sundries, &attendants, &shifts, &oneShift}) {
        dialog->show();
        // cutCaptions gives the captions that do not fit, so an empty list means that none is cut.
        // The window title is streamed to tell which dialog failed.
        EXPECT_EQ(qem::testing::qtapp::cutCaptions(*dialog), QStringList{}) << dialog->windowTitle().toStdString();
        // The title belongs to the window frame and is no child widget, so it gets its own check:
        // the dialog must be at least as wide as the title's text in the dialog's font.
        EXPECT_GE(dialog->width(), dialog->fontMetrics().horizontalAdvance(dialog->windowTitle()))
            << dialog->windowTitle().toStdString();
    }
}

TEST_F(RangeDialogsTest, TheSingleShiftDialogAsksShiftNuAndGivesTheTextAsTyped)
{
    TfrmSelectShift dialog(range, dialogServices, true);
    dialog.show();
    EXPECT_EQ(dialog.Label2->text(), "Shift Nu");
    // Checked after show, because before it the children report themselves as not visible anyway
    // and the test would prove nothing.
    EXPECT_FALSE(dialog.edTo->isVisible());
    EXPECT_FALSE(dialog.Label3->isVisible());
    // The account dialog refuses this same text; here OK accepts it, since the single shift is
    // asked as text and not as a number.
    dialog.edFrom->setText("12a");
    dialog.BitBtn2->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.shiftTyped(), "12a");
}

}  // namespace
}  // namespace qem::till::reports::testing
