// The account books at the till: whatever the till books, in any order, every account's
// RunningTotalFC, PermReceipt and Permpayment equal what its permanent DebTrans rows add up to.
// Seeded random mixes of every kind of booking, checked after each one.

#include "till/accounts/autosale/debtorautosale.h"
#include "till/accounts/debtors/accountview.h"
#include "till/accounts/debtors/codringoff.h"
#include "till/accounts/debtors/debtorpayments.h"
#include "till/accounts/debtors/debtorringoff.h"
#include "till/accounts/debtors/firmpayment.h"
#include "till/accounts/debtors/firmringoff.h"
#include "till/accounts/debtors/manualinvoice.h"

#include "domain/documents/documentcounter.h"
#include "platform/db/database.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "tables/fieldnames.h"
#include "testing/demo/demoaccounts.h"
#include "till/accounts/debtors/tests/accountstation.h"
#include "till/core/sale/invoicecounter.h"
#include "till/forecourt/posting/currentpumpsale.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>

namespace qem::till::accounts::debtors::testing {
namespace {

using db::moneyOf;
using db::moneyValue;
using core::sale::testing::money;
namespace dt = field::DebTrans;
namespace dm = field::DebtMast;

// The receipts and payments are summed for this period alone, so it has to match the period the
// desk and autoSales book under; the balance runs over all periods.
constexpr int ActivePeriod = 3;  // the desk's

// One side of the comparison: either what DebtMast keeps for an account or what its rows add up
// to. Equality is exact, with no tolerance for a stray cent.
struct Totals {
    text::Currency receipts;
    text::Currency payments;
    text::Currency balance;  // RunningTotalFC
    bool operator==(const Totals&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Totals& t)
{
    return out << "receipts " << t.receipts << ", payments " << t.payments << ", balance " << t.balance;
}

// What each account's rows add up to: those the office took over (Import) no longer count.
std::map<double, Totals> rowTotals()
{
    // Keyed by the account number as a double. Both tables are read with asFloat, so equal numbers
    // give equal keys.
    std::map<double, Totals> totals;
    db::Table rows("PermData", "DebTrans");
    rows.open();
    for (rows.first(); !rows.eof(); rows.next()) {
        if (rows.fieldByName(dt::Import).asBoolean())
            continue;
        // The first row of an account creates its totals at zero.
        Totals& t = totals[rows.fieldByName(dt::AccNum).asFloat()];
        const text::Currency receipt = moneyOf(rows.fieldByName(dt::Receipt));
        const text::Currency payment = moneyOf(rows.fieldByName(dt::Payment));
        // A Receipt raises what the account owes and a Payment lowers it: a charge of 446.80 and a
        // payment of 300.00 leave a balance of 146.80. This is done before the period is looked
        // at, since older periods are still owed.
        t.balance += receipt - payment;
        if (rows.fieldByName(dt::Period).asInteger() == ActivePeriod) {
            t.receipts += receipt;
            t.payments += payment;
        }
    }
    return totals;
}

// PermReceipt and Permpayment are kept as floating point, unlike RunningTotalFC. Turning them into
// Currency drops the tiny errors that repeated additions leave, which the exact comparison would
// otherwise report.
text::Currency floatMoney(db::Table& row, db::FieldName field)
{
    return text::Currency::fromDouble(row.fieldByName(field).asFloat());
}

::testing::AssertionResult booksAgree()
{
    const std::map<double, Totals> fromRows = rowTotals();
    db::Table accounts("PermData", "DebtMast");
    accounts.open();
    for (accounts.first(); !accounts.eof(); accounts.next()) {
        const double accNum = accounts.fieldByName(dm::AccNum).asFloat();
        const Totals kept{floatMoney(accounts, dm::PermReceipt), floatMoney(accounts, dm::Permpayment),
                          moneyOf(accounts.fieldByName(dm::RunningTotalFC))};
        const auto found = fromRows.find(accNum);
        // An account without rows has to keep zeros; skipping it would miss totals raised with no
        // row to explain them.
        const Totals summed = found == fromRows.end() ? Totals{} : found->second;
        if (kept != summed)
            return ::testing::AssertionFailure() << "account " << accNum << " keeps " << kept << " but its rows add up to "
                                                 << summed;
    }
    return ::testing::AssertionSuccess();
}

// A station with every kind of booking as a method. Each one draws its own details from the shared
// generator, works the till's classes in the order a window would, expects the booking to succeed
// and returns a short description for the failure message.
class AccountBooks : public AccountStation {
protected:
    AccountBooks()
    {
        qem::testing::demo::seedFirmMode();
        // Start from books that agree: no rows of the till's, so no totals; the office's own
        // bookings carry Import and count for nothing here.
        db::Table accounts("PermData", "DebtMast");
        accounts.open();
        for (accounts.first(); !accounts.eof(); accounts.next()) {
            accounts.edit();
            accounts.fieldByName(dm::RunningTotalFC).setValue(moneyValue(text::Currency{}));
            accounts.fieldByName(dm::PermReceipt).setAsFloat(0);
            accounts.fieldByName(dm::Permpayment).setAsFloat(0);
            accounts.post();
        }
        db::Table office("PermData", "DebTrans");
        office.open();
        // This row lies in the active period on an account the test books to, so counting it by
        // mistake would put receipts and balance out by 500.00 at once.
        office.append();
        office.fieldByName(dt::AccNum).setAsFloat(qem::testing::demo::kDemoDiscountAccount);
        office.fieldByName(dt::Period).setAsInteger(ActivePeriod);
        office.fieldByName(dt::Receipt).setValue(moneyValue(money("500.00")));
        office.fieldByName(dt::Import).setAsBoolean(true);
        office.post();
    }

    // Both bounds are in cents and included: amount(-60, 60) gives -0.60 to 0.60. A cent is 100
    // raw units, as Currency keeps four decimals.
    text::Currency amount(int lowCents, int highCents)
    {
        return text::Currency::fromRaw(std::uniform_int_distribution<int>(lowCents, highCents)(random) * 100LL);
    }
    // The list must not be empty, or size() - 1 wraps round to a huge index. The result refers
    // into the list, so when that is a temporary the value has to be copied or used within the
    // same statement.
    template <typename T>
    const T& oneOf(const std::vector<T>& choices)
    {
        return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
    }

    // One to three lines in the open sale: deliveries at a price of their own (the grade's
    // price may have changed since), and shop items.
    void ringUp()
    {
        const int lines = std::uniform_int_distribution<int>(1, 3)(random);
        for (int line = 0; line < lines; ++line) {
            // About one line in four is a shop item, the rest are fuel.
            if (std::bernoulli_distribution(0.25)(random)) {
                sale.BitBtn1Click("101");
                continue;
            }
            const auto& [grade, price] = oneOf(grades);
            const text::Currency ppl = money(price) + amount(-60, 60);
            // The same draw serves as litres: 2000 cents are 200000 raw units, which divided by
            // Scale make 20 litres. The range is 1 to 60 litres in hundredths.
            const double litres = static_cast<double>(amount(100, 6000).raw()) / text::Currency::Scale;
            const std::string litresText = fixedAmount(text::Currency::fromDouble(litres));
            // The line's total is rounded to cents, as litres times price can run to more
            // decimals: 10.55 × 22.49 = 237.2695 is rung up as 237.27.
            addFuel(grade, litresText.c_str(), fixedAmount((ppl * litres).roundedTo(2)).c_str(),
                    fixedAmount(ppl).c_str(), line + 1);
        }
        // Read for each sale, since the bookings before it may have moved the counter.
        sale.ReceiptData.Invoice = core::sale::ReadInvoiceNumber();
    }

    // An empty tender leaves the sale on the account; a named one is for the account that pays at
    // the till.
    std::string debtorRingOff(int account, const std::string& tender)
    {
        ringUp();
        sale.ReceiptData.PayType = "Debtor";
        DebtorRingOff ringOff(desk);
        EXPECT_EQ(ringOff.edAccountNumEnter(std::to_string(account)), DebtorRingOff::Lookup::Found);
        EXPECT_TRUE(ringOff.BitBtn2Click({std::to_string(account), "", "", "PO-9", "", "MARY", tender}));
        return "ring-off to " + std::to_string(account) + (tender.empty() ? "" : " paid by " + tender);
    }

    std::string payment()
    {
        const int account = oneOf(accountsOnFile);
        // From -50.00 to 900.00, so payments that raise the balance are in the mix too.
        const text::Currency paid = amount(-5000, 90000);
        DebtorPayments payments(desk);
        EXPECT_EQ(payments.accountNumberChanged(std::to_string(account)), DebtorPayments::Lookup::Found);
        // The tenders are asked for only after the account has been found, and one of those
        // offered is used.
        const std::string tender = oneOf(payments.tenders());
        EXPECT_TRUE(payments.BitBtn2Click(fixedAmount(paid), tender));
        return "payment of " + fixedAmount(paid) + " on " + std::to_string(account) + " in " + tender;
    }

    std::string manualInvoice()
    {
        const int account = oneOf(accountsOnFile);
        // From -20.00 to 900.00; a negative charge lowers the account.
        const text::Currency charged = amount(-2000, 90000);
        EXPECT_TRUE(ManualInvoices(desk).BitBtn1Click(std::to_string(account), "Manual Inv", fixedAmount(charged)));
        return "manual invoice of " + fixedAmount(charged) + " on " + std::to_string(account);
    }

    std::string codSale()
    {
        ringUp();
        sale.ReceiptData.PayType = "COD Account";
        const std::string customer = oneOf(std::vector<std::string>{"501", "502"});
        CodRingOff ringOff(desk);
        // The window's steps come before OK: activation, then leaving the customer field.
        ringOff.FormActivate();
        ringOff.Edit8Exit(customer);
        EXPECT_TRUE(ringOff.BitBtn2Click({customer, "BUILDRITE HARDWARE", "S MOKOENA", "5 Depot Street", "", "", "", ""}));
        return "COD sale to " + customer;
    }

    std::string firmSale()
    {
        ringUp();
        // Firm mode is on for this sale alone and is put back below, so that the next booking
        // drawn runs in the ordinary mode. A failed EXPECT does not return, so the reset is still
        // reached.
        environment.settings.UlmaqMode = true;
        const int payType = std::uniform_int_distribution<int>(1, 4)(random);
        FirmRingOff ringOff(desk);
        ringOff.FormActivate();
        EXPECT_TRUE(ringOff.edAccountNumExit("100231"));
        ringOff.recordChosen("20410001");
        // Exactly the outstanding amount is tendered, which suits all four pay types: cash is
        // enough and leaves no change, and the others take the total anyway.
        EXPECT_TRUE(ringOff.BitBtn1Click(
            {"100231", "VAN WYK BOERDERY", "CA 1234", "", "", "20410001", ringOff.outstanding(), payType}));
        environment.settings.UlmaqMode = false;
        return "firm's sale in pay type " + std::to_string(payType);
    }

    // Needs no open sale, so nothing is rung up first.
    std::string firmPayment()
    {
        FirmPayment payment(desk);
        payment.payTypeChosen(std::uniform_int_distribution<int>(1, 3)(random));
        EXPECT_TRUE(payment.edAccountNumExit("100231"));
        payment.recordChosen("20410001");
        EXPECT_TRUE(payment.BitBtn1Click({"100231", "VAN WYK BOERDERY", "20410001", "300.00"}));
        return "firm's payment";
    }

    std::string autoSale()
    {
        const int account = oneOf(accountsOnFile);
        const auto& [grade, price] = oneOf(grades);
        // The delivery is put together by hand and never passes through the open sale.
        forecourt::posting::CurrentPumpSale delivery;
        delivery.Pump = delivery.Hose = 2;
        delivery.FuelType = grade;
        delivery.AccNum = std::to_string(account);
        delivery.PPL = money(price) + amount(-60, 60);
        delivery.Litres = static_cast<double>(amount(100, 6000).raw()) / text::Currency::Scale;
        delivery.Money = (delivery.PPL * delivery.Litres).roundedTo(2);
        // The posting writes within a transaction that the caller opens over both databases. It
        // hands back its counter's advance, which commitWithCounters takes along with the commit,
        // so the number and the booking belong together.
        db::Transaction step({db::Database::fromAlias("PermData"), db::Database::fromAlias("TempData")});
        const auto advance = autoSales.PostDebtorAutoSale(2, delivery);
        domain::documents::commitWithCounters(step, {advance});
        return "auto sale of " + fixedAmount(delivery.Money) + " to " + std::to_string(account);
    }

    std::string bookOneAtRandom()
    {
        // Eight equal chances, the last falling to default. Case 6 is split again, so a firm's
        // sale and a firm's payment each come up once in sixteen. A new kind of booking needs a
        // case and a wider range.
        switch (std::uniform_int_distribution<int>(0, 7)(random)) {
        case 0:
            return debtorRingOff(qem::testing::demo::kDemoDiscountAccount, "");
        case 1:
            return debtorRingOff(qem::testing::demo::kDemoAtLimitAccount, "");
        case 2:
            return debtorRingOff(qem::testing::demo::kDemoPaysAtTillAccount,
                                 oneOf(std::vector<std::string>{"Cash", "Card", "Cheque"}));
        case 3:
            return payment();
        case 4:
            return manualInvoice();
        case 5:
            return codSale();
        case 6:
            return oneOf(std::vector<int>{0, 1}) ? firmSale() : firmPayment();
        default:
            return autoSale();
        }
    }

    // Seeded by the test before each mix. The generator's numbers are fixed by the C++ standard
    // but the distributions' results are not, so a seed may give another mix with another standard
    // library.
    std::mt19937 random;
    const std::vector<int> accountsOnFile{qem::testing::demo::kDemoDiscountAccount,
                                          qem::testing::demo::kDemoPaysAtTillAccount,
                                          qem::testing::demo::kDemoAtLimitAccount};
    // Starting prices only; ringUp and autoSale each move them by up to 0.60 either way.
    const std::vector<std::pair<std::string, const char*>> grades{
        {"UNLEADED 95", "22.49"}, {"UNLEADED 93", "22.13"}, {"DIESEL 50PPM", "21.02"}, {"DIESEL 500PPM", "20.87"}};
    autosale::DebtorAutoSalePosting autoSales{{clock, [] { return ActivePeriod; }, [] { return 7; }}};
};

TEST_F(AccountBooks, AgreeWithTheirRowsAfterEveryBookingOfAnyMix)
{
    // Shows that the constructor left agreeing books, so that a later failure can be put down to a
    // booking.
    ASSERT_TRUE(booksAgree()) << "at the start";
    // The station is not reset between seeds: each mix goes on from the books of the one before,
    // 64 bookings in all.
    for (const unsigned seed : {1u, 7u, 34u, 2026u}) {
        random.seed(seed);
        std::ostringstream done;
        for (int step = 1; step <= 16; ++step) {
            done << step << ". " << bookOneAtRandom() << "\n";
            // Checked after every booking and stopped at the first difference, so the last entry
            // in the printed list is the booking that caused it.
            ASSERT_TRUE(booksAgree()) << "seed " << seed << " after\n" << done.str();
        }
    }
}

}  // namespace
}  // namespace qem::till::accounts::debtors::testing
