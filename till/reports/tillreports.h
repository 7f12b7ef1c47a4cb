#pragma once
// The till's reports window without its widgets: the eighteen reports of its list, each run to its
// end by its index. A report asks what it needs through the prompter and the range dialogs, reads
// its tables into lines and prints them whole through the print frame on the report printer
// ([Printers] Report); "Reprint Shift" prints on the shift printer and "Print Old Receipt " on the
// receipt printer.

#include "common/printer/rawprinter.h"
#include "domain/printing/printframe.h"
#include "domain/printing/reportlines.h"
#include "platform/clock/clock.h"
#include "platform/log/errorlogwriter.h"
#include "platform/ui/prompter.h"
#include "till/core/receipt/receiptprinter.h"
#include "till/core/settings/tillsettings.h"
#include "till/devices/drawerandcutter.h"
#include "till/reports/reportdialogs.h"
#include "till/reports/reportrange.h"

#include <array>
#include <string>
#include <string_view>

namespace qem::till::reports {

inline constexpr std::array<std::string_view, 18> ReportCaptions{
    "Reprint Shift",
    "Print Fuel listing",
    "Print Sundries",
    "Print Pay Type",
    "Print Attendants",
    "Print Debtor List",
    "Print Vechicle Listing",
    "Print Statements",
    "Print Mechanical Totalisers",
    "Read Error Log",
    "Print Sundry Listing",
    "Print Liters Per Pump/Shift",
    "Print Sales Per Gade/Shift",
    "Print Sundry Sales/Shift",
    "Print Attendant Sales/Shift",
    "Print Tank Inventory",
    "Print Old Receipt ",
    "Print Pump Transaction Listing",
};

// What the reports work with; all must outlive the reports.
struct TillReportsServices {
    printer::RawSpooler& spooler;
    // The main screen's cutter, which sends a printer's cut code after a report.
    devices::DrawerAndCutter& cutter;
    core::receipt::ReceiptPrinter& receipts;
    ui::Prompter& prompter;
    const clock::Clock& clock;
    // PumpCount, CurrentShift and StockTableSuffix as the till holds them now.
    const core::settings::TillSettings& settings;
    log::ErrorLogWriter writeErrorLog;
    // Survives the window, as the dialogs leave it.
    ReportRange& range;
};

class TillReports {
public:
    TillReports(const TillReportsServices& services, ReportDialogs& dialogs);

    // Runs the report at the list's index (nothing outside 0 to 17). A report that refuses, or a
    // number typed that is no number, is told in an error box; any other failure (a table that
    // cannot be read) goes to the caller. Either way nothing of the report is printed.
    void RunReport(int index);

    void ReprintShift();
    void PrintFuelTankListing();
    void PrintSundriesOnHand();
    void PrintPayTypes();
    void PrintAttendants();
    void PrintDebtorList();
    void PrintVehicleList();
    void PrintStatements();
    void PrintMechanicalTotalisers();
    void ReadErrorLog();
    void PrintSundryListing();
    void PrintLitresPerPump();
    void PrintSalesPerGrade();
    void PrintSundrySales();
    void PrintAttendantSales();
    void PrintTankInventory();
    void ReprintOldReceipt();
    void PrintPumpTransactions();

private:
    bool print(std::string title, const domain::printing::ReportLines& lines);
    // Prints the job; a report the spooler did not take is told to the cashier. True when printed.
    bool printOrTell(const domain::printing::PrintJob& job, const domain::printing::ReportLines& lines);
    // The shift dialog on a range of 0 to 0; true when it was accepted.
    bool chooseShifts();
    // A listing of the stock items of the range the product dialog asks.
    void printStockItems(domain::printing::ReportLines (*report)(const ReportRange&, std::string_view stockTable));

    TillReportsServices services_;
    ReportDialogs& dialogs_;
    // The window's printer, which every report of it prints on.
    printer::TRAWPrinter RPrint;
    domain::printing::PrintFrame frame_;
};

}  // namespace qem::till::reports
