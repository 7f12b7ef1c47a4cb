#pragma once
// The back office's four printers as the printer set-up window shows and stores them in
// MivoBack.Ini [Main]: each row's printer, its layout or form and its output style.

#include "backoffice/core/session.h"
#include "common/settings/mivobackini.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qem::backoffice::core {

inline constexpr std::string_view kWinSpooler = "Win Spooler";          // style 1
inline constexpr std::string_view kDirectToDriver = "Direct To Driver";  // style 2

struct PrinterRow {
    std::string_view caption;
    const settings::MivoBackKey<std::string>* printer;
    // A printer shown as "<name> on <port>" is stored as its name alone.
    bool storesNameBeforeOn;
    const settings::MivoBackKey<std::string>* layout;  // null: the row has no second box
    std::vector<std::string_view> layouts;             // what the second box offers
    const settings::MivoBackKey<int>* style;            // null: the row has no style box
};

// Statement, report, label and report-preview printer, in the window's order.
std::span<const PrinterRow> printerRows();

// The texts a row's boxes show as the window opens.
struct PrinterRowTexts {
    std::string printer;
    std::string layout;
    std::string style;
};
PrinterRowTexts readPrinterRow(const PrinterRow& row);

// Each change of a box, written at once.
void writePrinter(const PrinterRow& row, std::string_view text);
void writeLayout(const PrinterRow& row, std::string_view text);
// "Win Spooler" writes 1, "Direct To Driver" 2; any other text writes nothing.
void writeStyle(const PrinterRow& row, std::string_view text);

// The printers as stored now, for the reports that print next; the styles wait for the next start.
void reloadSessionPrinters(BackOfficeSession& session);

}  // namespace qem::backoffice::core
