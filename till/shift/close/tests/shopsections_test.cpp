// The shop and stock sections, line for line, over small fixtures worked out by hand from the
// report's rules: names cut to their column, codes and figures never cut.

#include "common/settings/qemposini.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "testing/demo/rowwriter.h"
#include "till/core/tillsettingsfile.h"
#include "till/shift/close/sectiontexts.h"
#include "till/shift/close/shopsections.h"
#include "till/shift/close/tests/sectiontest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qem::till::shift::close {
namespace {

using namespace testing;  // the sections' frame and lines
using qem::testing::demo::appendRows;
using qem::testing::demo::DemoRow;
using qem::testing::demo::money;

// Whole numbers of this size are held exactly in a double, so the code can be stored in a
// floating-point field and printed without losing a digit.
constexpr double LongBarCode = 6001234567890;  // 13 digits: "6,001,234,567,890" is 17 characters

std::string total(const std::string& amount) { return "Total " + std::string(34 - amount.size(), ' ') + amount; }

class ShopSections : public testing::ReportSectionTest {
protected:
    // A line that counts as a shop sale because its fuel flag is false. Amounts are given as text
    // and converted by money(), so the cents are written out as the report shows them.
    static DemoRow shopLine(const char* total, const char* vat)
    {
        return {{field::SaleMast::FuelSale, false}, {field::SaleMast::TotalCur, money(total)},
                {field::SaleMast::VAT, money(vat)}};
    }
    static DemoRow product(double code, const char* description, double quantity, const char* total)
    {
        return {{field::Sundry::PluCode, code}, {field::Sundry::Description, description},
                {field::Sundry::Quantity, quantity}, {field::Sundry::Totals, money(total)}};
    }
};

TEST_F(ShopSections, SundrySalesSplitTheShopSalesByVatAndHandOnTheirTotal)
{
    // Stands beside the shop lines in the first case and alone in the last; its 500.00 must not
    // show up in any figure.
    const DemoRow fuel{{field::SaleMast::FuelSale, true}, {field::SaleMast::TotalCur, money("500")},
                       {field::SaleMast::VAT, money("61.40")}};
    // The amount without VAT is the total less the VAT, 114.00 - 14.00 = 100.00. A VAT of -7 on
    // 57.00 is taken as 7.00 and leaves 50.00. Lines with no VAT go to the second row, and both
    // rows together make the total: 57.00 + 20.00 = 77.00.
    const struct {
        const char* name;
        std::vector<DemoRow> lines;
        const char* inclusive;
        const char* exclusive;
        const char* total;
    } cases[] = {
        {"114.00 at 14 per cent", {shopLine("114", "14"), fuel},
         "Inclusive       100.00   14.00    114.00", "Exclusive         0.00    0.00      0.00", "114.00"},
        {"a line without VAT", {shopLine("20", "0")},
         "Inclusive         0.00    0.00      0.00", "Exclusive        20.00    0.00     20.00", "20.00"},
        {"a negative VAT counts as VAT", {shopLine("57", "-7"), shopLine("20", "0")},
         "Inclusive        50.00    7.00     57.00", "Exclusive        20.00    0.00     20.00", "77.00"},
        {"an amount wider than its column prints whole", {shopLine("1234567.89", "0")},
         "Inclusive         0.00    0.00      0.00", "Exclusive    1,234,567.89    0.00 1,234,567.89", "1,234,567.89"},
        {"no sales", {fuel},
         "Inclusive         0.00    0.00      0.00", "Exclusive         0.00    0.00      0.00", "0.00"},
    };
    till.CompanyVatRate = 14;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is made anew and the report cleared for every case, as the expected figures
        // hold for that case's lines alone.
        tables::CreateSaleMast();
        appendRows("TempData", "SaleMast", c.lines);
        run.report = {};
        WriteSundrySales(run);
        EXPECT_EQ(run.report.lines(), (frame("SUNDRY SALES", {"Type              Excl     VAT      Incl"}) +
                                          Lines{c.inclusive, c.exclusive, Dashes, total(c.total)}));
        // The total is checked a second time where the section leaves it for the rest of the run,
        // apart from the printed line.
        EXPECT_EQ(amountText(run.totals.SundrySalesTotal), c.total);
    }
}

TEST_F(ShopSections, SundrySalesThatCannotBeReadLeaveTheShopTotalAtZero)
{
    // Set to 5 units beforehand, so the check tells a total that was left alone from one that was
    // written again as zero.
    run.totals.SundrySalesTotal = text::Currency::fromUnits(5);
    WriteSundrySales(run);  // no SaleMast
    EXPECT_EQ(run.totals.SundrySalesTotal, text::Currency::fromUnits(5));
    // Without its table the section stops after the frame: there is no dashed line and no total.
    EXPECT_EQ(run.report.lines(), (frame("SUNDRY SALES", {"Type              Excl     VAT      Incl"})));
}

TEST_F(ShopSections, SundryDetailsListEveryProductWithItsCodeWholeAndItsNameCut)
{
    tables::CreateSundryDetails();
    appendRows("TempData", "Sundry",
               {product(12, "COLA 330ML", 3, "25.50"), product(LongBarCode, "CHOCOLATE BAR LARGE", 2, "1234.00")});
    WriteSundryDetails(run);
    // The 17 characters of the long code push the rest of its row to the right, because codes are
    // printed whole. The long name gives way instead and loses "LARGE". The total is 25.50 +
    // 1,234.00.
    EXPECT_EQ(run.report.lines(), (frame("SUNDRY DETAILS", {"Code          Description    Quan Totals"}) +
                                      Lines{"12             COLA 330ML       3  25.50",
                                            "6,001,234,567,890 CHOCOLATE BAR    2 1,234.00", Dashes,
                                            total("1,259.50")}));
}

TEST_F(ShopSections, SpecialGroupsTakeTheirNameForTheTitleAndListTheirOwnTable)
{
    // Pairs each writer with the setting that names its group and with its table, so both run
    // through the same checks.
    const struct {
        void (*writer)(ShiftCloseRun&);
        const settings::QemPosKey<std::string>& key;
        const char* table;
        const char* name;
        const char* title;
    } cases[] = {
        {WriteSpecialGroupSundries, settings::qempos::Main::SpecialGroup, "SpecSun", "TOBACCO",
         "SPECIAL GROUP SUNDRY DETAILS - TOBACCO"},
        {WriteSpecialGroupSundries1, settings::qempos::Main::SpecialGroup1, "SpecSun1", "",
         "SPECIAL GROUP SUNDRY DETAILS - "},
    };
    tables::CreateSpecialSundry();
    tables::CreateSpecialSundry1();
    // Just the first table gets a row. If the second writer read the wrong table, the cigarettes
    // would turn up in its section.
    appendRows("TempData", "SpecSun", {product(7, "CIGARETTES 20S", 4, "180")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        core::tillSettingsFile().write(c.key, std::string(c.name));
        run.report = {};
        c.writer(run);
        // "CIGARETTES 20S" has 14 characters and is cut to 12 here. A table without rows still
        // gets the dashed line and a total of 0.00.
        const Lines rows = std::string(c.table) == "SpecSun" ? Lines{"7              CIGARETTES 2    4  180.00"} : Lines{};
        EXPECT_EQ(run.report.lines(), (frame(c.title, {"Code          Description    Quan Totals"}) + rows +
                                          Lines{Dashes, total(std::string(c.table) == "SpecSun" ? "180.00" : "0.00")}));
    }
}

TEST_F(ShopSections, ComboPacksAreListedWithoutTotals)
{
    tables::CreateComboSales();
    appendRows("TempData", "CombSale",
               {{{field::CombSale::PluCode, 501.0}, {field::CombSale::description, "BREAKFAST COMBO DEAL"},
                 {field::CombSale::quantity, 2}}});
    WriteComboSales(run);
    // The section ends at the dashed line with no total after it, and the pack's name loses its
    // last word to the column.
    EXPECT_EQ(run.report.lines(), (frame("COMBO ITEMS SALES DETAILS", {"Code          Description      Quantity "}) +
                                      Lines{"501            BREAKFAST COMBO    2", Dashes}));
}

TEST_F(ShopSections, ClosingStockListsTheGroupNamedExactlyOrEveryItemForAll)
{
    tables::CreateStock();
    const auto item = [](double code, const char* description, const char* group, double quantity) {
        return DemoRow{{field::Stock::Plunumber, code}, {field::Stock::Description, description},
                       {field::Stock::Group, group}, {field::Stock::Quantity, quantity}};
    };
    // "Oil", "OIL" and "Oils" differ by case or by one letter, so a comparison that ignored case
    // or looked only at the beginning would list too many items.
    appendRows("PermData", "Stock",
               {item(1, "ENGINE OIL 1L", "Oil", 12), item(2, "OIL FILTER", "OIL", 3), item(3, "OIL MIX 2T", "Oils", 1),
                item(LongBarCode, "WIPER BLADE PAIR", "Parts", 5)});
    const std::string oil = "1              ENGINE OIL 1L          12";
    const std::string filter = "2              OIL FILTER              3";
    const std::string mix = "3              OIL MIX 2T              1";
    const std::string wiper = "6,001,234,567,890 WIPER BLADE PA          5";
    // "ALL" in capitals lists everything. In small letters it is taken for a group name, and as no
    // item has that group the section stays empty.
    const struct {
        const char* group;
        Lines rows;
    } cases[] = {
        {"Oil", {oil}},
        {"ALL", {oil, filter, mix, wiper}},
        {"all", {}},
        {"Parts", {wiper}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        core::tillSettingsFile().write(settings::qempos::Shift::Group, std::string(c.group));
        run.report = {};
        WriteClosingStock(run);
        EXPECT_EQ(run.report.lines(), (frame("SUNDRY CLOSING STOCK", {"Code          Description     Close Quan"}) + c.rows + Lines{Dashes}));
    }
}

TEST_F(ShopSections, OilsNotPaidListTheLinkedOilsAndAMissingTableGivesTheFrameOnly)
{
    const Lines head = frame("OIL NOT PAID/OUTSTANDING BY ATTENDANT", {"Num  AttNo Attendant Name       PLU Code"});
    // Run before the Link table exists. Unlike the sundry sales, this section still closes its
    // frame with the dashed line, just as it would for an empty list.
    WriteOilsNotPaid(run);
    EXPECT_EQ(run.report.lines(), (head + Lines{Dashes}));

    tables::CreateLinkFile();
    appendRows("TempData", "Link",
               {{{field::Link::AttNumber, 7.0}, {field::Link::AttName, "JOHN VAN DER MERWE"},
                 {field::Link::PluNumber, LongBarCode}}});
    run.report = {};
    WriteOilsNotPaid(run);
    // The name is cut from 18 characters to 15, while the code after it keeps all 17 of its own.
    EXPECT_EQ(run.report.lines(), (head + Lines{"1    7     JOHN VAN DER ME 6,001,234,567,890", Dashes}));
}

}  // namespace
}  // namespace qem::till::shift::close
