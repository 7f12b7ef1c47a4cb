/*
 * Writes the money side of the shift report, from the voids, account, payout, drop and card rows
 * to the closing sales summary. Each section walks one table, prints a line per row it accepts and
 * ends with totals, inside a guard of its own. The sections are linked through run.totals: the
 * account transactions, payouts and drops leave figures there that WriteSalesSummary reads, so
 * they have to run before it. The summary also relies on auto sale and sundry totals that are not
 * computed here. It resets the pay type rows it printed and clears three of the shared totals for
 * the next close.
 */
#include "till/shift/close/moneysections.h"

#include "platform/fieldtext/fieldtext.h"
#include "platform/text/characters.h"
#include "platform/text/numbertext.h"
#include "till/shift/close/reportcolumns.h"
#include "till/shift/close/sectionlookups.h"
#include "till/shift/close/sectiontexts.h"
#include "till/shift/close/shiftfields.h"
#include "till/shift/close/steppedtable.h"

#include <exception>
#include <set>
#include <string>

namespace qem::till::shift::close {
namespace {

namespace n = names;

std::string textOf(db::Table& row, db::FieldName name) { return fieldtext::fieldText(row.fieldByName(name)); }

std::string moneyColumn(text::Currency amount, int width) { return text::ReportPadLeft(amountText(amount), width); }

// The invoices of this till's shift: the receipts it printed.
std::set<std::string> shiftReceipts()
{
    // Invoices are kept as text because WriteCodTransactions looks up COD's invoice number as
    // text; a receipt number that occurs twice is held once.
    std::set<std::string> invoices;
    db::Table receipts(n::TempData, "RepRec");
    receipts.open();
    for (receipts.first(); !receipts.eof(); receipts.next())
        invoices.insert(receipts.fieldByName(field::RepRec::Invoice).asString());
    receipts.close();
    return invoices;
}

// The payments received on accounts in the shift: the rows of DebtRep that book no sale (their
// Amount is zero). The tender's pay type took them in, but they are no sales. A failure leaves
// the total as far as it got.
text::Currency accountPaymentsReceived()
{
    namespace f = field::DebtRep;
    // Declared outside the try so that the sum reached before a failure is still returned. A row
    // with Amount 0 and Payment 200 adds 200; a COD sale with Amount 100 and Payment 100 adds
    // nothing, because it is a sale.
    text::Currency total{};
    try {
        db::Table accounts(n::TempData, "DebtRep");
        accounts.open();
        for (accounts.first(); !accounts.eof(); accounts.next())
            if (moneyOf(accounts.fieldByName(f::Amount)) == text::Currency{})
                total += moneyOf(accounts.fieldByName(f::Payment));
        accounts.close();
    } catch (const std::exception&) {
        // The breakdown takes off the payments it could add up.
    }
    return total;
}

// What a row that cannot be read does to its section. The voids use EndsSection and the payouts
// IsSkipped, so one bad payout does not cost the report its payouts total.
enum class UnreadableRow { EndsSection, IsSkipped };

// The rows of the voids and the payouts: number, a text, time and amount, then their total.
text::Currency writeNumberedAmounts(ShiftCloseRun& run, std::string_view table, db::FieldName text,
                                    UnreadableRow unreadable)
{
    namespace f = field::Void;  // CashPay's Number, Time and Amount are named alike
    // Handed back only after the total line is written. If the walk throws, the caller gets no sum
    // and what it does with the sum does not happen.
    text::Currency sum{};
    SteppedTable rows(run, n::TempData, table);
    // The whole line is built before it is written and the amount is added last, so a row with an
    // unreadable field leaves neither a line nor a share in the total.
    const auto writeRow = [&](db::Table& row) {
        const text::Currency amount = moneyOf(row.fieldByName(f::Amount));
        // The columns and the blanks between them make 2+1+14+1+12+1+9 = 40 characters when the
        // values fit, so a wider column has to be paid for by another.
        run.report.line(text::ReportPadLeft(textOf(row, f::Number), 2) + " " +
                        PadRight(row.fieldByName(text).asString(), 14) + " " + PadRight(textOf(row, f::Time), 12) +
                        " " + moneyColumn(amount, 9));
        sum += amount;
    };
    if (unreadable == UnreadableRow::IsSkipped)
        rows.forEachReadableRow(writeRow);
    else
        rows.forEachRow(writeRow);
    run.report.dashes();
    run.report.line(symbolTotalLine("Total  ", sum));
    return sum;
}

// END OF SALE and RECEIPT VOIDS: one layout over the line voids and the receipt voids.
void writeVoids(ShiftCloseRun& run, std::string_view title, std::string_view table,
                const settings::QemPosKey<int>& counter)
{
    namespace f = field::Void;
    guarded([&] {
        run.report.beginSection(title, {"Nu Cashier              Time      Amount"});
        writeNumberedAmounts(run, table, f::Cashier, UnreadableRow::EndsSection);
        // The counter's return to 1 is only queued here, to be written after the commit: a close
        // that does not commit must leave the till's numbering as it was. It is queued last, so a
        // section that failed midway does not restart the count.
        run.settingsAfterCommit.push_back(settingAfterCommit(counter, "1"));
    });
}

}  // namespace

void WriteAttendantAutoSales(ShiftCloseRun& run)
{
    namespace f = field::AutoAtt;
    guarded([&] {
        run.report.beginSection("ATT. Auto Sales  - TOTAL SALES  -  Drops", {"Name             Total Sales Totals Drop"});
        SteppedTable attendants(run, n::TempData, "AutoAtt");
        attendants.forEachRow([&](db::Table& row) {
            // The name, two figures and the gap between them fill 20+8+4+8 = 40 characters.
            run.report.line(PadRight(row.fieldByName(f::name).asString(), 20) +
                            text::ReportPadLeft(textOf(row, f::Sale), 8) + "    " +
                            text::ReportPadLeft(textOf(row, f::Drop), 8));
        });
        run.report.dashes();
    });
}

void WriteAccountTransactions(ShiftCloseRun& run)
{
    namespace f = field::DebtRep;
    guarded([&] {
        run.report.beginSection("ACCOUNT TRANSACTIONS - Less All Discount", {"Acc.Num  Acc.Name  Inv.Nu. Amount Disc. "});
        // Both figures are added to row by row below and read later by WriteSalesSummary, so they
        // have to start at zero. If the section fails midway, the summary works with what had been
        // added by then.
        run.totals.DebtorAutoSalesTotal = {};
        run.totals.AccountDiscountTotal = {};
        text::Currency debtorTotal{};
        text::Currency codTotal{};
        SteppedTable accounts(run, n::TempData, "DebtRep");
        accounts.forEachReadableRow([&](db::Table& row) {
            const text::Currency amount = moneyOf(row.fieldByName(f::Amount));
            // A sale paid in full on the spot counts as COD: Amount 100 with Payment 100 goes to
            // the COD total, Amount 100 with Payment 0 to the debtor total. A pure account payment
            // has Amount 0 and so changes neither total.
            const bool cod = moneyOf(row.fieldByName(f::Payment)) == amount;
            const text::Currency discount = moneyOf(row.fieldByName(f::Receipt));
            const bool autoSale = row.fieldByName(f::Description).asString() == "AutoSale";
            // Rows without a positive amount print no line but still go through the sums below, so
            // a negative amount lowers its total without being shown.
            if (amount > text::Currency{})
                run.report.line(text::ReportPadRight(textOf(row, f::AccNum), 6) +
                                PadRight(row.fieldByName(f::AccName).asString(), 10) + (cod ? "COD" : "  ") +
                                text::ReportPadRight(textOf(row, f::ReceiptNumber), 6) + " " + moneyColumn(amount, 8) +
                                " " + moneyColumn(discount, 5));
            if (cod) {
                codTotal += amount;
            } else {
                debtorTotal += amount;
                // Only auto sales on account, not COD ones, enter this figure; the summary uses it
                // to split the auto sales into a cash and a debtor part.
                if (autoSale)
                    run.totals.DebtorAutoSalesTotal += amount;
            }
            // The discount is summed for COD and debtor rows alike, whether or not the row printed
            // a line.
            run.totals.AccountDiscountTotal += discount;
        });
        run.report.dashes();
        run.report.line(symbolTotalLine("    Debtor Total ", debtorTotal));
        run.report.line(symbolTotalLine("  Discount Total ", run.totals.AccountDiscountTotal));
        // The COD total line appears only when there is something to show, while the two lines
        // above it are printed even at zero.
        if (codTotal > text::Currency{})
            run.report.line(symbolTotalLine("COD Debtor Total ", codTotal));
    });
}

void WriteAccountPayments(ShiftCloseRun& run)
{
    namespace f = field::DebtRep;
    guarded([&] {
        run.report.beginSection("ACCOUNT PAYMENTS", {"Acc Num Acc Name           Type   Amount"});
        struct Method {
            std::string_view name;
            std::string_view label;
            text::Currency total{};
        };
        // The names are matched exactly against the StardOd text. A payment with another text is
        // still listed and counted in the grand total, so the four method totals can add up to
        // less than it.
        Method methods[] = {{"Cash", "Cash Total    "},
                            {"Card", "Card Total    "},
                            {"Cheque", "Cheque Total  "},
                            {"BankTransfer", "BankTransfer  "}};
        text::Currency total{};
        SteppedTable accounts(run, n::TempData, "DebtRep");
        accounts.forEachReadableRow([&](db::Table& row) {
            const text::Currency payment = moneyOf(row.fieldByName(f::Payment));
            // A positive payment is the sole condition, so a COD sale is listed here as well.
            // accountPaymentsReceived differs: it counts only rows whose Amount is zero.
            if (payment <= text::Currency{})
                return;
            const std::string method = row.fieldByName(f::StardOd).asString();
            // The method is cut to four characters to fit its column: Cheque prints as Cheq and
            // BankTransfer as Bank. The totals below compare the full text.
            run.report.line(text::ReportPadRight(textOf(row, f::AccNum), 7) + " " +
                            PadRight(row.fieldByName(f::AccName).asString(), 15) + " - " +
                            std::string(text::leadingCharacters(method, 4)) + moneyColumn(payment, 9));
            total += payment;
            for (auto& m : methods)
                if (m.name == method)
                    m.total += payment;
        });
        run.report.dashes();
        for (const auto& m : methods)
            run.report.line(symbolTotalLine(m.label, m.total));
        run.report.dashes();
        run.report.line(symbolTotalLine("Total  ", total));
    });
}

void WriteCodTransactions(ShiftCloseRun& run)
{
    namespace f = field::COD;
    guarded([&] {
        run.report.beginSection("COD ACCOUNT TRANSACTIONS                ", {"Acc.Num  Acc.Name      Inv.Nu.   Amount "});
        // Collected once before the walk, so that each COD row costs a set lookup instead of
        // another pass over the receipts.
        const std::set<std::string> receipts = shiftReceipts();
        const std::string shift = run.shiftText();
        text::Currency sum{};
        SteppedTable cod(run, n::PermData, "COD");
        cod.forEachTakenRow([&](db::Table& row) {
            const text::Currency amount = moneyOf(row.fieldByName(f::invtotal));
            const std::string invoice = row.fieldByName(f::InvNu).asString();
            // COD lies in the permanent data and can hold rows of other shifts, so the shift text
            // is checked; the receipt set then keeps only invoices this till printed. The returned
            // value tells the walk whether the row was used.
            if (row.fieldByName(f::shift).asString() != shift || amount <= text::Currency{} ||
                !receipts.contains(invoice))
                return false;
            run.report.line(text::ReportPadRight(row.fieldByName(f::accnum).asString(), 7) + " " +
                            PadRight(row.fieldByName(f::accname).asString(), 16) + " " +
                            text::ReportPadRight(invoice, 6) + " " + moneyColumn(amount, 8));
            sum += amount;
            return true;
        });
        run.report.dashes();
        run.report.line(symbolTotalLine("Total  ", sum));
    });
}

void WriteEndOfSale(ShiftCloseRun& run) { writeVoids(run, "END OF SALE", "Void", settings::qempos::Main::EndCount); }

void WriteReceiptVoids(ShiftCloseRun& run)
{
    writeVoids(run, "RECEIPT VOIDS", "SaleVoid", settings::qempos::Main::SaleEndCount);
}

void WriteCashPayouts(ShiftCloseRun& run)
{
    namespace f = field::CashPay;
    guarded([&] {
        run.report.beginSection("CASH PAYOUTS", {"Nu Description    Time            Amount"});
        // The total is set only when the walk has come to its end. If the section fails,
        // PayoutsTotal keeps its former value, which WriteSalesSummary cleared at the end of its
        // last run.
        run.totals.PayoutsTotal = writeNumberedAmounts(run, "CashPay", f::Description, UnreadableRow::IsSkipped);
    });
}

void WriteCashDrops(ShiftCloseRun& run)
{
    namespace f = field::DropLog;
    guarded([&] {
        run.report.beginSection("CASH DROPS", {"Nu BagNu   P/Type     Time      Amount"});
        text::Currency chequeTotal{};
        // DropLog may not exist. The section is then still printed, with no rows and a cheque
        // total of zero.
        if (db::Table(n::TempData, "DropLog").exists()) {
            int position = 0;
            SteppedTable drops(run, n::TempData, "DropLog");
            drops.forEachRow([&](db::Table& row) {
                const text::Currency amount = moneyOf(row.fieldByName(f::Amount));
                const std::string payType = row.fieldByName(f::Till).asString();
                // The number is the row's position in the walk, counted from 1, not one stored in
                // the table. The Cashier field supplies the bag number column and Till the pay
                // type.
                run.report.line(text::ReportPadLeft(std::to_string(++position), 2) + " " +
                                PadRight(row.fieldByName(f::Cashier).asString(), 10) + PadRight(payType, 5) +
                                PadRight(textOf(row, f::Time), 12) + " " + moneyColumn(amount, 8));
                // The cheque type is compared in its five-letter form, as wide as its column.
                // Drops of another type are listed but enter neither total. Cash is added straight
                // to the shared total, which this section does not clear first; it depends on the
                // summary having done so.
                if (payType == "Cash")
                    run.totals.CashDropsTotal += amount;
                else if (payType == "Chequ")
                    chequeTotal += amount;
            });
        }
        run.report.dashes();
        run.report.line(symbolTotalLine("Cash   Total ", run.totals.CashDropsTotal, 38, 3));
        run.report.line(symbolTotalLine("Cheque Total ", chequeTotal, 38, 3));
    });
}

void WriteCardTransactions(ShiftCloseRun& run)
{
    namespace f = field::RepRec;
    guarded([&] {
        run.report.beginSection("CARD TRANSACTIONS                      ", {"Inv.Nu. Pump  Attendant  Time    Amount "});
        text::Currency sum{};
        SteppedTable receipts(run, n::TempData, "RepRec");
        receipts.forEachTakenRow([&](db::Table& row) {
            const text::Currency total = moneyOf(row.fieldByName(f::Total));
            // Card receipts with a zero or negative total are left out of both the lines and the
            // sum, and are reported to the walk as not taken.
            if (row.fieldByName(f::PayType).asString() != "Card" || total <= text::Currency{})
                return false;
            run.report.line(text::ReportPadRight(row.fieldByName(f::Invoice).asString(), 5) + " " +
                            text::ReportPadRight(row.fieldByName(f::Pump).asString(), 2) + " " +
                            PadRight(row.fieldByName(f::Attendant).asString(), 11) + " " +
                            PadRight(row.fieldByName(f::Time).asString(), 10) + " " + moneyColumn(total, 8));
            sum += total;
            return true;
        });
        run.report.dashes();
        run.report.line(symbolTotalLine("Total  ", sum));
    });
}

void WriteSalesSummary(ShiftCloseRun& run)
{
    namespace f = field::PayType;
    CloseTotals& t = run.totals;
    guarded([&] {
        // Cleared before the sum is taken so that fuel money from an earlier calculation cannot
        // enter this one.
        t.FuelSalesTotal = {};
        SumFuelSales(t.FuelSalesTotal);
        const text::Currency F = t.FuelSalesTotal;
        const text::Currency A = t.AutoSaleMoneyTotal;
        const text::Currency D = t.DebtorAutoSalesTotal;
        const text::Currency S = t.SundrySalesTotal;
        const text::Currency K = t.AccountDiscountTotal;
        const auto amountLine = [&](std::string_view label, text::Currency amount, int width) {
            run.report.line(std::string(label) + moneyColumn(amount, width));
        };
        for (int i = 0; i < 3; ++i)
            run.report.line("  ");
        run.report.line("SALES SUMMARY");
        run.report.dashes();
        // The pump figure leaves out auto sales, which follow split into cash and debtor parts.
        // With F 1000, A 300, D 100, S 50 and K 20 the lines read 700, 200, 100 and 50; they add
        // up to F + S = 1050, and 1030 remains after discount.
        amountLine("Total Pump Sales ", F - A, 23);
        amountLine("Total Cash Auto Sales ", A - D, 18);
        amountLine("Total Debtor Auto Sales ", D, 16);
        amountLine("Total Sundry Sales ", S, 21);
        run.report.dashes();
        amountLine("Total   Sales - ", F + S, 24);
        amountLine("Less Discount - ", K, 24);
        amountLine("Total         - ", F + S - K, 24);
        run.report.line("");
        run.report.line("BANKING BREAKDOWN");
        run.report.dashes();
        run.report.line("SaleType       Sale Count    Total Sales");
        run.report.dashes();

        text::Currency T{};
        text::Currency C{};
        text::Currency R{};
        SteppedTable payTypes(run, n::TempData, n::PayTypeTable);
        payTypes.forEachRow([&](db::Table& row) {
            const std::string description = row.fieldByName(f::Description).asString();
            // A row without a description is passed over entirely: it prints nothing, adds nothing
            // and is not reset.
            if (description.empty())
                return;
            const text::Currency amount = moneyOf(row.fieldByName(f::Amount));
            run.report.line(PadRight(description, 12) + " " + text::ReportPadLeft(textOf(row, f::Count), 12) + " " +
                            moneyColumn(amount, 14));
            T += amount;
            // Cash and card are separate flags, so a pay type with both set counts in both totals.
            // CDrop is read outside the inner try: if that fails, the section ends, whereas an
            // unreadable CardType only leaves the amount out of the card total.
            if (row.fieldByName(f::CDrop).asBoolean())
                C += amount;
            try {
                if (row.fieldByName(f::CardType).asBoolean())
                    R += amount;
            } catch (const std::exception&) {
                // A card flag that cannot be read leaves the card total alone.
            }
            // The reset comes after the row was printed and summed, because it wipes the figures
            // both need. If the section stops at a later row, the rows not yet reached keep their
            // amounts.
            row.edit();
            row.fieldByName(f::Count).setAsInteger(0);
            row.fieldByName(f::Drop).setAsMoney({});
            row.fieldByName(f::Amount).setAsMoney({});
            row.post();
        });
        amountLine("Cash Autosales   ", A - D, 23);
        amountLine("Debtor Auto Sales   ", D, 20);
        // The pay types took in account payments along with sales, so these come off the sales
        // total. With T 950, A 300 and P 200 the total is 1050.
        const text::Currency P = accountPaymentsReceived();
        if (P != text::Currency{})
            amountLine("Less Account Payments ", P, 18);
        run.report.dashes();
        amountLine("Totals Sales  ", T + A - P, 26);
        run.report.line("");
        amountLine("Totals Cash   ", C, 26);
        amountLine("Totals Cards  ", R, 26);
        run.report.line("");
        run.report.line("Cash in Till");
        run.report.dashes();
        // Works from the cash total without taking off account payments, since cash received on an
        // account lies in the till too. With C 800, drops of 500 and payouts of 50, 250 is left
        // excluding the float.
        amountLine("Total Cash Sales -   ", C, 19);
        amountLine("Minus Cash Drops -   ", t.CashDropsTotal, 10);
        amountLine("Minus Cash Payouts - ", t.PayoutsTotal, 10);
        run.report.dashes();
        amountLine("Total Excl Float   ", C - (t.CashDropsTotal + t.PayoutsTotal), 21);
        amountLine("Total Auto Sales ", A, 23);
    });
    // Stands outside the guard so that the totals are cleared even when the summary failed.
    // CashDropsTotal in particular is only ever added to by its section, and drops left in it
    // would be counted again at the next close.
    t.AutoSaleMoneyTotal = {};
    t.CashDropsTotal = {};
    t.PayoutsTotal = {};
}

}  // namespace qem::till::shift::close
