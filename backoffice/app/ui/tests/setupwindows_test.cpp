/*
 * Drives the printer and unit set-up windows as a user would and checks what reaches MivoBack.Ini,
 * the session and the screen. The base fixture fills a temporary station with a copy of the demo
 * station; the printer fixture adds a private CUPS scheduler with two queues, and the unit fixture
 * a ready window. Edits are checked in the ini file straight after they are made, since they are
 * stored without a save step. The last test goes through the program's menu instead of building
 * the windows itself.
 */
#include "backoffice/app/ui/backofficeprogram.h"
#include "backoffice/app/ui/printersetupwindow.h"
#include "backoffice/app/ui/unitsetupwindow.h"
#include "common/printer/cupsspooler.h"
#include "common/printer/tests/privatecupsdsuite.h"
#include "common/settings/mivobackini.h"
#include "testing/demo/demostationcopy.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/qtapp/comboitems.h"
#include "testing/station/tempstation.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qem::backoffice::app {
namespace {

namespace k = settings::mivoback::Main;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using testing::qtapp::itemsOf;

class SetupWindowsTest : public testing::station::StationTest {
protected:
    void SetUp() override { testing::demo::copyDemoStation(station.root(), "demo"); }

    core::BackOfficeSession session;
    settings::MivoBackIniFile ini;
};

class PrinterSetupWindowTest : public printer::testing::PrivateCupsdSuite<SetupWindowsTest> {
protected:
    // Runs once for the suite, so the tests share one scheduler, while the station is prepared
    // anew for each test.
    static void SetUpTestSuite() { startScheduler({"Statement", "Labels"}); }

    void SetUp() override
    {
        requireScheduler();
        // A return from requireScheduler does not end SetUp, so a missing server is caught here
        // before any station is prepared.
        if (!server)
            return;
        SetupWindowsTest::SetUp();
        // An office that has chosen no printers yet (the demo's print to PDF files).
        station.writeFile("MivoBack.Ini", "[Main]\r\nMivoBackPath=C:\r\n");
    }
};

TEST_F(PrinterSetupWindowTest, TheQueuesAreOfferedAndEachChangeIsStoredAtOnce)
{
    // The scheduler has no queue of this name. A stored printer that is not offered must stay the
    // current text without joining the list.
    ini.write(k::Printer2, "Reports");
    TfrmPrinterSetup window(session, printer::CupsSpooler(server->server()).printerNames());
    window.show();
    EXPECT_EQ(window.windowTitle(), "Printer Setup");
    for (const auto& row : window.rows)
        EXPECT_THAT(itemsOf(*row.printer), ElementsAre("Labels", "Statement"));
    EXPECT_EQ(window.rows[1].printer->currentText(), "Reports");
    EXPECT_EQ(window.rows[0].style->currentText(), "Win Spooler");
    EXPECT_EQ(window.rows[1].style->currentText(), "Win Spooler");
    EXPECT_EQ(window.rows[0].layout->currentText(), "1");
    // Some rows lack a layout or a style box and hold a null pointer there, so code that walks the
    // rows has to test for it.
    EXPECT_EQ(window.rows[3].layout, nullptr);
    EXPECT_EQ(window.rows[2].style, nullptr);

    // The ending " on LPT1:" is dropped when the choice is stored, while " on LPT2:" is kept, as
    // the reads below expect.
    window.rows[0].printer->setCurrentText("Statement on LPT1:");
    window.rows[2].printer->setCurrentText("Labels on LPT2:");
    window.rows[0].layout->setCurrentText("Depot Two Part");
    // The file counts styles from 1, the box and the session from 0: index 1 is stored as "2" and
    // reaches the session as 1.
    window.rows[1].style->setCurrentIndex(1);
    EXPECT_EQ(ini.read(k::Printer1), "Statement");
    EXPECT_EQ(ini.read(k::Printer3), "Labels on LPT2:");
    EXPECT_EQ(ini.read(k::Type1), "Depot Two Part");
    EXPECT_EQ(ini.text(k::Printer2Style), "2");
    // The file already has the new printer but the session does not: closing the window is what
    // hands the choices over.
    EXPECT_EQ(session.StatementPrinter, "");

    window.btnClose->click();
    EXPECT_EQ(session.StatementPrinter, "Statement");
    EXPECT_EQ(session.ReportPrinter, "Reports");
    EXPECT_EQ(session.LabelPrinter, "Labels on LPT2:");
    EXPECT_EQ(session.PreviewPrinter, "0");
    EXPECT_EQ(session.ReportPrinterStyle, 1);
}

class UnitSetupWindowTest : public SetupWindowsTest {
protected:
    void SetUp() override
    {
        SetupWindowsTest::SetUp();
        window_ = std::make_unique<TfrmNewFcSetup>("QemPos");
    }

    TfrmNewFcSetup& window() { return *window_; }
    // Emits the signal itself, because setting the box's text or index from code does not raise
    // textActivated. The box's own selection stays as it was.
    void chooseUnit(const char* name) { Q_EMIT window_->cbounitname->textActivated(QString::fromLatin1(name)); }

private:
    std::unique_ptr<TfrmNewFcSetup> window_;
};

TEST_F(UnitSetupWindowTest, TheSlaveBoxShowsOnlyForTheBackOffice)
{
    // isVisible is false for a child of a window that is not shown, so the window must be shown
    // before the check box is tested.
    window().show();
    EXPECT_EQ(window().windowTitle(), "Unit Setup");
    EXPECT_THAT(itemsOf(*window().cbowh), ElementsAre("C-Store/Fc"));
    for (int i = 0; i < window().cbounitname->count(); ++i) {
        const QString unit = window().cbounitname->itemText(i);
        chooseUnit(unit.toLatin1().constData());
        EXPECT_EQ(window().chk1->isVisible(), unit == "MivoBack") << unit.toStdString();
    }
    // The loop stopped at the last unit in the list, and that one shows no warehouse.
    EXPECT_EQ(window().cbowh->currentText(), "");
    chooseUnit("MivoBack");
    EXPECT_EQ(window().cbowh->currentText(), "Not Used");
    EXPECT_EQ(window().Edit1->text(), "C:");
}

TEST_F(UnitSetupWindowTest, AnUnreachedTillAndAnUnusableRootAreShownBesideTheirFields)
{
    station.mapDrive('F');
    ini.write(k::FCPath, "F:");
    ini.write(k::Tanks, 3);
    window().show();
    chooseUnit("FC");
    EXPECT_EQ(window().edTank->text(), "3");
    EXPECT_EQ(window().edPump->text(), "4");
    EXPECT_THAT(window().lblTillProblem->text().toStdString(), HasSubstr("The till was not reached"));
    EXPECT_EQ(window().lblwarehousenum->text(), "Stock.db");
    // Choosing a unit only shows its values; the stored tank count is not rewritten, even with the
    // till out of reach.
    EXPECT_EQ(ini.read(k::Tanks), 3);

    // The cursor stands at the end of the shown text, so the keys extend "F:" to "F:\..". A root
    // that cannot be used is stored all the same, with the reason shown beside it.
    QTest::keyClicks(window().Edit1, "\\..");
    EXPECT_EQ(ini.read(k::FCPath), "F:\\..");
    EXPECT_THAT(window().lblRootProblem->text().toStdString(), HasSubstr("[Main] FCPath"));
    // clear() raises no textEdited, so the file keeps the old root until the next key is typed.
    window().Edit1->clear();
    QTest::keyClicks(window().Edit1, "F:\\");
    EXPECT_EQ(ini.read(k::FCPath), "F:\\");
    EXPECT_EQ(window().lblRootProblem->text(), "");

    // The 5 lands behind the 3 already shown, which makes 35.
    QTest::keyClicks(window().edTank, "5");
    EXPECT_EQ(ini.read(k::Tanks), 35);

    // Enter moves on to the next field and leaves the window open.
    window().edTank->setFocus();
    QTest::keyClick(window().edTank, Qt::Key_Return);
    // focusWidget() is the window's own record of its focused child, so this holds even when the
    // window is not the active one.
    EXPECT_EQ(window().focusWidget(), window().edPump);
    EXPECT_TRUE(window().isVisible());
}

// Each set-up window opens from its menu entries.
TEST_F(SetupWindowsTest, EachWindowOpensFromItsMenuEntries)
{
    testing::prompts::ScriptedPrompter prompter;
    BackOfficeProgram program(session, {prompter, {}, {}}, "20090622");
    std::vector<std::string> opened;
    for (const core::MenuEntry& entry : core::MainWindowEntries()) {
        if (entry.place != core::Place::Menu
            || (entry.action != core::Action::PrinterSetup && entry.action != core::Action::UnitSetup))
            continue;
        // Queued before trigger(), because a modal window holds that call until it closes. The
        // timer fires inside the window's event loop, notes the title and closes the window, which
        // lets the loop go on.
        QTimer::singleShot(0, [&opened] {
            QWidget* window = QApplication::activeModalWidget();
            opened.push_back(window ? window->windowTitle().toStdString() : "nothing");
            if (window)
                window->close();
        });
        program.mainForm().menuItemOf(entry)->trigger();
    }
    // Three menu entries match, two of them for the printer window, in the order of
    // MainWindowEntries.
    EXPECT_THAT(opened, ElementsAre("Printer Setup", "Unit Setup", "Printer Setup"));
}

}  // namespace
}  // namespace qem::backoffice::app
