/*
 * Moves the printer settings between MivoBack.Ini and the set-up window, and from the file into
 * the running session. printerRows() ties each row to its ini keys, and the read and write
 * functions work through those pointers, so a null key switches a box off. Writes go to the file
 * alone; the session keeps its old printers until reloadSessionPrinters() is called.
 */
#include "backoffice/core/printersetup.h"

#include "domain/printing/printframe.h"

#include <array>

namespace qem::backoffice::core {

namespace k = settings::mivoback::Main;

namespace {

// A layout box that has never been written shows "1".
constexpr std::string_view kNoLayout = "1";

}  // namespace

std::span<const PrinterRow> printerRows()
{
    // Built once, on the first call, and kept for the program's life, so the returned span and
    // references to its rows stay valid.
    static const std::array<PrinterRow, 4> rows{{
        {"Statement Printer :", &k::Printer1, true, &k::Type1,
         {"Top Form", "Continious Form", "Single Sheet", "Depot Single Sheet"}, &k::Printer1Style},
        {"Report Printer :", &k::Printer2, true, &k::Type2, {"80 Column", "132 Column", "Top Form", "PlainPaper"},
         &k::Printer2Style},
        {"Label Printer  :", &k::Printer3, false, &k::LabelType,
         {"Single", "Avery laser L7159 (33.86 x 64 mm)  x24", "Epson Lx 300", "InkJet Printers (Single Sheets)"},
         nullptr},
        {" View Report Prn  :", &k::Printer4, false, nullptr, {}, nullptr},
    }};
    return rows;
}

PrinterRowTexts readPrinterRow(const PrinterRow& row)
{
    const settings::MivoBackIniFile ini;
    PrinterRowTexts texts;
    texts.printer = ini.read(*row.printer, "");
    if (row.layout)
        texts.layout = ini.read(*row.layout, kNoLayout);
    // The stored text is compared, not a number: exactly "2" shows Direct To Driver, any other
    // text Win Spooler.
    if (row.style)
        texts.style = ini.text(*row.style) == "2" ? kDirectToDriver : kWinSpooler;
    return texts;
}

void writePrinter(const PrinterRow& row, std::string_view text)
{
    // On the statement and report rows "Laser on LPT1:" is stored as "Laser"; the label and
    // preview rows store the text as shown.
    settings::MivoBackIniFile().write(*row.printer,
                                      row.storesNameBeforeOn ? domain::printing::printerBeforeOn(text) : std::string(text));
}

void writeLayout(const PrinterRow& row, std::string_view text)
{
    if (row.layout)
        settings::MivoBackIniFile().write(*row.layout, text);
}

void writeStyle(const PrinterRow& row, std::string_view text)
{
    if (!row.style)
        return;
    if (text == kWinSpooler)
        settings::MivoBackIniFile().write(*row.style, 1);
    else if (text == kDirectToDriver)
        settings::MivoBackIniFile().write(*row.style, 2);
}

void reloadSessionPrinters(BackOfficeSession& session)
{
    const settings::MivoBackIniFile ini;
    session.StatementPrinter = ini.read(k::Printer1, "");
    session.ReportPrinter = ini.read(k::Printer2, "");
    session.LabelPrinter = ini.read(k::Printer3, "");
    session.PreviewPrinter = ini.read(k::Printer4, "0");
}

}  // namespace qem::backoffice::core
