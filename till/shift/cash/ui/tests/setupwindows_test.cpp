// The manager's cash office windows offscreen: the pay types, the float, the receipt message
// and the shift options.

#include "tables/fieldnames.h"
#include "till/shift/cash/ui/cashfloatwindow.h"
#include "till/shift/cash/ui/receiptmessagewindow.h"
#include "till/shift/cash/ui/setpaywindow.h"
#include "till/shift/cash/ui/shiftoptionswindow.h"

#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "till/shift/cash/shiftoptions.h"
#include "till/shift/cash/tests/cashstation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace qem::till::shift::cash::testing {
namespace {

// Makes a new object on each call, so no test holds one across a window's writes.
settings::QemPosIniFile tillFile() { return {}; }

// Keys read as written, whatever their kind.
std::string written(std::string_view section, std::string_view key)
{
    // Reads the raw string, which lets the tests tell a stored 1 or 0 from a typed value.
    return ini::IniFile(settings::QemPosIni::path).readString(section, key);
}

class SetupWindowsTest : public CashStationTest {};

TEST_F(SetupWindowsTest, PayTypeGridLocksTheFixedRowsAndAddsUpToFifteen)
{
    {
        // The inner block ends the table's life before the setup window reads the same rows.
        db::Table payType("ConfigData", "PayType");
        payType.open();
        // Seven rows on top of the station's six give the 13 checked below, two short of the
        // limit.
        for (int number = 7; number <= 13; ++number) {
            payType.append();
            payType.fieldByName(field::PayType::Number).setAsInteger(number);
            payType.post();
        }
    }
    PayTypeSetup setup(prompter);
    TfrmSetPay window(setup);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Set New Pay Types");
    ASSERT_EQ(window.DBGrid1->rowCount(), 13);
    EXPECT_EQ(window.DBGrid1->horizontalHeaderItem(2)->text(), "Add To Cash Totals");
    // Rows 0 to 5 are the fixed tenders and row 6 is the first that takes edits. The row is
    // streamed to name the one that fails.
    for (int row = 0; row < window.DBGrid1->rowCount(); ++row)
        EXPECT_EQ(window.DBGrid1->item(row, 1)->flags().testFlag(Qt::ItemIsEditable), row >= 6) << row;

    // Two clicks go from 13 to 15 pay types; the third is refused with an error and leaves the
    // grid at 15.
    window.BitBtn3->click();
    ASSERT_EQ(window.DBGrid1->rowCount(), 14);
    EXPECT_EQ(window.gridRow(13).number, "14");
    window.BitBtn3->click();
    EXPECT_EQ(window.DBGrid1->rowCount(), 15);
    prompter.expectError(PayTypeSetup::TooMany);
    window.BitBtn3->click();
    prompter.verify();
    EXPECT_EQ(window.DBGrid1->rowCount(), 15);
}

TEST_F(SetupWindowsTest, AClickStoresAnEmptyCashFlagAsFalseAndAClashKeepsTheEdit)
{
    {
        db::Table payType("ConfigData", "PayType");
        payType.open();
        // Only the number is filled in, so both flags of the new rows start empty.
        payType.append();
        payType.fieldByName(field::PayType::Number).setAsInteger(7);
        payType.post();
        payType.append();
        payType.fieldByName(field::PayType::Number).setAsInteger(8);
        payType.post();
    }
    PayTypeSetup setup(prompter);
    TfrmSetPay window(setup);
    window.show();
    EXPECT_EQ(window.gridRow(6).cashDrop, "");
    // Row 6 holds pay type 7. The click turns its empty cash flag into False in the setup, and the
    // grid is redrawn to match.
    window.DBGrid1CellClick(6);
    EXPECT_EQ(setup.rows()[6].cashDrop, "False");
    EXPECT_EQ(window.gridRow(6).cashDrop, "False");

    // Renumbers pay type 8 as 7, which is taken. setText changes the grid alone; nothing is stored
    // until the post.
    window.DBGrid1->item(7, 0)->setText("7");
    window.DBGrid1->item(7, 1)->setText("Fleet card");
    // The Enter handler works on the current row, so it has to be set when no key or mouse put it
    // there.
    window.DBGrid1->setCurrentCell(7, 1);
    prompter.expectError("Pay type number 7 is already in use. Please choose another number.");
    window.DBGrid1KeyPress();
    prompter.verify();
    EXPECT_EQ(window.gridRow(7).number, "7");
    EXPECT_EQ(window.gridRow(7).description, "Fleet card");
    // The refused post stored nothing, while the grid still shows the typed number and description
    // for correction.
    EXPECT_EQ(setup.rows()[7].number, "8");

    // A free number lets the same edit through, with the description typed before the clash. The
    // flags stay empty, since Enter does not fill in False as a click does.
    window.DBGrid1->item(7, 0)->setText("9");
    window.DBGrid1KeyPress();
    EXPECT_EQ(setup.rows()[7], (ConfiguredPayType{"9", "Fleet card", "", ""}));
}

TEST_F(SetupWindowsTest, CashFloatTakesAnAmountOnlyAndShowsTheFloatItReplaces)
{
    const struct {
        const char* stored;
        const char* shown;
    } floats[] = {{"150.50", "R 150.50"}, {"letters", "R 0.00"}, {nullptr, "R 0.00"}};
    // A stored amount is shown as it is, while text that is not an amount and a missing key both
    // show as R 0.00. The null entry stands for the missing key.
    for (const auto& f : floats) {
        SCOPED_TRACE(f.shown);
        if (f.stored)
            tillFile().write(settings::qempos::Main::Float, f.stored);
        else
            ini::IniFile(settings::QemPosIni::path)
                .deleteKey(settings::qempos::Main::Float.section, settings::qempos::Main::Float.name);
        CashFloat cashFloat(prompter);
        TfrmCashFloat window(cashFloat);
        EXPECT_EQ(window.lblCashFloat->text(), f.shown);
        // The new float starts at 0.00 whatever is stored; the old one appears in the label alone.
        EXPECT_EQ(window.edNewCashFloat->text(), "0.00");
    }

    CashFloat cashFloat(prompter);
    TfrmCashFloat window(cashFloat);
    window.show();
    // The last round above deleted the key, so its absence after each refusal shows that nothing
    // was written. A new case after the null entry would break this.
    for (const char* refused : {"five hundred", "-10.00", ""}) {
        SCOPED_TRACE(refused);
        window.edNewCashFloat->setText(refused);
        prompter.expectError(CashFloat::NotAnAmount);
        window.BitBtn2->click();
        prompter.verify();
        EXPECT_FALSE(tillFile().contains(settings::qempos::Main::Float));
        EXPECT_TRUE(window.isVisible());
    }
    window.edNewCashFloat->setText("500.00");
    window.BitBtn2->click();
    EXPECT_EQ(tillFile().read(settings::qempos::Main::Float), "500.00");
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(SetupWindowsTest, ReceiptMessageReplacesTheMainScreensAndWritesTheLineFeedBackUnchanged)
{
    tillFile().write(settings::qempos::Receipt::Message, "THANK YOU");
    // An odd value to follow: the hidden spin box must load this 3 and OK must write it back.
    tillFile().write(settings::qempos::Receipt::Linefeed, 3);
    std::string mainScreenMessage = "THANK YOU";
    TfrmReceiptmessage window(mainScreenMessage);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Enter Receipt Message");
    EXPECT_EQ(window.lblOldMessage->text(), "THANK YOU");
    // The old message is offered fully selected, so the first key typed replaces it.
    EXPECT_EQ(window.edNewMessage->selectedText(), "THANK YOU");
    EXPECT_TRUE(window.UpDown1->isHidden());

    window.edNewMessage->clear();
    // Of the 45 letters typed, the field keeps 40. They are typed as keys, as a manager would
    // enter them.
    QTest::keyClicks(window.edNewMessage, std::string(45, 'A').c_str());
    EXPECT_EQ(window.edNewMessage->text().size(), 40);
    window.edNewMessage->setText("DRIVE SAFELY");
    window.BitBtn2->click();

    // OK changes both the caller's string and the stored key, so the next receipt and the next
    // start agree.
    EXPECT_EQ(mainScreenMessage, "DRIVE SAFELY");
    EXPECT_EQ(tillFile().read(settings::qempos::Receipt::Message), "DRIVE SAFELY");
    EXPECT_EQ(tillFile().text(settings::qempos::Receipt::Linefeed), "3");
}

TEST_F(SetupWindowsTest, ShiftOptionsShowTheirDefaultsAndWriteEachChangeAtOnceWhateverButtonCloses)
{
    // Removes every option's key, so the window has to show the defaults rather than what the
    // station set up.
    for (const ShiftOption& option : shiftOptions())
        ini::IniFile(settings::QemPosIni::path).deleteKey(option.section(), option.name());
    TfrmShiftOptions window;
    window.show();
    EXPECT_EQ(window.windowTitle(), "Set Shift Options");
    for (const ShiftOption& option : shiftOptions()) {
        // Names the option in each failure message, since one loop checks them all.
        SCOPED_TRACE(std::string(option.control));
        const std::string key = std::string(option.section()) + "/" + std::string(option.name());
        switch (option.kind) {
        case OptionKind::Switch: {
            auto* box = window.control<QCheckBox>(option.control);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text().toStdString(), option.caption);
            EXPECT_FALSE(box->isChecked());
            // Three clicks give 1, 0 and 1 again. The last leaves the switch on for the check
            // after reopening.
            box->click();
            EXPECT_EQ(written(option.section(), option.name()), "1") << key;
            box->click();
            EXPECT_EQ(written(option.section(), option.name()), "0") << key;
            box->click();
            break;
        }
        case OptionKind::Text: {
            auto* edit = window.control<QLineEdit>(option.control);
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->text(), "10");
            // Each key press writes, so only the last value counts: 2 first, then 25.
            edit->clear();
            QTest::keyClicks(edit, "25");
            EXPECT_EQ(written(option.section(), option.name()), "25") << key;
            break;
        }
        case OptionKind::GroupList: {
            auto* list = window.control<QComboBox>(option.control);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->currentText().toStdString(), option.def);
            // The list offers the station's two stock groups; the default is shown as the edit
            // text.
            ASSERT_EQ(list->count(), 2);
            list->clearEditText();
            QTest::keyClicks(list->lineEdit(), "OI");
            EXPECT_EQ(written(option.section(), option.name()), "OI") << key;
            // Half-typed names are stored too: OI becomes O with no Enter or change of focus.
            QTest::keyClick(list->lineEdit(), Qt::Key_Backspace);
            EXPECT_EQ(written(option.section(), option.name()), "O") << key;
            // Picking from the list must write just as typing does.
            list->setCurrentIndex(1);
            EXPECT_EQ(written(option.section(), option.name()), list->itemText(1).toStdString()) << key;
            break;
        }
        }
    }
    // Closes with Cancel on purpose, as the button that might be expected to undo the changes.
    window.BitBtn1->click();

    // Cancel undid nothing, and the next opening shows what was written.
    TfrmShiftOptions again;
    EXPECT_TRUE(again.control<QCheckBox>("chkAttendant2")->isChecked());
    EXPECT_EQ(again.control<QLineEdit>("edCount")->text(), "25");
    // Reads the switch through its typed key as well, so the 1 written by the check box must also
    // count as true there.
    EXPECT_TRUE(tillFile().read(settings::qempos::Protocol::AutoAuth));
}

}  // namespace
}  // namespace qem::till::shift::cash::testing
