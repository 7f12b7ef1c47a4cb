#include "till/accounts/debtors/firmpayment.h"

#include "platform/text/convert.h"
#include "platform/text/dateformat.h"
#include "till/accounts/debtors/documentbooking.h"
#include "till/accounts/ledger/accountwriters.h"
#include "till/core/receipt/receiptsettings.h"
#include "till/core/receipt/receiptwriter.h"
#include "till/core/sale/shifttables.h"
#include "till/core/tillsettingsfile.h"

#include <array>

namespace qem::debtors {

namespace {

constexpr std::array<const char*, 3> RowTenders{"Cash", "Card", "Cheque"};

}  // namespace

void FirmPayment::payTypeChosen(int row)
{
    if (row >= 1 && row <= static_cast<int>(RowTenders.size()))
        tender_ = RowTenders[static_cast<std::size_t>(row - 1)];
}

std::optional<FirmClient> FirmPayment::edAccountNumExit(const std::string& client) { return client_.leave(client); }

void FirmPayment::recordChosen(const std::string& record) { vatNumber_ = recordVatNumber(record).value_or(""); }

bool FirmPayment::BitBtn1Click(const FirmPaymentFields& fields)
{
    auto client = client_.accepted(fields.client);
    if (!client)
        client = edAccountNumExit(fields.client);
    if (!client)
        return false;
    const auto amount = tryStrToCurr(fields.amount);
    if (!amount) {
        desk_.errorSound();
        desk_.prompter.error(till::SalePayment::NoAmountMessage);
        return false;
    }
    const std::string receiptNumber = till::readCounter(qempos::Main::DebReceipt, "1");
    const auto now = desk_.clock.now();

    till::CompletedSale invoice;
    till::PrintReceipt& r = invoice.receipt;
    r.Invoice = receiptNumber;
    r.SaleDate = dateToStr(now);
    r.SaleTime = timeToStr(now);
    r.PayType = tender_;
    r.InvPayMethod = tender_ + HeadingTail;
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

    const ErrorLog& log = desk_.sale.environment().errorLog;
    const bool booked = bookDocument(
        desk_.prompter, log, {"TempData"}, {qempos::Main::DebReceipt, "receipt number", receiptNumber}, "payment", [&] {
            till::UpdatePayType(log, tender_, *amount);
            till::WriteRepRec(r, Currency{});
            ledger::bookFirmPayment({firmClientAccountNumber(client->number), fields.clientName, "Payment POS", receiptNumber, r.SaleDate, r.SaleTime,
                                     *amount, std::to_string(desk_.TillActivePeriod), desk_.settings.ShiftNumberText,
                                     tender_});
        });
    if (!booked)
        return false;
    desk_.drawer.OpenCashDrawer(1, qempos::Printers::Receipt);
    try {
        writeTaxInvoiceAfr(invoice, now, loadReceiptSettings(tillSettingsFile()));
    } catch (const std::exception& failure) {
        desk_.prompter.error("The payment is booked, but its tax invoice could not be written.\n\r" +
                             std::string(failure.what()));
        return true;
    }
    if (desk_.tryReprintReceipt)
        desk_.tryReprintReceipt(receiptNumber);
    return true;
}

}  // namespace qem::debtors
