/*
 * Builds the objects behind the sale area in dependency order and joins them, so that the sale,
 * its payment and the cash office share one printer, one drawer and one set of services. The last
 * receipt's reprint works out its invoice from the stored counter and hands it to the receipt
 * printer. Attendant changes go straight to the sale's temporary table, which is also where the
 * grid's lines are read from, so the desk keeps no copy of the lines.
 */
#include "till/app/tillsaledesk.h"

#include "tables/fieldnames.h"
#include "till/core/sale/invoicecounter.h"
#include "till/core/sale/saletemptable.h"

namespace qem::till::app {

namespace {

// The values are taken over once, when the desk is built; nothing here refreshes them if the
// till's settings change later.
core::sale::SaleSettings saleSettingsOf(const core::settings::TillSettings& settings, bool poleDisplayEnabled)
{
    core::sale::SaleSettings sale;
    sale.PumpCount = settings.PumpCount;
    sale.StockTableSuffix = settings.StockTableSuffix;
    sale.PoleDisplayEnabled = poleDisplayEnabled;
    sale.UlmaqMode = settings.UlmaqMode;
    sale.LockEndEnabled = settings.LockEndEnabled;
    sale.LockPassword = settings.LockPassword;
    sale.CashDrawerLimitText = settings.CashDrawerLimitText;
    sale.CurrentShift = settings.CurrentShift;
    sale.BranchCode = settings.BranchCode;
    return sale;
}

}  // namespace

// Members are initialised in the order the class declares them, and later ones hold or read
// earlier ones: the pole display must exist before its enabled flag is read for the environment,
// and the environment before the sale. Moving a declaration can therefore hand out an object that
// is not built yet. The cash office's callback captures this desk's address, which is one reason
// the desk cannot be copied.
TillSaleDesk::TillSaleDesk(const core::settings::TillSettings& settings, SaleDeskServices services)
    : RPrn_(services.spooler),
      cashDraw_(services.errorLog.writer()),
      drawer_(RPrn_, cashDraw_),
      pole_(services.clock),
      saleDevices_(pole_, services.sounds),
      paymentDevices_(drawer_, pole_),
      marks_(services.appErrorLog),
      receiptPrinter_(RPrn_, drawer_, marks_, services.prompter),
      environment_{saleSettingsOf(settings, pole_.PoleDisplayEnabled), saleDevices_, {}, services.prompter,
                   services.clock, services.errorLog},
      sale_(environment_),
      payment_(sale_, paymentDevices_),
      cashOffice_{services.prompter, services.clock, environment_.errorLog, RPrn_, drawer_,
                  [this](int event) { saleDevices_.SignalSoundEvent(event); }}
{
    sale_.ReceiptData.BranchCode = settings.BranchCode;
}

bool TillSaleDesk::printLastReceipt(const std::function<void(int step)>& advance)
{
    advance(40);
    const auto invoice = lastReceiptInvoice(core::sale::ReadInvoiceNumber());
    advance(20);
    advance(20);
    // Without an invoice the method leaves with the progress at 80 and the printer untouched.
    if (!invoice)
        return false;
    RPrn_.DocumentTitle = "Receipt " + *invoice;
    // The last step brings the total to 100 before the reprint starts, so no progress is reported
    // while printing.
    advance(20);
    return receiptPrinter_.ReprintReceipt(*invoice);
}

void TillSaleDesk::FormClose()
{
    if (pole_.PoleDisplayEnabled)
        pole_.ShowTillClosed();
}

void TillSaleDesk::reopenPole()
{
    if (pole_.PoleDisplayEnabled)
        pole_.OpenPole();
}

bool TillSaleDesk::setLineAttendant(int number, const std::string& attendant)
{
    core::sale::SaleTempTable saleTemp;
    const auto line = saleTemp.line(number);
    // An unknown number and a fuel line get the same answer, false, and the table is not written.
    // The empty line must be tested first, because the second test reads through it.
    if (!line || line->FuelSale)
        return false;
    return saleTemp.change(number, {{field::SaleTemp::Attendant, core::sale::typedText(attendant)}});
}

std::vector<core::sale::SaleTempLine> TillSaleDesk::saleLines() const { return core::sale::SaleTempTable().lines(); }

std::optional<std::string> lastReceiptInvoice(std::string_view counter)
{
    // Only the counter's own number error becomes an empty result; other exceptions pass on to the
    // caller.
    try {
        return std::to_string(core::sale::nextInvoiceNumber(counter) - 2);
    } catch (const core::sale::InvoiceNumberError&) {
        return std::nullopt;
    }
}

}  // namespace qem::till::app
