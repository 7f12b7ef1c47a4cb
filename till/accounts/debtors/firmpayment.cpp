/*
 * Turns a client, a record, a tender and an amount into a booked payment and its tax invoice. The
 * tender and VAT number are gathered in members by payTypeChosen and recordChosen before OK.
 * BitBtn1Click then checks the client and the amount, fills a receipt of its own, books it through
 * bookDocument, and only after the commit touches the drawer, the invoice and the print.
 */
#include "till/accounts/debtors/firmpayment.h"

#include "domain/accounts/accountwriters.h"
#include "platform/text/convert.h"
#include "platform/text/dateformat.h"
#include "till/accounts/debtors/documentbooking.h"
#include "till/core/receipt/receiptsettings.h"
#include "till/core/receipt/receiptwriter.h"
#include "till/core/sale/shifttables.h"
#include "till/core/tillsettingsfile.h"

#include <array>

namespace qem::till::accounts::debtors {

namespace {

constexpr std::array<const char*, 3> RowTenders{"Cash", "Card", "Cheque"};

}  // namespace

void FirmPayment::payTypeChosen(int row)
{
    // Grid rows count from 1 and the array from 0: row 2 reads index 1, "Card", while rows 0 and 4
    // fail the test.
    if (row >= 1 && row <= static_cast<int>(RowTenders.size()))
        tender_ = RowTenders[static_cast<std::size_t>(row - 1)];
}

std::optional<FirmClient> FirmPayment::edAccountNumExit(const std::string& client) { return client_.leave(client); }

void FirmPayment::recordChosen(const std::string& record) { vatNumber_ = recordVatNumber(record).value_or(""); }

bool FirmPayment::BitBtn1Click(const FirmPaymentFields& fields)
{
    auto client = client_.accepted(fields.client);
    // OK can come with a number that has not been through the exit check, so it is run here; it
    // tells the cashier itself, hence the silent return below.
    if (!client)
        client = edAccountNumExit(fields.client);
    if (!client)
        return false;
    const auto amount = text::tryStrToCurr(fields.amount);
    if (!amount) {
        desk_.errorSound();
        desk_.prompter.error(core::payment::SalePayment::NoAmountMessage);
        return false;
    }
    // This one reading goes on the receipt, into the booked rows and into the counter's advance,
    // so all three carry the same number.
    const std::string receiptNumber = domain::documents::readCounter(settings::qempos::Main::DebReceipt, "1");
    // The clock is read once, so the date, the time and the invoice agree even around midnight.
    const auto now = desk_.clock.now();

    core::sale::CompletedSale invoice;
    core::sale::PrintReceipt& r = invoice.receipt;
    r.Invoice = receiptNumber;
    r.SaleDate = text::dateToStr(now);
    r.SaleTime = text::timeToStr(now);
    r.PayType = tender_;
    r.InvPayMethod = tender_ + HeadingTail;
    // A payment has no change: for 150.00 received, the amount, subtotal, amount due and tendered
    // are all 150.00.
    r.Amount = r.Tendered = r.InvSubTotal = r.InvAmountDue = r.InvTendered = *amount;
    r.SaleCashier = desk_.cashierShown ? desk_.cashierShown() : std::string();
    r.Folio = client->number;
    r.AccNum = client->number;
    r.AccName = fields.clientName;
    r.RekNu = fields.record;
    r.InvVatNum = vatNumber_;
    r.CodTel = client->tel;
    r.InvDriverNum = client->tagNumber;
    r.InvDriverName = client->contact;
    invoice.lines.push_back({{}, {}, ReceivedLine, {}, {}, *amount, {}, *amount, {}});
    invoice.ulmaqMode = true;

    const log::ErrorLog& log = desk_.sale.environment().errorLog;
    // The lambda captures by reference, which holds because bookDocument runs it before returning.
    // A client number that is not numeric throws here after the shift total was raised, and the
    // transaction then takes that back as well.
    const bool booked = bookDocument(
        desk_.prompter, log, {"TempData"}, {settings::qempos::Main::DebReceipt, "receipt number", receiptNumber},
        "payment", [&] {
            core::sale::UpdatePayType(log, tender_, *amount);
            core::sale::WriteRepRec(r, text::Currency{});
            domain::accounts::bookFirmPayment({firmClientAccountNumber(client->number), fields.clientName,
                                               "Payment POS", receiptNumber, r.SaleDate, r.SaleTime, *amount,
                                               std::to_string(desk_.TillActivePeriod), desk_.settings.ShiftNumberText,
                                               tender_});
        });
    if (!booked)
        return false;
    // Reached only after the commit, so a failed booking leaves the drawer shut.
    desk_.drawer.OpenCashDrawer(1, settings::qempos::Printers::Receipt);
    try {
        writeTaxInvoiceAfr(invoice, now, core::receipt::loadReceiptSettings(core::tillSettingsFile()));
    } catch (const std::exception& failure) {
        desk_.prompter.error("The payment is booked, but its tax invoice could not be written.\n\r" +
                             std::string(failure.what()));
        // Still true, since the money is booked and false would report the opposite to the window.
        // The reprint is skipped because the invoice was not written.
        return true;
    }
    if (desk_.tryReprintReceipt)
        desk_.tryReprintReceipt(receiptNumber);
    return true;
}

}  // namespace qem::till::accounts::debtors
