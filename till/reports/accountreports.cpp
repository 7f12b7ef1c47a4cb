/*
 * Produces the account listings and statements as lists of text lines for the caller to print. The
 * two listings walk their table and turn a row into a line. A statement run walks DebtMast and,
 * for an account in the range, reads DebTrans twice, first for invoices and then for payments, and
 * looks up the opening balance separately. The sums gathered while listing feed the closing
 * totals, so the figures at the foot come from the same rows as the lines above them. An
 * unreadable DebTrans ends the whole run with UnreadableTransactions, and the lines collected so
 * far are lost with it.
 */
#include "till/reports/accountreports.h"

#include "platform/db/errors.h"
#include "platform/db/moneyfield.h"
#include "platform/text/dateformat.h"
#include "platform/text/regionalsettings.h"
#include "tables/fieldnames.h"
#include "till/reports/reportcolumns.h"

#include <functional>

namespace qem::till::reports {
namespace {

namespace dm = field::DebtMast;
namespace dt = field::DebTrans;

constexpr std::string_view TotalsRule = "      ----------------------------      ";
// A description is cut to 9 characters but padded to 11, so at least three blanks, the joining one
// included, part it from the registration.
constexpr int InvoiceDescriptionWidth = 9;

// The period's transactions of one account, in the table's order.
void forEachTransaction(double account, int period, const std::function<void(db::Table&)>& visit)
{
    // The whole table is scanned on each call, as account and period are compared row by row and
    // no key is used. A statement calls this twice, so ten accounts mean twenty scans.
    db::Table transactions("PermData", "DebTrans");
    try {
        domain::printing::forEachRow(transactions, [&](db::Table& row) {
            // The stored account number is an integer widened to double, so the comparison is
            // exact; an account number with a fraction would match no row.
            if (row.fieldByName(dt::Period).asInteger() == period &&
                static_cast<double>(row.fieldByName(dt::AccNum).asInteger()) == account)
                visit(row);
        });
    } catch (const db::ValueError& error) {
        // The try block also covers `visit`, so a ValueError raised while a caller reads an amount
        // or a text ends up here too, not just one raised by the scan itself.
        throw UnreadableTransactions(account, error.what());
    } catch (const db::DamagedFile& error) {
        throw UnreadableTransactions(account, error.what());
    }
}

// Lists the period's transactions of the account that hold an amount in `amountField`, one line
// each, and returns the amounts' sum.
text::Currency listTransactions(double account, int period, db::FieldName amountField,
                                domain::printing::ReportLines& lines,
                                const std::function<std::string(db::Table& row, text::Currency amount)>& lineOf)
{
    text::Currency sum;
    forEachTransaction(account, period, [&](db::Table& row) {
        // The null test decides which section a row belongs to. A row with both amounts is listed
        // under invoices and under payments, one with neither is left out, and a stored zero still
        // gets its line.
        if (row.fieldByName(amountField).isNull())
            return;
        const text::Currency amount = db::moneyOf(row.fieldByName(amountField));
        sum += amount;
        lines.push_back(lineOf(row, amount));
    });
    return sum;
}

// `debtor` must stand on the account's row; the heading is read from it directly. The order of the
// steps is the order of the printed lines, since each step appends to `lines`.
domain::printing::ReportLines accountStatement(db::Table& debtor, int period)
{
    const double account = debtor.fieldByName(dm::AccNum).asFloat();
    // Eight significant digits print an account number of up to 8 digits in full; a longer one
    // would turn into scientific notation. The minus before the currency symbol is fixed text and
    // not the sign of the deposit, and the deposit takes no part in the totals below.
    domain::printing::ReportLines lines{std::string(ReportRule),
                      "Account Number : " + fixed(account, 8, 0),
                      "Account Name   : " + debtor.fieldByName(dm::AccName).asString(),
                      "Address        : " + debtor.fieldByName(dm::PAdress1).asString(),
                      "               : " + debtor.fieldByName(dm::PAdress2).asString(),
                      "Code           : " + debtor.fieldByName(dm::Pcode).asString(),
                      "Deposit        : - " + text::RegionalSettings::current().currencySymbol + " " +
                          money(db::moneyOf(debtor.fieldByName(dm::Deposit))),
                      std::string(ReportRule),
                      "INVOICES",
                      "Description Reg No  O/N  Rec No   Amount",
                      std::string(ReportGap)};
    // The widths 11, 7, 4, 6 and 8 with four joining blanks make a line of 40 characters, the
    // width of the totals lines too. A longer registration or number is not cut and pushes the
    // amount to the right.
    const text::Currency invoices =
        listTransactions(account, period, dt::Receipt, lines, [](db::Table& row, text::Currency amount) {
            return joinColumns(
                {text::ReportPadRight(cutTo(row.fieldByName(dt::Description).asString(), InvoiceDescriptionWidth), 11),
                 text::ReportPadLeft(row.fieldByName(dt::Registration).asString(), 7),
                 text::ReportPadLeft(row.fieldByName(dt::OrderNum).asString(), 4),
                 text::ReportPadLeft(row.fieldByName(dt::ReceiptNumber).asString(), 6),
                 text::ReportPadLeft(money(amount), 8)});
        });
    domain::printing::append(lines,
           {std::string(ReportGap), "PAYMENTS", "Date       Description     Inv No Amount", std::string(ReportGap)});
    // Here 10, 14, 6 and 7 with three blanks make 40. Unlike the invoices, the description is not
    // cut: one of 20 characters moves the receipt number and the amount 6 places to the right.
    const text::Currency payments =
        listTransactions(account, period, dt::Payment, lines, [](db::Table& row, text::Currency amount) {
            return joinColumns({text::ReportPadRight(row.fieldByName(dt::Date).asString(), 10),
                                text::ReportPadRight(row.fieldByName(dt::Description).asString(), 14),
                                text::ReportPadLeft(row.fieldByName(dt::ReceiptNumber).asString(), 6),
                                text::ReportPadLeft(money(amount), 7)});
        });
    // The lookup opens a table object of its own, so it does not move `debtor`, which the scan in
    // statements() still stands on.
    const text::Currency opening = LoadOpeningBalance(account);
    // Label and padded amount add up to 40 characters in the four amount lines, for example 16 +
    // 24 and 19 + 21, so a changed label needs its padding changed as well. With an opening
    // balance of 100, invoices of 50 and payments of 30 the account balance is 50 - 30 + 100 =
    // 120.
    domain::printing::append(lines, {std::string(ReportGap), std::string(TotalsRule),
                   "Opening Balance " + text::ReportPadLeft(money(opening), 24),
                   "Total Payments (-) " + text::ReportPadLeft(money(payments), 21),
                   "Total Invoices (+) " + text::ReportPadLeft(money(invoices), 21),
                   "Account Balance" + text::ReportPadLeft(money(invoices - payments + opening), 25),
                   std::string(TotalsRule), std::string(ReportGap)});
    return lines;
}

}  // namespace

// Disabled accounts are listed as well, with their flag in the third column. The widths 6, 16, 5
// and 10 with three blanks fill 40 characters; a name longer than 16 is not cut and shifts the
// columns after it.
domain::printing::ReportLines debtorList()
{
    domain::printing::ReportLines lines{std::string(ReportGap), "DEBTORS LISTING", std::string(ReportRule),
                      "Number Name              Curr  Open Date", std::string(ReportRule)};
    db::Table debtors("PermData", "DebtMast");
    domain::printing::forEachRow(debtors, [&](db::Table& debtor) {
        lines.push_back(joinColumns({text::ReportPadRight(whole(debtor.fieldByName(dm::AccNum).asFloat()), 6),
                                     text::ReportPadRight(debtor.fieldByName(dm::AccName).asString(), 16),
                                     text::ReportPadRight(fieldtext::fieldText(debtor.fieldByName(dm::Disable)), 5),
                                     text::ReportPadLeft(fieldtext::fieldText(debtor.fieldByName(dm::OpenDate)), 10)}));
    });
    return lines;
}

// One line per vehicle row, not grouped by account, so an account with three vehicles appears on
// three lines. The widths 11, 16 and 10 with two blanks give 39 characters.
domain::printing::ReportLines vehicleList()
{
    namespace dv = field::DebtVech;
    domain::printing::ReportLines lines{std::string(ReportGap), "DEBTORS CAR LISTING", std::string(ReportRule),
                      "Number      Name               Account  ", std::string(ReportRule)};
    db::Table vehicles("PermData", "DebtVech");
    domain::printing::forEachRow(vehicles, [&](db::Table& vehicle) {
        lines.push_back(joinColumns({text::ReportPadRight(vehicle.fieldByName(dv::VechReg).asString(), 11),
                                     text::ReportPadRight(vehicle.fieldByName(dv::Driver).asString(), 16),
                                     text::ReportPadLeft(fieldtext::fieldText(vehicle.fieldByName(dv::AccNum)), 10)}));
    });
    return lines;
}

UnreadableTransactions::UnreadableTransactions(double account, const std::string& reason)
    : domain::printing::ReportRefusal("The transactions of account " + plain(account) + " cannot be read (" + reason +
                         "), so no statement is printed.")
{
}

// Both ends of the range count: 100 to 200 includes accounts 100 and 200. A range that matches no
// account, or whose start lies above its end, gives the heading alone. RangeChosen is not looked
// at here, so the caller has to check it first.
domain::printing::ReportLines statements(const ReportRange& range, clock::LocalDateTime now)
{
    domain::printing::ReportLines lines{std::string(ReportGap),
                      "DEBTORS STATEMENTS",
                      std::string(ReportRule),
                      text::dateToStr(now) + "   " + text::timeToStr(now) + "  Period " + whole(range.RangePeriod),
                      std::string(ReportRule),
                      std::string(ReportGap),
                      std::string(ReportGap)};
    db::Table debtors("PermData", "DebtMast");
    domain::printing::forEachRow(debtors, [&](db::Table& debtor) {
        if (range.contains(debtor.fieldByName(dm::AccNum).asFloat()))
            domain::printing::append(lines, accountStatement(debtor, range.RangePeriod));
    });
    return lines;
}

// The buckets are read only after the key was found, so an account without a row leaves the sum as
// it started. Balances of 100, 50 and -20 give 130, a credit in one bucket lowering the total.
text::Currency LoadOpeningBalance(double account)
{
    db::Table debtors("PermData", "DebtMast");
    debtors.open();
    text::Currency opening;
    if (debtors.findKey({account}))
        for (const db::FieldName bucket : {dm::_30Days, dm::_60Days, dm::_90Days})
            opening += db::moneyOf(debtors.fieldByName(bucket));
    debtors.close();
    return opening;
}

}  // namespace qem::till::reports
