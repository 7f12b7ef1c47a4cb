/*
 * Drives the warehouse chooser and the warehouse upkeep window through clicks and keys, with the
 * tables of a stock station behind them and a scripted prompter in place of the message boxes.
 * Both tests begin with addWarehouses(), so numbers 1 and 2 are taken before a window opens. The
 * first follows ChooserConfirmed and the window's result through OK and Cancel; the second follows
 * one insert from the button to the new tables, then a refused delete.
 */
#include "backoffice/stock/ui/choosewarehouse.h"
#include "backoffice/stock/ui/warehousewindow.h"

#include "backoffice/stock/tests/stockstation.h"
#include "testing/prompts/scriptedprompter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace qem::backoffice::stock {
namespace {

// The stock station with the warehouses MAIN and STORE made through the warehouse upkeep.
class WarehouseWindowsTest : public tests::StockStationTest {
protected:
    void addWarehouses()
    {
        WarehouseMaintenance maintenance(folders, prompter);
        ASSERT_EQ(maintenance.insert("MAIN"), 1);
        ASSERT_EQ(maintenance.insert("STORE"), 2);
    }

    testing::prompts::ScriptedPrompter prompter;
    core::BackOfficeSession session;
};

TEST_F(WarehouseWindowsTest, TheChooserConfirmsOnlyOnOk)
{
    addWarehouses();
    WarehouseChooser chooser(session, prompter, folders.permData);
    TfrmChooseWH window(chooser);
    window.show();
    ASSERT_EQ(window.cboGrp->currentText(), "MAIN");

    window.cboGrp->setCurrentIndex(1);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex(), so the test
    // emits it itself.
    emit window.cboGrp->activated(1);
    // Moving the focus across both buttons must neither close the window nor confirm.
    window.btnCancel->setFocus();
    window.btnOk->setFocus();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(session.ChooserConfirmed);

    QTest::mouseClick(window.btnOk, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    ASSERT_TRUE(window.result());
    EXPECT_EQ(window.result()->name, "STORE");
    EXPECT_EQ(window.result()->number, 2);
    EXPECT_TRUE(session.ChooserConfirmed);

    // The same window is shown again, so Cancel has to clear the result and the flag that OK left.
    window.show();
    QTest::mouseClick(window.btnCancel, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.result());
    EXPECT_FALSE(session.ChooserConfirmed);
}

TEST_F(WarehouseWindowsTest, InsertNumbersTheWarehouseAndEnterMakesItWithItsTables)
{
    addWarehouses();
    TfrmWarehousemain window(folders, prompter);
    window.show();
    ASSERT_FALSE(window.pnlTop->isEnabled());

    QTest::mouseClick(window.btnInsert, Qt::LeftButton);
    EXPECT_TRUE(window.pnlTop->isEnabled());
    EXPECT_EQ(window.DBEdit1->text(), "3");
    QTest::keyClicks(window.DBEdit2, "SHOP");
    QTest::keyClick(window.DBEdit2, Qt::Key_Return);

    EXPECT_EQ(window.DBGrid1->model()->rowCount(), 3);
    EXPECT_EQ(window.DBEdit1->text(), "3");
    EXPECT_EQ(window.DBEdit2->text(), "SHOP");
    // The tables' suffix is one less than the warehouse number: warehouse 3 owns Stock2 and
    // StMove2.
    EXPECT_TRUE(folders.permData.tableExists("Stock2"));
    EXPECT_TRUE(folders.mivoBack.tableExists("StMove2"));

    window.DBGrid1->setCurrentIndex(window.DBGrid1->model()->index(0, 0));
    // Row 0 is MAIN, number 1; the question comes before the refusal, so the script must answer
    // Yes first.
    prompter.expectYesNo(ui::MessageKind::Information, "Would you like to DELETE this Record ?", ui::Answer::Yes)
        .expectError("You cannot Delete This Warehouse!");
    QTest::mouseClick(window.btnDelete, Qt::LeftButton);
    EXPECT_EQ(window.DBGrid1->model()->rowCount(), 3);
    EXPECT_EQ(window.DBEdit2->text(), "MAIN");
}

}  // namespace
}  // namespace qem::backoffice::stock
