/*
 * Rings off a sale to a COD customer. FormActivate empties the receipt's COD fields, Edit8Exit
 * looks the customer up and remembers the AutoPay flag, and BitBtn2Click fills the receipt and a
 * CodSale row and passes a booking object to the payment. The object's book() then adds the
 * receipt's date, time, invoice and total and the fuel sold, and writes the row.
 */
#include "till/accounts/debtors/codringoff.h"

#include "domain/accounts/accountwriters.h"
#include "platform/db/table.h"
#include "platform/text/floatformat.h"
#include "tables/fieldnames.h"

namespace qem::till::accounts::debtors {

namespace {

// The COD row of the sale, booked inside its completion.
class CodSaleBooking final : public core::sale::SaleBooking {
public:
    explicit CodSaleBooking(domain::accounts::CodSale row) : row_(std::move(row)) {}

    core::sale::BookedSale book(const std::vector<core::sale::SaleTempLine>& lines, core::sale::PrintReceipt& receipt,
                          core::sale::ReceiptTexts&) override
    {
        row_.date = receipt.SaleDate;
        row_.time = receipt.SaleTime;
        row_.invoice = receipt.Invoice;
        row_.invtotal = receipt.Amount;
        // The pump sale taken into the sale last.
        for (const core::sale::SaleTempLine& line : lines) {
            // Each fuel line overwrites the one before: with fuel of 20 litres, a shop item and
            // fuel of 35, the row says 35. Without fuel both fields keep their initial values.
            if (!line.FuelSale)
                continue;
            row_.description = line.Description;
            row_.liters = text::floatToStr(line.Quantity);
        }
        domain::accounts::bookCodSale(row_);
        return {receipt.PayType, receipt.Amount, core::sale::completionReceiptKind(receipt.PayType)};
    }

private:
    domain::accounts::CodSale row_;
};

}  // namespace

void CodRingOff::FormActivate()
{
    core::sale::PrintReceipt& r = desk_.sale.ReceiptData;
    for (std::string* field : {&r.CodAccNum, &r.CodAccName, &r.CodVehicleReg, &r.CodDeliverTo, &r.CodAddress1,
                               &r.CodAddress2, &r.CodTel, &r.CodRefNum})
        field->clear();
}

std::optional<CodCustomer> CodRingOff::Edit8Exit(const std::string& accountNumber)
{
    // Reset before anything can return or throw, so that an earlier customer's flag is not booked
    // with this one.
    autoPay_ = false;
    const auto number = domain::accounts::accountNumberOf(accountNumber);
    if (!number)
        return std::nullopt;
    namespace c = field::CODMast;
    db::Table customers("PermData", "CODMast");
    customers.open();
    std::optional<CodCustomer> found;
    if (customers.findKey({*number}))
        found = CodCustomer{customers.fieldByName(c::AccName).asString(), customers.fieldByName(c::Add1).asString(),
                            customers.fieldByName(c::Add2).asString(),    customers.fieldByName(c::Add3).asString(),
                            customers.fieldByName(c::Tel).asString(),     customers.fieldByName(c::AutoPay).asBoolean()};
    customers.close();
    autoPay_ = found && found->autoPay;
    return found;
}

bool CodRingOff::BitBtn2Click(const CodFields& fields)
{
    if (fields.accountNumber.empty())
        return false;
    core::sale::PrintReceipt& r = desk_.sale.ReceiptData;
    // A full copy, since a payment that is not completed must leave the receipt as it was found,
    // not just its COD fields.
    const core::sale::PrintReceipt before = r;
    r.CodAccNum = fields.accountNumber;
    r.CodAccName = fields.customerName;
    // The receipt's address fields sit one step apart from the dialog's: address1 is the delivery
    // line and address2 becomes CodAddress1, while the row below keeps the numbers as they are.
    r.CodDeliverTo = fields.address1;
    r.CodAddress1 = fields.address2;
    r.CodAddress2 = fields.address3;
    r.CodTel = fields.telephone;
    r.CodRefNum = fields.reference;
    r.CodVehicleReg = fields.registration;

    domain::accounts::CodSale row;
    row.accnum = fields.accountNumber;
    row.accname = fields.customerName;
    row.reg = fields.registration;
    row.add1 = fields.address1;
    row.add2 = fields.address2;
    row.add3 = fields.address3;
    row.ref = fields.reference;
    row.tel = fields.telephone;
    // Comes from the last Edit8Exit, not from fields, so the lookup has to run for this account
    // number first.
    row.autoPay = autoPay_;
    row.shift = desk_.settings.ShiftNumberText;
    CodSaleBooking booking(std::move(row));
    if (desk_.payment.completeBooked(booking))
        return true;
    r = before;
    return false;
}

}  // namespace qem::till::accounts::debtors
