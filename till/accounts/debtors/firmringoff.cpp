/*
 * Rings off the open sale through the firm's window. While the cashier fills in the fields, the
 * handlers put the client's details, VAT number and change into the shared open sale. BitBtn1Click
 * then checks the client, pay type and tender, completes the receipt data and passes a
 * FirmSaleBooking to the desk's payment, whose completion has it write the account rows. When
 * completion fails, the receipt data is put back as it stood before OK filled it.
 */
#include "till/accounts/debtors/firmringoff.h"

#include "domain/accounts/accountwriters.h"
#include "till/accounts/debtors/accountsalelines.h"
#include "till/accounts/debtors/accountview.h"
#include "till/core/payment/salepayment.h"
#include "till/core/payment/tendercheck.h"

#include <algorithm>
#include <stdexcept>

namespace qem::till::accounts::debtors {

namespace {

// The sale's lines in the shift's account tables, booked inside the sale's completion.
class FirmSaleBooking final : public core::sale::SaleBooking {
public:
    FirmSaleBooking(domain::accounts::AccountSaleHeader header, std::string client, std::string name)
        : header_(std::move(header)), client_(std::move(client)), name_(std::move(name))
    {
    }

    core::sale::BookedSale book(const std::vector<core::sale::SaleTempLine>& lines, core::sale::PrintReceipt& receipt,
                          core::sale::ReceiptTexts& texts) override
    {
        // The header is built without these three; they are taken from the receipt handed in at
        // completion, so the account rows and the receipt carry the same invoice number, date and
        // time.
        header_.invoice = receipt.Invoice;
        header_.date = receipt.SaleDate;
        header_.time = receipt.SaleTime;
        // The rows go under the client given in the window, and a client number that is not
        // numeric throws here.
        domain::accounts::bookFirmSale(header_, firmClientAccountNumber(client_), name_, accountSaleLinesOf(lines));
        texts.ReceiptAccNum = client_;
        texts.ReceiptAccName = name_;
        receipt.InvAmountDue = receipt.Amount;
        return {receipt.PayType, receipt.Amount, core::sale::completionReceiptKind(receipt.PayType)};
    }

private:
    domain::accounts::AccountSaleHeader header_;
    std::string client_;
    std::string name_;
};

}  // namespace

// The VAT number lives in the open sale's receipt, not in this object, so one left from an earlier
// choice would otherwise stay on it.
void FirmRingOff::FormActivate() { desk_.sale.ReceiptData.InvVatNum.clear(); }

std::string FirmRingOff::outstanding() const { return fixedAmount(desk_.sale.totals.runningTotal); }

std::optional<std::string> FirmRingOff::clientShortcut(const std::string& typed)
{
    // Only a lone "+" is a shortcut; nullopt means the typed text stands.
    if (typed != "+")
        return std::nullopt;
    return firmCashAccount();
}

std::optional<FirmClient> FirmRingOff::edAccountNumExit(const std::string& client)
{
    const auto found = client_.leave(client);
    // A refused client leaves the receipt untouched. These details are written before OK takes its
    // copy, so they survive a failed completion.
    if (found) {
        core::sale::PrintReceipt& r = desk_.sale.ReceiptData;
        r.CodTel = found->tel;
        r.InvDriverNum = found->tagNumber;
        r.InvDriverName = found->contact;
    }
    return found;
}

bool FirmRingOff::recordSearchWanted(const std::string& client, const std::string& record)
{
    // The cash account is rung off without a record, so no search is offered for it. The setting
    // is read only when the record field is empty.
    return record.empty() && client != firmCashAccount();
}

void FirmRingOff::recordTyped() { desk_.sale.ReceiptData.InvVatNum.clear(); }

void FirmRingOff::recordChosen(const std::string& record)
{
    // A record not on file blanks the VAT number, but its record number is still kept for the
    // receipt.
    desk_.sale.ReceiptData.InvVatNum = recordVatNumber(record).value_or("");
    desk_.sale.ReceiptData.RekNu = record;
}

std::optional<std::string> FirmRingOff::tenderedShortcut(const std::string& typed) const
{
    if (typed != "+")
        return std::nullopt;
    return outstanding();
}

std::optional<std::string> FirmRingOff::edtenderdEnter(const std::string& tendered)
{
    const core::payment::TenderCheck check =
        core::payment::checkTender(tendered, desk_.sale.totals.runningTotal, core::payment::TenderComparison::Rounded);
    // Every verdict except Accepted gets the same message here, a missing amount included;
    // BitBtn1Click tells the two apart before it calls this.
    if (check.verdict != core::payment::TenderVerdict::Accepted) {
        desk_.prompter.show(
            {ui::MessageKind::Confirmation, core::payment::SalePayment::TooSmallMessage, ui::Buttons::Yes});
        return std::nullopt;
    }
    const std::string change = fixedAmount(check.change);
    desk_.sale.changeLabel = change;
    return change;
}

bool FirmRingOff::tenderedMayBeLeft(const std::string& tendered)
{
    // Only emptiness is tested; whether the text is a usable amount is left to checkTender.
    if (!tendered.empty())
        return true;
    desk_.errorSound();
    desk_.prompter.error(core::payment::SalePayment::NoAmountMessage);
    return false;
}

bool FirmRingOff::BitBtn1Click(const FirmRingFields& fields)
{
    // A client already accepted has its details on the receipt from leaving the field. Otherwise
    // the exit handler looks it up now, fills them in and reports a refusal itself.
    if (!client_.accepted(fields.client) && !edAccountNumExit(fields.client))
        return false;
    // Keeps the index into Headings below in range: 0 becomes 1, and anything past the end becomes
    // the last pay type.
    const int payType = std::clamp(fields.payType, 1, static_cast<int>(Headings.size()));
    const auto row = core::payment::findPayType(payType);
    if (!row)
        return false;
    core::sale::OpenSale& sale = desk_.sale;
    // The totals are worked out again before being read, so the tender is judged against the sale
    // as it now stands.
    sale.CalCulateSales();
    const text::Currency total = sale.totals.runningTotal;
    // Starts as exact payment with no change, which stands for pay types whose tender is the
    // total; whatever was typed as tendered is then ignored.
    core::payment::TenderCheck tender{core::payment::TenderVerdict::Accepted, total, text::Currency{}};
    if (!tenderIsTheTotal(payType)) {
        tender = core::payment::checkTender(fields.tendered, total, core::payment::TenderComparison::Rounded);
        if (tender.verdict == core::payment::TenderVerdict::NoAmount) {
            // Called with empty text for its error sound and message; the result is known to be
            // false.
            tenderedMayBeLeft({});
            return false;
        }
        if (tender.verdict == core::payment::TenderVerdict::TooSmall) {
            // Called for its message: the same text against the same total is too small again, so
            // the change label is not set.
            edtenderdEnter(fields.tendered);
            return false;
        }
    }

    core::sale::PrintReceipt& r = sale.ReceiptData;
    // `r` refers to the open sale's own data, so the copy must be taken before the first
    // assignment below.
    const core::sale::PrintReceipt before = r;
    r.SundryTotal = text::Currency{};
    r.AllowDiscount = false;
    r.Attendant.clear();
    r.Debtor = true;
    r.AccNum = fields.client;
    r.AccName = fields.clientName;
    r.RegNum = fields.registration;
    r.OdoMeter = fields.odometer;
    r.OrderNum = fields.orderNumber;
    r.RekNu = fields.record;
    r.InvTendered = tender.tendered;
    r.InvChange = tender.change;
    r.InvPayMethod = Headings[static_cast<std::size_t>(payType - 1)];
    r.PayType = row->Description;
    // The last pay type in Headings puts the client in the folio; all the others put the firm's
    // cash account there.
    r.Folio = payType == static_cast<int>(Headings.size()) ? fields.client : firmCashAccount();

    domain::accounts::AccountSaleHeader header;
    header.registration = fields.registration;
    header.odometer = fields.odometer;
    header.orderNum = fields.orderNumber;
    // The period is asked for at this moment when the desk supplies a way to ask; otherwise the
    // desk's stored period is used.
    header.period = desk_.GetActivePeriod ? desk_.GetActivePeriod() : desk_.TillActivePeriod;
    header.shift = desk_.settings.CurrentShift;
    FirmSaleBooking booking(header, fields.client, fields.clientName);
    if (!desk_.payment.completeBooked(booking, tender.tendered, tender.change)) {
        // Undoes every field set since the copy, so the sale does not go on as a debtor sale with
        // this client's account and pay type.
        r = before;
        return false;
    }
    // The sale is complete by now, so printing has no say in the result.
    if (desk_.printLastReceipt)
        desk_.printLastReceipt(false);
    return true;
}

}  // namespace qem::till::accounts::debtors
