/*
 * Writes the attendant sections of the shift report and posts the shift's auto sales into the sale
 * table. The three analyses run through one routine, each given its title, field and number
 * format; the clock-in list has its own. The posting belongs to one transaction and, once
 * committed, replaces the run's auto sale total, so it has to run before the summary reads that
 * total. Unlike the report sections it is not wrapped in guarded, so its exceptions reach the
 * caller.
 */
#include "till/shift/close/attendantsections.h"

#include "platform/db/transaction.h"
#include "platform/fieldtext/fieldtext.h"
#include "platform/text/numbertext.h"
#include "till/core/sale/invoicecounter.h"
#include "till/shift/close/reportcolumns.h"
#include "till/shift/close/sectiontexts.h"
#include "till/shift/close/shiftfields.h"
#include "till/shift/close/steppedtable.h"

#include <functional>
#include <string>

namespace qem::till::shift::close {
namespace {

namespace n = names;
namespace att = field::Attend;

// What sets one analysis apart from another. The same format serves the rows and the total, and an
// empty failedAfterLine selects the standard Failed wording.
struct AttendantAnalysis {
    std::string_view title;
    std::string_view valueHead;
    db::FieldName valueField;
    std::string (*format)(text::Currency);
    std::string_view testedItem;  // in the attendant file's test lines
    std::string_view failedAfterLine;
};

// The test lines name the moment and the analysis; one after-line has its own wording.
void testAttendantFile(ShiftCloseRun& run, std::string_view when, const AttendantAnalysis& analysis,
                       std::string_view failedLine)
{
    if (!run.till.CheckAttFile)
        return;
    const std::string first = "Test Att file " + std::string(when) + " " + std::string(analysis.testedItem);
    // Logged before the test runs, so the log names the moment even if the test does not come
    // back.
    run.logError(first);
    // With no test function set, the file counts as passed.
    const bool passed = !run.testAttendFile || run.testAttendFile();
    run.logError(passed ? first + " Passed" : failedLine.empty() ? first + " Failed" : std::string(failedLine));
}

// Lists the attendants whose value is not zero and then their total, with the attendant file
// tested before and after. The section is still closed with a zero total when no row qualifies.
void writeAnalysis(ShiftCloseRun& run, const AttendantAnalysis& analysis)
{
    testAttendantFile(run, "Before", analysis, {});
    guarded([&] {
        run.report.beginSection(analysis.title, {"Number   Name                     " + std::string(analysis.valueHead)});
        text::Currency sum{};
        SteppedTable attendants(run, n::PermData, "Attend");
        attendants.forEachRow([&](db::Table& row) {
            // The sale total is read as money if its field holds money; a field of another kind
            // goes through its floating-point value. That lets one loop serve sales, cars and
            // liters.
            const db::Field value = row.fieldByName(analysis.valueField);
            const text::Currency amount = value.value().kind() == db::Value::Kind::Money
                                              ? moneyOf(value)
                                              : text::Currency::fromDouble(value.asFloat());
            // Leaves out attendants with nothing to show. The total is unaffected, and negative
            // amounts are still listed.
            if (amount == text::Currency{})
                return;
            // The widths 8, 21 and 9 and two blanks make 40 columns. The total line comes to 40 as
            // well, 6 for its label and 34 for the amount, so the figures end in the same column.
            run.report.line(
                text::ReportPadRight(wholeNumber(row.fieldByName(att::AttendantNo).asFloat(), CodePrecision), 8) + " " +
                PadRight(row.fieldByName(att::AttendantName).asString(), 21) + " " +
                text::ReportPadLeft(analysis.format(amount), 9));
            sum += amount;
        });
        run.report.dashes();
        run.report.line("Total " + text::ReportPadLeft(analysis.format(sum), 34));
    });
    testAttendantFile(run, "After", analysis, analysis.failedAfterLine);
}

}  // namespace

void WriteAttendantSales(ShiftCloseRun& run)
{
    writeAnalysis(run, {"ATTENDANT ANALISIS - TOTAL SALES", "Totals", att::SaleTotal, amountText, "TOTAL SALE",
                        "Test Att After Before TOTAL SALE Failed"});
}

void WriteAttendantCarCount(ShiftCloseRun& run)
{
    writeAnalysis(run, {"ATTENDANT ANALISIS - CAR COUNT", "Served", att::CarTotal, plainAmount, "CAR COUNT", {}});
}

void WriteAttendantLiters(ShiftCloseRun& run)
{
    writeAnalysis(run, {"ATTENDANT ANALISIS - LITERS COUNT", "Liters", att::LiterTotal, plainAmount, "LITERS COUNT", {}});
}

// Prints one line for each log row, with the date and time that belong to its state: the clock-in
// pair if LoggedIn is true, the clock-out pair otherwise. A null LoggedIn counts as out.
void WriteClockInActivity(ShiftCloseRun& run)
{
    namespace f = field::AttLog;
    guarded([&] {
        run.report.beginSection("ATTENDANT Clock-In Activity Report", {"Name          Date        Time    Status"});
        SteppedTable clockIns(run, n::TempData, "AttLog");
        clockIns.forEachRow([&](db::Table& row) {
            const db::Field loggedIn = row.fieldByName(f::LoggedIn);
            const bool in = !loggedIn.isNull() && loggedIn.asBoolean();
            const auto when = [&](db::FieldName name) {
                return PadCutLeft(fieldtext::fieldText(row.fieldByName(name)), 12);
            };
            run.report.line(PadRight(row.fieldByName(f::Attendant).asString(), 12) +
                            (in ? when(f::DateIn) + when(f::TimeIn) + " In" : when(f::DateOut) + when(f::TimeOut) + " Out"));
        });
        run.report.dashes();
    });
}

// Copies each auto sale into the sale table as a fuel line. For example, two sales of 100.00 and
// 50.00 give two lines under the same invoice number and a total of 150.00; no sales give a total
// of zero.
void PostAutoSalesToSaleMast(ShiftCloseRun& run)
{
    namespace a = field::Autosale;
    namespace s = field::SaleMast;
    db::Transaction allOrNone({db::Database::fromAlias(n::TempData)});
    // Read once ahead of the loop, so the lines of one run share the number.
    const std::string invoice = core::sale::ReadInvoiceNumber();
    db::Table lines(n::TempData, n::SaleMastTable);
    lines.open();
    text::Currency posted{};
    SteppedTable autoSales(run, n::TempData, "Autosale");
    autoSales.forEachRow([&](db::Table& sale) {
        run.reach("post an auto sale");
        // Summed from the same rows that are posted, so the total matches the lines.
        posted += moneyOf(sale.fieldByName(a::TotalCurr));
        lines.append();
        lines.fieldByName(s::Invoice).setAsString(invoice);
        // Date, pump, hose and figures are copied as values, while the time, names and sale type
        // go over as text.
        lines.fieldByName(s::Date).setValue(sale.fieldByName(a::DATE).value());
        lines.fieldByName(s::Time).setAsString(fieldtext::fieldText(sale.fieldByName(a::TIME)));
        lines.fieldByName(s::Attendant).setAsString(fieldtext::fieldText(sale.fieldByName(a::Attendant)));
        lines.fieldByName(s::Cashier).setAsString(fieldtext::fieldText(sale.fieldByName(a::Cashier)));
        lines.fieldByName(s::Pump).setValue(sale.fieldByName(a::Pump).value());
        lines.fieldByName(s::Hose).setValue(sale.fieldByName(a::Hose).value());
        lines.fieldByName(s::Description).setAsString(fieldtext::fieldText(sale.fieldByName(a::FuelType)));
        lines.fieldByName(s::UnitCost).setValue(sale.fieldByName(a::UnitCost).value());
        lines.fieldByName(s::Quantity).setValue(sale.fieldByName(a::Quantity).value());
        lines.fieldByName(s::TotalCur).setValue(sale.fieldByName(a::TotalCurr).value());
        // The line carries a VAT amount of zero.
        lines.fieldByName(s::VAT).setAsMoney({});
        lines.fieldByName(s::SaleType).setAsString(fieldtext::fieldText(sale.fieldByName(a::SaleType)));
        lines.fieldByName(s::FuelSale).setAsBoolean(true);
        lines.post();
    });
    lines.close();
    // A throw before this point skips both the commit and the new total, so the summary never
    // shows sales that were not posted by this run.
    allOrNone.commit();
    // The summary's auto sales are the ones its fuel sales now hold, whatever the per-pump
    // section's totals carry over from shifts that did not list them.
    run.totals.AutoSaleMoneyTotal = posted;
}

}  // namespace qem::till::shift::close
