/*
 * Writes the shop's part of the shift report: closing stock, combo packs, sundry products, special
 * groups, sundry sales and unpaid oils. Each writer does its work inside guarded, opens a section,
 * walks a table with SteppedTable and adds a line per row or per kind of sale. The two product
 * layouts share writeProductTotals. WriteSundrySales also leaves its sum in run.totals for other
 * sections, so it has to run before anything that reads SundrySalesTotal.
 */
#include "till/shift/close/shopsections.h"

#include "platform/text/numbertext.h"
#include "till/core/tillsettingsfile.h"
#include "till/shift/close/reportcolumns.h"
#include "till/shift/close/sectiontexts.h"
#include "till/shift/close/shiftfields.h"
#include "till/shift/close/steppedtable.h"

namespace qem::till::shift::close {
namespace {

namespace n = names;
constexpr std::string_view ProductColumns = "Code          Description    Quan Totals";
constexpr std::string_view EveryGroup = "ALL";

// Codes are filled on the right and quantities on the left, so codes line up at their first digit
// and quantities at their last.
std::string code(const db::Field& field, int precision, int width)
{
    return text::ReportPadRight(wholeNumber(field.asFloat(), precision), width);
}

std::string quantity(const db::Field& field, int width)
{
    return text::ReportPadLeft(wholeNumber(field.asFloat(), QuantityPrecision), width);
}

// The shop products of a sundry table, one line each, and their total; the two layouts differ in
// how the description and the amount share the line.
void writeProductTotals(ShiftCloseRun& run, std::string_view table, int descriptionWidth, int amountWidth)
{
    namespace f = field::Sundry;
    text::Currency sum{};
    SteppedTable products(run, n::TempData, table);
    products.forEachRow([&](db::Table& row) {
        const text::Currency total = moneyOf(row.fieldByName(f::Totals));
        // The caller's two widths must add up to 19 to fill the 40 columns: 14 + 1 + 13 + 1 + 4 +
        // 1 + 6 for the sundry details, and 12 with 7 for the special groups, which give one
        // column of description to the amount.
        run.report.line(code(row.fieldByName(f::PluCode), CodePrecision, 14) + " " +
                        PadRight(row.fieldByName(f::Description).asString(), descriptionWidth) + " " +
                        quantity(row.fieldByName(f::Quantity), 4) + " " +
                        text::ReportPadLeft(amountText(total), amountWidth));
        sum += total;
    });
    run.report.dashes();
    run.report.line(totalLine(sum));
}

void writeSpecialGroup(ShiftCloseRun& run, const settings::QemPosKey<std::string>& groupName, std::string_view table)
{
    guarded([&] {
        // Read before the section begins because the title contains it; if the read throws, no
        // heading is written.
        const std::string name = core::tillSettingsFile().read(groupName);
        run.report.beginSection("SPECIAL GROUP SUNDRY DETAILS - " + name, {ProductColumns});
        writeProductTotals(run, table, 12, 7);
    });
}

}  // namespace

void WriteClosingStock(ShiftCloseRun& run)
{
    namespace f = field::Stock;
    guarded([&] {
        // Also read ahead of the heading. The value "ALL" lets every row through; any other value
        // must equal the row's group exactly.
        const std::string group = core::tillSettingsFile().read(settings::qempos::Shift::Group);
        run.report.beginSection("SUNDRY CLOSING STOCK", {"Code          Description     Close Quan"});
        SteppedTable stock(run, n::PermData, "Stock" + run.till.StockTableSuffix);
        stock.forEachRow([&](db::Table& row) {
            // Exactly: "all" or "Oils" is a group like any other.
            if (group != EveryGroup && row.fieldByName(f::Group).asString() != group)
                return;
            // The widths fill the line: 14 + 1 + 14 + 1 + 10 = 40.
            run.report.line(code(row.fieldByName(f::Plunumber), CodePrecision, 14) + " " +
                            PadRight(row.fieldByName(f::Description).asString(), 14) + " " +
                            quantity(row.fieldByName(f::Quantity), 10));
        });
        run.report.dashes();
    });
}

void WriteComboSales(ShiftCloseRun& run)
{
    namespace f = field::CombSale;
    guarded([&] {
        run.report.beginSection("COMBO ITEMS SALES DETAILS", {"Code          Description      Quantity "});
        SteppedTable packs(run, n::TempData, "CombSale");
        packs.forEachRow([&](db::Table& row) {
            run.report.line(code(row.fieldByName(f::PluCode), CodePrecision, 14) + " " +
                            PadRight(row.fieldByName(f::description).asString(), 15) + " " +
                            quantity(row.fieldByName(f::quantity), 4));
        });
        run.report.dashes();
    });
}

void WriteSundryDetails(ShiftCloseRun& run)
{
    guarded([&] {
        run.report.beginSection("SUNDRY DETAILS", {ProductColumns});
        writeProductTotals(run, "Sundry", 13, 6);
    });
}

void WriteSpecialGroupSundries(ShiftCloseRun& run)
{
    writeSpecialGroup(run, settings::qempos::Main::SpecialGroup, "SpecSun");
}

void WriteSpecialGroupSundries1(ShiftCloseRun& run)
{
    writeSpecialGroup(run, settings::qempos::Main::SpecialGroup1, "SpecSun1");
}

void WriteSundrySales(ShiftCloseRun& run)
{
    namespace f = field::SaleMast;
    guarded([&] {
        run.report.beginSection("SUNDRY SALES", {"Type              Excl     VAT      Incl"});
        text::Currency withVat{};
        text::Currency withoutVat{};
        SteppedTable sales(run, n::TempData, n::SaleMastTable);
        sales.forEachRow([&](db::Table& row) {
            // Fuel sales are left out, so the totals cover shop sales alone.
            if (row.fieldByName(f::FuelSale).asBoolean())
                return;
            const text::Currency total = moneyOf(row.fieldByName(f::TotalCur));
            (moneyOf(row.fieldByName(f::VAT)) != text::Currency{} ? withVat : withoutVat) += total;
        });
        // Set before the lines are written, so the sum is already there for other sections if
        // writing a line fails.
        run.totals.SundrySalesTotal = withVat + withoutVat;
        const double rate = run.till.CompanyVatRate;
        // Takes the VAT out of an amount that includes it. At a rate of 15, sales of 115.00 give
        // 115 * 15 / 115 = 15.00 VAT and 100.00 without it. The VAT stored in the rows only
        // decides which sum a sale joins; it is not added up, so this figure can differ from the
        // rows' own by rounding.
        const text::Currency vat = text::Currency::fromDouble(withVat.toDouble() * rate / (100 + rate));
        const auto amounts = [](text::Currency excl, text::Currency vatPart, text::Currency incl) {
            return text::ReportPadLeft(amountText(excl), 9) + " " + text::ReportPadLeft(amountText(vatPart), 7) + " " +
                   text::ReportPadLeft(amountText(incl), 9);
        };
        // The label takes 13 columns and the amounts 9 + 1 + 7 + 1 + 9 = 27, which makes 40.
        run.report.line("Inclusive    " + amounts(withVat - vat, vat, withVat));
        // These sales carry no VAT, so the first and the last amount are the same and the middle
        // one is zero.
        run.report.line("Exclusive    " + amounts(withoutVat, {}, withoutVat));
        run.report.dashes();
        run.report.line(totalLine(run.totals.SundrySalesTotal));
    });
}

void WriteOilsNotPaid(ShiftCloseRun& run)
{
    namespace f = field::Link;
    guarded([&] {
        run.report.beginSection("OIL NOT PAID/OUTSTANDING BY ATTENDANT", {"Num  AttNo Attendant Name       PLU Code"});
        // The Link table may be absent. The section then still appears, with its heading and
        // closing dashes but no rows.
        if (db::Table(n::TempData, "Link").exists()) {
            SteppedTable oils(run, n::TempData, "Link");
            oils.forEachRow([&](db::Table& row) {
                // Four columns with a blank between them: 4 + 1 + 5 + 1 + 15 + 1 + 13 = 40.
                run.report.line(code(row.fieldByName(f::Number), QuantityPrecision, 4) + " " +
                                code(row.fieldByName(f::AttNumber), 5, 5) + " " +
                                PadRight(row.fieldByName(f::AttName).asString(), 15) + " " +
                                text::ReportPadLeft(wholeNumber(row.fieldByName(f::PluNumber).asFloat(), 14), 13));
            });
        }
        run.report.dashes();
    });
}

}  // namespace qem::till::shift::close
