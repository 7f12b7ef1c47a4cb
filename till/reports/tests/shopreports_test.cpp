// The shop, staff and pay-type reports, from small fixtures.

#include "till/reports/shopreports.h"

#include "tables/fieldnames.h"
#include "till/reports/tests/reportstation.h"

namespace qem::till::reports::testing {
namespace {

namespace at = field::Attend;
namespace pt = field::PayType;
namespace sh = field::SunHist;
namespace st = field::Stock;

// Longer than the 17 characters of the sundry listing and the 12 of the sundry sales, so it shows
// which reports cut a description and which print it whole.
const char* const LongDescription = "ORANGE JUICE 1L FRSH";  // twenty characters

// A stock row. VAT rate and markup are the same for every item, which is why the on-hand listing
// ends each line in 15 and 25.
DemoRow item(double plu, const char* description, const char* price, double quantity)
{
    return {{st::Plunumber, plu},
            {st::Description, description},
            {st::SellingPrice, money(price)},
            {st::Quantity, quantity},
            {st::VATRate, 15},
            {st::Markup, 25.0}};
}

// The money given here is the price of one unit although it goes into the Totals field; the
// reports multiply it by the quantity, as in 4 x 11.04 = 44.16.
DemoRow shopSale(int shift, const char* attendant, const char* plu, const char* description, double quantity,
                 const char* unitMoney)
{
    return {{sh::Shift, shift},       {sh::Attendant, attendant},    {sh::PluCode, plu}, {sh::Description, description},
            {sh::Quantity, quantity}, {sh::Totals, money(unitMoney)}};
}

class ShopReportsTest : public ReportStationTest {
protected:
    // The base constructor has already created the tables when these rows are added. Items 100 and
    // 111 lie one step outside the range 101 to 110 used below, so a bound that is off by one
    // brings in BELOW or ABOVE.
    ShopReportsTest()
    {
        add("PermData", "Stock",
            {item(100, "BELOW", "1.00", 1), item(101, "COLA 330ML CAN", "11.04", 24),
             item(104, LongDescription, "24.61", 12.6), item(110, "MILK 1L", "16.33", 0),
             item(111, "ABOVE", "1.00", 1)});
    }

    static void addShopHistory()
    {
        // Within shifts 5 and 6, product 101 comes to 2 + 3 - 1 = 4 units and product 104 to 1.
        // The ten units of shift 8 are there to be left out.
        add("History", "SunHist",
            {shopSale(5, "JOHN", "101", "COLA 330ML CAN", 2, "11.04"),
             shopSale(6, "MARY-ANNE SMITH", "101", "COLA 330ML CAN", 3, "11.04"),
             shopSale(6, "MARY-ANNE SMITH", "101", "COLA 330ML CAN", -1, "11.04"),  // a refund
             shopSale(5, "JOHN", "104", LongDescription, 1, "24.61"),
             shopSale(8, "JOHN", "101", "COLA 330ML CAN", 10, "11.04")});
    }
};

TEST_F(ShopReportsTest, SundriesOnHandListsTheItemsOfTheRangeBoundsIncludedDescriptionsWhole)
{
    // The stock of 12.6 is printed as 13, and an item with no stock is still listed. The
    // twenty-character description is not cut, so the figures on its line move to the right.
    EXPECT_EQ(sundriesOnHand({101, 110}, "Stock"),
              (domain::printing::ReportLines{"  ", "SUNDRY ON-HAND LISTING", Rule, "Description    Sel/P  Quant  VRate  MU %", Rule,
                           "COLA 330ML CAN  11.04     24    15    25", "ORANGE JUICE 1L FRSH  24.61     13    15    25",
                           "MILK 1L         16.33      0    15    25"}));
}

TEST_F(ShopReportsTest, SundryListingCutsDescriptionsToSeventeen)
{
    // Cutting keeps the price column aligned: the long description ends after "1L F", its
    // seventeenth character.
    EXPECT_EQ(sundryListing({101, 110}, "Stock"),
              (domain::printing::ReportLines{"  ", "SUNDRY LISTING", Rule, "Plu Code      Description          Sel/P", Rule,
                           "101           COLA 330ML CAN       11.04", "104           ORANGE JUICE 1L F    24.61",
                           "110           MILK 1L              16.33"}));
}

TEST_F(ShopReportsTest, TheStockTableIsTheWarehousesOwn)
{
    EXPECT_EQ(core::settings::stockTableName(""), "Stock");
    EXPECT_EQ(core::settings::stockTableName("3"), "Stock3");
    // Item 101 is in both stock tables under different descriptions, so the printed text shows
    // which table was read.
    add("PermData", "Stock3", {item(101, "WAREHOUSE FOUR", "1.00", 1)});
    EXPECT_EQ(sundryListing({101, 101}, core::settings::stockTableName("3")).back(),
              "101           WAREHOUSE FOUR        1.00");
}

TEST_F(ShopReportsTest, PayTypesListEachOneWithADescription)
{
    // Emptied first so that the listing holds only the rows added here.
    clear("TempData", "PayType");
    // Number 5 has no description and is left out even though it holds an amount. The gap in the
    // numbers does not end the listing, as number 7 still follows.
    add("TempData", "PayType",
        {{{pt::Number, 1}, {pt::Description, "Cash"}, {pt::Amount, money("1234.50")}, {pt::Drop, money("1000")}},
         {{pt::Number, 2}, {pt::Description, "Card"}, {pt::Amount, money("99.99")}, {pt::Drop, money("0")}},
         {{pt::Number, 5}, {pt::Description, ""}, {pt::Amount, money("5")}, {pt::Drop, money("0")}},
         {{pt::Number, 7}, {pt::Description, "SNAPSCAN QR"}, {pt::Amount, money("10")}, {pt::Drop, money("0")}}});
    EXPECT_EQ(payTypes(),
              (domain::printing::ReportLines{"  ", "PAYTYPE LISTING FOR CURRENT SHIFT", Rule, "Number PayType       Amount         Drop",
                           Rule, "1    Cash         1,234.50      1,000.00", "2    Card            99.99          0.00",
                           "7    SNAPSCAN QR      10.00          0.00"}));
}

TEST_F(ShopReportsTest, AttendantsShowOnlyTheLastFourCharactersOfATag)
{
    // Attendant 3 has no name and attendant 9 is outside the range, so neither is listed.
    // Attendant 2 has a false status and is listed all the same, since the status is only printed.
    add("PermData", "Attend",
        {{{at::AttendantNo, 1.0}, {at::AttendantName, "MANAGER"}, {at::Status, true}, {at::TagNumber, "FFFFFFFFFFFF"}},
         {{at::AttendantNo, 2.0}, {at::AttendantName, "JOHN"}, {at::Status, false}, {at::TagNumber, "000000000012"}},
         {{at::AttendantNo, 3.0}, {at::AttendantName, ""}, {at::Status, true}, {at::TagNumber, "000000000013"}},
         {{at::AttendantNo, 4.0}, {at::AttendantName, "PETER"}, {at::Status, true}, {at::TagNumber, "12"}},
         {{at::AttendantNo, 9.0}, {at::AttendantName, "MARY"}, {at::Status, true}, {at::TagNumber, "000000000019"}}});
    // A tag of twelve characters becomes eight stars and its last four. The two-character tag has
    // nothing to hide, so it is printed as it is, set to the right of the column.
    EXPECT_EQ(attendants({1, 4}),
              (domain::printing::ReportLines{"  ", "ATTENDANT LISTING", Rule, "Number Name            Curr     Tag     ", Rule,
                           "1      MANAGER        True  ********FFFF", "2      JOHN           False ********0012",
                           "4      PETER          True        12"}));
    EXPECT_EQ(maskedTag(""), "");
    // One star stands for each hidden character, so the masked text is as long as the tag: five
    // characters give one star and four letters.
    EXPECT_EQ(maskedTag("ABCDE"), "*BCDE");
}

TEST_F(ShopReportsTest, SundrySalesMergeAProductsHistoryRowsAndARefundLowersThem)
{
    addShopHistory();
    // Rows are merged by product over both shifts and attendants, so 101 prints once with 4 units.
    // The total is 44.16 + 24.61 = 68.77, and descriptions are cut to twelve characters.
    EXPECT_EQ(
        sundrySales({5, 6}),
        (domain::printing::ReportLines{"  ", "  ", "  ", "SUNDRY DETAILS", "Shift 5 - 6", Rule,
                     "Code          Description    Quan Totals", Rule, "101            COLA 330ML C    4   44.16",
                     "104            ORANGE JUICE    1   24.61", Rule, "Total                              68.77"}));
}

TEST_F(ShopReportsTest, AttendantSalesCountCarsSumFuelAndShopAndShowAShopOnlyAttendant)
{
    addShopHistory();
    // JOHN has three fuel rows in the range, which count as three cars with 10 + 20 + 5 = 35
    // litres. The row of shift 9 is left out.
    add("History", "PumpHist",
        {fuelHistoryRow(5, "JOHN", 1, 1, 10, "224.90"), fuelHistoryRow(6, "JOHN", 2, 2, 20, "442.60"),
         fuelHistoryRow(6, "JOHN", 1, 1, 5, "112.45"), fuelHistoryRow(9, "JOHN", 1, 1, 5, "112.45")});
    // JOHN's shop money is 2 x 11.04 + 24.61 = 46.69. MARY-ANNE SMITH has no fuel rows, yet she
    // gets a fuel line of zeros above her shop line, with her name cut to twelve characters. The
    // last total adds fuel and shop: 779.95 + 68.77 = 848.72.
    const domain::printing::ReportLines expected{"  ",
                               "  ",
                               "  ",
                               "ATTENDANT DETAILS",
                               "Shift 5 - 6",
                               "2026/03/01  02:05:09 PM",
                               Rule,
                               "NAME          CAR-COUNT LITERS     RANDS",
                               "                SUNDRY  -  QTY     RANDS",
                               Rule,
                               "JOHN           3       35.00      779.95",
                               "                        3.00       46.69",
                               " ",
                               "MARY-ANNE SM   0        0.00        0.00",
                               "                        2.00       22.08",
                               " ",
                               Rule,
                               " Fuel Liters  :       35.00",
                               " Fuel Total   :      779.95",
                               " Sundry Qty   :        5.00",
                               " Sundry Total :       68.77",
                               " Attendant Sales Total :      848.72"};
    EXPECT_EQ(attendantSales({5, 6}, clock.now()), expected);
    // The work table starts empty at every run.
    EXPECT_EQ(attendantSales({5, 6}, clock.now()), expected);
}

TEST_F(ShopReportsTest, LargeQuantitiesAndAmountsArePrintedWhole)
{
    // 1234 units at 0.10 make 123.40; the quantity has to survive with all four digits in both
    // reports.
    add("History", "SunHist", {shopSale(5, "JOHN", "101", "COLA 330ML CAN", 1234, "0.10")});
    add("History", "PumpHist", {fuelHistoryRow(5, "JOHN", 1, 1, 10, "123456789.01")});

    EXPECT_EQ(sundrySales({5, 5}),
              (domain::printing::ReportLines{"  ", "  ", "  ", "SUNDRY DETAILS", "Shift 5 - 5", Rule,
                           "Code          Description    Quan Totals", Rule, "101            COLA 330ML C 1234  123.40",
                           Rule, "Total                             123.40"}));
    // The amount fills its whole column, so it follows the litres without a space instead of
    // losing a digit. The closing total is 123456789.01 + 123.40 = 123456912.41.
    EXPECT_EQ(attendantSales({5, 5}, clock.now()),
              (domain::printing::ReportLines{"  ",
                           "  ",
                           "  ",
                           "ATTENDANT DETAILS",
                           "Shift 5 - 5",
                           "2026/03/01  02:05:09 PM",
                           Rule,
                           "NAME          CAR-COUNT LITERS     RANDS",
                           "                SUNDRY  -  QTY     RANDS",
                           Rule,
                           "JOHN           1       10.00123456789.01",
                           "                     1234.00      123.40",
                           " ",
                           Rule,
                           " Fuel Liters  :       10.00",
                           " Fuel Total   :123456789.01",
                           " Sundry Qty   :     1234.00",
                           " Sundry Total :      123.40",
                           " Attendant Sales Total :123456912.41"}));
}

// A voided sale's line comes back in the pump history as a negative row, and the sale rung again
// as a new one: the attendant served one car.
TEST_F(ShopReportsTest, AVoidedFuelLineTakesItsCarBack)
{
    // The negative row takes one car off again: 1 - 1 + 1 = 1, where counting rows would give 3.
    // Litres and money cancel in the same way and leave 20 and 449.80.
    add("History", "PumpHist",
        {fuelHistoryRow(5, "JOHN", 1, 1, 20, "449.80"), fuelHistoryRow(5, "JOHN", 1, 1, -20, "-449.80"),
         fuelHistoryRow(5, "JOHN", 1, 1, 20, "449.80")});
    const domain::printing::ReportLines lines = attendantSales({5, 5}, clock.now());
    // Stops the test when the report is too short, so that the index below cannot run past the
    // end. Ten heading lines put the first attendant at index 10.
    ASSERT_GT(lines.size(), 11U);
    EXPECT_EQ(lines[10], "JOHN           1       20.00      449.80");
}

}  // namespace
}  // namespace qem::till::reports::testing
