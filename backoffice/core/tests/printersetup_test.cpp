/*
 * Checks how the printer setup window stores its rows in the ini file and how the session picks
 * them up. The write functions save one setting of a row, readPrinterRow turns the stored values
 * back into the texts of the window, and reloadSessionPrinters copies the printers into a running
 * session. The tests read the ini file directly to see the stored form, which can differ from the
 * shown one.
 */
#include "backoffice/core/printersetup.h"

#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

namespace qem::backoffice::core {
namespace {

namespace k = settings::mivoback::Main;

using PrinterSetupTest = testing::station::StationTest;

// Rows are numbered from 1 as on the window, so number must not be 0: row(1) is element 0.
const PrinterRow& row(int number) { return printerRows()[static_cast<std::size_t>(number - 1)]; }

TEST_F(PrinterSetupTest, OnlyTheStatementAndReportPrintersDropThePort)
{
    const std::string shown = "Epson LX-300 on LPT1:";
    for (int number = 1; number <= 4; ++number)
        writePrinter(row(number), shown);
    const settings::MivoBackIniFile ini;
    EXPECT_EQ(ini.read(k::Printer1), "Epson LX-300");
    EXPECT_EQ(ini.read(k::Printer2), "Epson LX-300");
    EXPECT_EQ(ini.read(k::Printer3), shown);
    EXPECT_EQ(ini.read(k::Printer4), shown);

    // A name without a port part is stored whole.
    writePrinter(row(1), "Statement");
    EXPECT_EQ(ini.read(k::Printer1), "Statement");
}

TEST_F(PrinterSetupTest, TheWindowOpensOnDefaultsWhenNothingIsStored)
{
    const PrinterRowTexts statement = readPrinterRow(row(1));
    EXPECT_EQ(statement.printer, "");
    EXPECT_EQ(statement.layout, "1");
    EXPECT_EQ(statement.style, kWinSpooler);
    EXPECT_EQ(readPrinterRow(row(3)).printer, "");
    EXPECT_EQ(readPrinterRow(row(3)).layout, "1");
    EXPECT_EQ(readPrinterRow(row(4)).printer, "");
}

TEST_F(PrinterSetupTest, LayoutsAreStoredAsTypedAndStylesOnlyAsTheirNumbers)
{
    writeLayout(row(1), "Depot Two Part");
    writeLayout(row(3), "Epson Lx 300");
    writeStyle(row(2), kDirectToDriver);
    writeStyle(row(1), kDirectToDriver);
    writeStyle(row(1), "Direct");  // no style of the box: nothing written
    const settings::MivoBackIniFile ini;
    EXPECT_EQ(ini.read(k::Type1), "Depot Two Part");
    EXPECT_EQ(ini.read(k::LabelType), "Epson Lx 300");
    // The refused text "Direct" left the earlier 2 in place.
    EXPECT_EQ(ini.text(k::Printer1Style), "2");
    EXPECT_EQ(ini.text(k::Printer2Style), "2");
    EXPECT_EQ(readPrinterRow(row(1)).layout, "Depot Two Part");
    EXPECT_EQ(readPrinterRow(row(2)).style, kDirectToDriver);

    writeStyle(row(2), kWinSpooler);
    EXPECT_EQ(ini.text(k::Printer2Style), "1");
    EXPECT_EQ(readPrinterRow(row(2)).style, kWinSpooler);
}

TEST_F(PrinterSetupTest, ClosingTakesThePrintersAtOnceAndTheStylesAtTheNextStart)
{
    BackOfficeSession session;
    session.LabelPrinter = "old label";
    writePrinter(row(1), "Statement");
    writePrinter(row(2), "Reports on LPT2:");
    writeStyle(row(2), kDirectToDriver);
    reloadSessionPrinters(session);
    EXPECT_EQ(session.StatementPrinter, "Statement");
    EXPECT_EQ(session.ReportPrinter, "Reports");
    // Nothing is stored for this printer, so the old name is replaced by an empty one rather than
    // kept.
    EXPECT_EQ(session.LabelPrinter, "");
    EXPECT_EQ(session.PreviewPrinter, "0");
    // The file already holds style 2, but the session stays at 1 until the next start.
    EXPECT_EQ(session.ReportPrinterStyle, 1);
}

}  // namespace
}  // namespace qem::backoffice::core
