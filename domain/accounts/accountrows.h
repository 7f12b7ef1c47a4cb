#pragma once
// The rows the till appends to its account tables: the permanent and the shift's DebTrans (one
// row per transaction line), the shift's DebtRep (one row per account sale or payment) and COD.
// Each builder gives the fields its writer fills; every other field of the row stays empty.
// The till only ever appends to these tables.

#include "platform/db/fieldname.h"
#include "platform/db/value.h"
#include "platform/text/currency.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qem::domain::accounts {

using FieldValues = std::vector<std::pair<db::FieldName, db::Value>>;

// Appends one row with these fields to the table of the alias. Throws the engine's errors.
void appendRow(std::string_view alias, std::string_view table, const FieldValues& fields);

// The permanent DebTrans (PermData), which the back office takes over, and the open shift's (TempData).
enum class LedgerTable { Permanent, Shift };
std::string_view aliasOf(LedgerTable table);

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
FieldValues documentFields(const AccountDocument& document);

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

// The line's own fields: the charge (and payment), litres or quantity, the totals of fuel and
// shop, the discount, the vehicle and totaliser data.
FieldValues saleLineFields(const AccountSaleTexts& sale, const AccountSaleLine& line);

// A sale's DebTrans description: "1041-ABC123GP-45210" in the permanent table and
// "Inv - 1041 - ABC123GP 45210" in the shift's.
std::string saleDescription(LedgerTable table, std::string_view invoice, std::string_view registration,
                            std::string_view odometer);

// A DebtRep row of a sale: the account, the amount booked and the invoice.
FieldValues saleReportFields(double accNum, std::string_view accName, std::string_view invoice, text::Currency amount);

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
FieldValues paymentReportFields(const PaymentReport& report);

}  // namespace qem::domain::accounts
