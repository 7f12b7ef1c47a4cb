/*
 * Runs one entry of the reports list from question to paper. RunReport turns the list index into a
 * member function, which asks for its input, has a report function build all its lines, and then
 * hands them to print or printOrTell. As the lines are complete before the print frame is called,
 * an exception while reading leaves the printer untouched. The range dialogs answer through the
 * shared range in services_, where RangeChosen tells whether to go on. The tank inventory also
 * changes its table, and so depends on the print result.
 */
#include "till/reports/tillreports.h"

#include "platform/text/convert.h"
#include "till/forecourt/posting/fuelchain.h"
#include "till/reports/accountreports.h"
#include "till/reports/shiftreports.h"
#include "till/reports/shopreports.h"
#include "till/reports/tankreports.h"


namespace qem::till::reports {
namespace {

// The shift printer when a stored shift report is printed again: one feed unless set.
constexpr domain::printing::PrinterSlot ShiftReprintSlot{3, settings::qempos::Printers::Shift,
                                                         settings::qempos::Printers::Line3, 1};

}  // namespace

// RPrint has to be declared before frame_, because members are built in the order of declaration
// and the frame is given the printer. The services are copied, but the references inside still
// point at the caller's objects.
TillReports::TillReports(const TillReportsServices& services, ReportDialogs& dialogs)
    : services_(services), dialogs_(dialogs), RPrint(services.spooler), frame_(RPrint, services.cutter)
{
}

void TillReports::RunReport(int index)
{
    using Report = void (TillReports::*)();
    // The order must match ReportCaptions, as the index is all that links the two. A surplus entry
    // does not compile, but a lacking one would leave a null pointer at the end.
    static constexpr std::array<Report, ReportCaptions.size()> Reports{
        &TillReports::ReprintShift,       &TillReports::PrintFuelTankListing, &TillReports::PrintSundriesOnHand,
        &TillReports::PrintPayTypes,      &TillReports::PrintAttendants,      &TillReports::PrintDebtorList,
        &TillReports::PrintVehicleList,   &TillReports::PrintStatements,      &TillReports::PrintMechanicalTotalisers,
        &TillReports::ReadErrorLog,       &TillReports::PrintSundryListing,   &TillReports::PrintLitresPerPump,
        &TillReports::PrintSalesPerGrade, &TillReports::PrintSundrySales,     &TillReports::PrintAttendantSales,
        &TillReports::PrintTankInventory, &TillReports::ReprintOldReceipt,    &TillReports::PrintPumpTransactions,
    };
    // Checked while still signed: -1 cast to size_t would become a huge index.
    if (index < 0 || index >= static_cast<int>(Reports.size()))
        return;
    // A refusal or a badly typed number is the user's to correct and ends in an error box. Other
    // exceptions pass through to the caller.
    try {
        (this->*Reports[static_cast<std::size_t>(index)])();
    } catch (const domain::printing::ReportRefusal& refusal) {
        services_.prompter.error(refusal.what());
    } catch (const text::ConvertError& notANumber) {
        services_.prompter.error(notANumber.what());
    }
}

bool TillReports::print(std::string title, const domain::printing::ReportLines& lines)
{
    // Fills the job from the report printer's settings; reports for another printer build their
    // own job and call printOrTell.
    return printOrTell(printJobFor(domain::printing::ReportPrinterSlot, std::move(title)), lines);
}

// The result matters to PrintTankInventory, which changes the tanks on true; most callers can
// ignore it, as the cashier has been told already.
bool TillReports::printOrTell(const domain::printing::PrintJob& job, const domain::printing::ReportLines& lines)
{
    if (frame_.print(job, lines))
        return true;
    services_.prompter.warning(domain::printing::notPrintedWarning("The report"));
    return false;
}

bool TillReports::chooseShifts()
{
    // The shift dialog leaves a blank bound as it finds it, so the bounds of an earlier report
    // would otherwise be used again.
    services_.range.RangeFrom = 0;
    services_.range.RangeTo = 0;
    dialogs_.SelectShifts(services_.range);
    return services_.range.RangeChosen;
}

void TillReports::ReprintShift()
{
    const auto answer = services_.prompter.input({"Input Shift", "Enter shift number to reprint and press enter!", ""});
    if (!answer || answer->empty())
        return;
    // Read before the job is set up, so a number that names no stored shift is refused by an
    // exception, which RunReport tells, and no job is made.
    const domain::printing::ReportLines lines = storedShiftReport(*answer);
    domain::printing::PrintJob job = printJobFor(ShiftReprintSlot, "Shift " + *answer);
    // The setting may hold a port after the name: "ShiftQueue on LPT1:" becomes "ShiftQueue", the
    // name the spooler knows.
    job.printerName = domain::printing::printerBeforeOn(job.printerName);
    // The stored file is in the station's character set already; converting its lines again would
    // spoil characters such as accented letters.
    job.text = domain::printing::LineText::StationBytes;
    printOrTell(job, lines);
}

void TillReports::PrintFuelTankListing()
{
    print("Tank Level", fuelTankListing([this](int grade) { return GetGradePrice(grade, services_.prompter); }));
}

// The two stock listings differ just in the function that builds the lines, which is passed in;
// the dialog, the title and the choice of stock table by suffix are shared.
void TillReports::printStockItems(domain::printing::ReportLines (*report)(const ReportRange&, std::string_view))
{
    dialogs_.SelectSundries(services_.range);
    if (!services_.range.RangeChosen)
        return;
    print("Stock Level", report(services_.range, core::settings::stockTableName(services_.settings.StockTableSuffix)));
    // The range outlives this report, so the flag is lowered once the choice has been used.
    services_.range.RangeChosen = false;
}

void TillReports::PrintSundriesOnHand()
{
    printStockItems(&sundriesOnHand);
}

void TillReports::PrintPayTypes()
{
    print("Stock Level", payTypes());
}

void TillReports::PrintAttendants()
{
    dialogs_.SelectAttendants(services_.range);
    if (services_.range.RangeChosen)
        print("Attendants Level", attendants(services_.range));
}

void TillReports::PrintDebtorList()
{
    print("Attendants Level", debtorList());
}

void TillReports::PrintVehicleList()
{
    print("Car List", vehicleList());
}

void TillReports::PrintStatements()
{
    dialogs_.SelectDebtors(services_.range);
    if (services_.range.RangeChosen)
        print("Debtors Statement", statements(services_.range, services_.clock.now()));
}

void TillReports::PrintMechanicalTotalisers()
{
    print("Mech Toteliser", mechanicalTotalisers());
}

void TillReports::ReadErrorLog()
{
    const auto answer =
        services_.prompter.input({"Please Type Shift Number", "Please type the correct shift number.", ""});
    if (!answer || answer->empty())
        return;
    // Text that is no number throws here and is told by RunReport. A number other than the open
    // shift's ends without a message.
    if (text::strToInt(*answer) == services_.settings.CurrentShift)
        dialogs_.ShowSaleLog();
}

void TillReports::PrintSundryListing()
{
    printStockItems(&sundryListing);
}

void TillReports::PrintLitresPerPump()
{
    if (chooseShifts())
        print("Pump Litres", litresPerPump(services_.range, services_.settings.PumpCount));
}

void TillReports::PrintSalesPerGrade()
{
    if (!chooseShifts())
        return;
    // Made once for the whole report and captured by reference, so it has to live until
    // salesPerGrade returns.
    const forecourt::posting::FuelChain chain(services_.writeErrorLog);
    print("Stock Level",
          salesPerGrade(services_.range, [&chain](int pump, int hose) { return chain.GetGradeType(pump, hose); }));
}

void TillReports::PrintSundrySales()
{
    if (chooseShifts())
        print("Stock Level", sundrySales(services_.range));
}

void TillReports::PrintAttendantSales()
{
    if (chooseShifts())
        print("Stock Level", attendantSales(services_.range, services_.clock.now()));
}

void TillReports::PrintTankInventory()
{
    // The same reading is printed and then rolled. Reading again after the print could take in a
    // delivery that is not on the paper.
    const TankInventory inventory = tankInventory();
    if (print("Tank Inventory", inventory.lines))
        startNextInventoryPeriod(inventory);
}

void TillReports::ReprintOldReceipt()
{
    // The answer is passed on as typed; the receipt printer itself refuses a path and tells the
    // cashier.
    services_.receipts.ReprintReceipt(services_.prompter.inputBox("Reprint Old Receipt", "Receipt Number", ""));
}

void TillReports::PrintPumpTransactions()
{
    // Cleared before asking, so a cancelled question leaves 0 and not the shift of an earlier
    // report.
    services_.range.RangeFrom = 0;
    const auto answer = dialogs_.SelectShiftNumber();
    if (!answer || answer->empty())
        return;
    const int shift = shiftNumberOf(*answer);
    // Stored before the deliveries are looked for, so the range shows the number asked for even
    // when that shift is then refused.
    services_.range.RangeFrom = shift;
    // The open shift is passed too, because a number above it is refused: with shift 7 open, 8
    // does not exist.
    const db::Database folder = shiftDeliveries(shift, services_.settings.CurrentShift);
    print("Transaction listing", pumpTransactions(shift, folder, services_.clock.now()));
}

}  // namespace qem::till::reports
