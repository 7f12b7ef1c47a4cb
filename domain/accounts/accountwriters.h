#pragma once
// Each of the till's account writers books its rows here, inside the caller's transaction over
// PermData and TempData, and throws (the engine's errors, AccountMissing) to leave everything
// unbooked:
//   a debtor sale:   per line a permanent and a shift DebTrans row, the account's totals, the
//                    vehicle's runningodfc, one DebtRep row;
//   a payment:       a permanent and a shift DebTrans row, the account's totals, a DebtRep row;
//   a manual invoice: a permanent DebTrans row, under the shift it was raised in, and the
//                    account's totals;
//   the firm's sale: per line a shift DebTrans row, one DebtRep row;
//   the firm's payment: a DebtRep row only;
//   a COD sale:      a COD row.
// The account's totals move by what its permanent rows add up to (ledgerbooking.h). The sum rule of
// an account sale: its lines' charges add up to the DebtRep Amount, the sale total less the
// discounts of its fuel lines, and to the rise of RunningTotalFC unless the account pays at the
// till, whose rows carry the payment as well.

#include "domain/accounts/accountrows.h"
#include "domain/accounts/debtoraccount.h"
#include "domain/accounts/fueldiscount.h"

#include <optional>
#include <string>
#include <vector>

namespace qem::domain::accounts {

// The account sale's texts and stamps, as the ring-off collected them.
struct AccountSaleHeader {
    std::string invoice;
    std::string registration;
    std::string odometer;          // typed at the ring-off: RunningOd, the vehicle's runningodfc
    std::string previousOdometer;  // the vehicle's last odometer: OdoNum of the debtor ring-off
    std::string orderNum;
    std::string attendant;
    std::string date;
    std::string time;
    int period = 0;
    int shift = 0;
};

// What an account sale came to.
struct AccountSaleTotals {
    text::Currency charged;      // booked to the account: the sale total less the discounts
    text::Currency discount;     // of all fuel lines
    text::Currency pumpTotal;    // the fuel lines' money
    text::Currency discountedPumpTotal;
    text::Currency sundryTotal;  // the shop and weighed lines
    double litres = 0;
    text::Currency pplDiscount;  // of the last fuel line
    bool discountAllowed = false;  // a fuel line was discounted on an account that allows it
};

// The lines as the account is charged for them; the grades give fuel lines their discount rate.
std::vector<AccountSaleLine> chargeSaleLines(const DebtorAccount& account, const std::vector<FuelGrade>& grades,
                                             std::vector<AccountSaleLine> lines);
AccountSaleTotals totalsOf(const DebtorAccount& account, const std::vector<AccountSaleLine>& lines);

// The debtor ring-off. `tender` is set for an account that pays at the till ("Cash", "Card",
// "Cheque"): its rows carry the payment too and DebtRep names the tender.
AccountSaleTotals bookDebtorSale(const DebtorAccount& account, const AccountSaleHeader& header,
                                 const std::vector<AccountSaleLine>& lines, const std::optional<std::string>& tender);

// The debtor payment window's payment (the DebTrans Description and the DebtRep row's text).
struct AccountPayment {
    AccountDocument document;  // number: the receipt number
    std::string description;
    text::Currency amount;
    std::string tender;
    int shift = 0;
};
void bookDebtorPayment(const AccountPayment& payment);

// A manual invoice: raises the account by its amount; the shift lets the office's shift import take it.
struct ManualInvoice {
    AccountDocument document;  // number: the invoice number
    std::string description;
    text::Currency amount;
    int shift = 0;
};
void bookManualInvoice(const ManualInvoice& invoice);

// The firm's ring-off: the client's (or the cash account's) rows in the shift only; no discount.
text::Currency bookFirmSale(const AccountSaleHeader& header, double accNum, const std::string& accName,
                            const std::vector<AccountSaleLine>& lines);

// The firm's payment: a DebtRep row, nothing in DebTrans, no account total.
void bookFirmPayment(const PaymentReport& report);

// A COD sale, as the COD ring-off writes it.
struct CodSale {
    std::string accnum;
    std::string accname;
    std::string reg;
    std::string add1;
    std::string add2;
    std::string add3;
    std::string ref;
    std::string tel;
    std::string date;
    std::string time;
    text::Currency invtotal;
    bool autoPay = false;  // paid at once: paytotal = invtotal and paid
    std::string shift;
    std::string invoice;
    std::string description;  // the fuel type of the pump sale last taken into the sale
    std::string liters;
};
void bookCodSale(const CodSale& sale);

}  // namespace qem::domain::accounts
