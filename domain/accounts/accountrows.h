#pragma once
// The rows the till appends to its account tables: the permanent and the shift's DebTrans (one
// row per transaction line), the shift's DebtRep (one row per account sale or payment) and COD.
// Each builder gives the fields its writer fills; every other field of the row stays empty.
// The till only ever appends to these tables (tables/rows/appendrow.h).

#include "platform/text/currency.h"
#include "tables/rows/debtrans.h"
#include "tables/rows/debtrep.h"

#include <string>
#include <string_view>

namespace qem::domain::accounts {

// The permanent DebTrans (PermData), which the back office takes over, and the open shift's
// (TempData): the same fields but for their reserves.
using PermanentLine = row::DebTrans::PermData;
using ShiftLine = row::DebTrans::TempData;
enum class LedgerTable { Permanent, Shift };

// What every DebTrans row of one document carries: its number (invoice or receipt) as Number
// and ReceiptNumber, the account, the booking's date and time texts and the period.
struct AccountDocument {
    std::string number;
    double accNum = 0;
    std::string accName;
    std::string date;
    std::string time;
    int period = 0;
};
// A DebTrans row (PermanentLine or ShiftLine) with the document's fields only.
template <typename Line>
Line documentLine(const AccountDocument& document);

// One line of a sale booked to an account.
struct AccountSaleLine {
    bool fuel = false;
    std::string pump;  // fuel: pump and hose as the sale line holds them
    std::string hose;
    double pluCode = 0;  // shop
    std::string description;
    double quantity = 0;  // litres of a fuel line, the count (or weight) of a shop line
    text::Currency charged;     // booked to the account: a fuel line after discount, a shop line's counted amount
    text::Currency pumpTotal;   // fuel: the line's money before discount
    text::Currency ppl;         // fuel: the price per litre the pump charged, which the discount comes off
    text::Currency pplDiscount;
    std::string fleetNum;
    std::string odoNum;
    std::string driverName;
    std::string driverNum;
    double mecOpen = 0;
    double mecClose = 0;
    double elecOpen = 0;
    double elecClose = 0;
};

// The sale-wide texts of a sale's DebTrans rows.
struct AccountSaleTexts {
    std::string registration;
    std::string description;
    std::string orderNum;
    std::string attendant;
    int shift = 0;
    bool paysAtTill = false;  // Payment = Receipt, so the line leaves the balance as it was
};

// The document's DebTrans row of a sale line: the charge (and payment), litres or quantity, the
// totals of fuel and shop (0 for the other kind), the discount, the vehicle and totaliser data.
// Throws text::ConvertError when a fuel line's pump or hose is not a whole number.
template <typename Line>
Line saleLine(const AccountDocument& document, const AccountSaleTexts& sale, const AccountSaleLine& line);

extern template PermanentLine documentLine<PermanentLine>(const AccountDocument&);
extern template ShiftLine documentLine<ShiftLine>(const AccountDocument&);
extern template PermanentLine saleLine<PermanentLine>(const AccountDocument&, const AccountSaleTexts&,
                                                      const AccountSaleLine&);
extern template ShiftLine saleLine<ShiftLine>(const AccountDocument&, const AccountSaleTexts&, const AccountSaleLine&);

// A sale's DebTrans description: "1041-ABC123GP-45210" in the permanent table and
// "Inv - 1041 - ABC123GP 45210" in the shift's.
std::string saleDescription(LedgerTable table, std::string_view invoice, std::string_view registration,
                            std::string_view odometer);

// A DebtRep row of a sale: the account, the amount booked and the invoice.
row::DebtRep saleReport(double accNum, std::string_view accName, std::string_view invoice, text::Currency amount);

// A DebtRep row of a payment: "ACCOUNT PAYMENTS" of the shift report groups them by tender (StardOd).
struct PaymentReport {
    double accNum = 0;
    std::string accName;
    std::string description;
    std::string receiptNumber;
    std::string date;
    std::string time;
    text::Currency payment;
    std::string period;
    std::string shift;
    std::string tender;
};
row::DebtRep paymentReport(const PaymentReport& report);

}  // namespace qem::domain::accounts
