// Two tills of a station complete cash sales at once: a child process per till rings up the same
// shop items and completes each sale, the sales landing in each till's own shift tables and the
// stock in the permanent tables both share. No sale is lost or booked twice, and the stock on hand
// falls by every item both tills sold (a lost update of it leaves too much).

#include "platform/db/table.h"
#include "platform/paths/paths.h"
#include "tables/fieldnames.h"
#include "tables/password/passwordhash.h"
#include "testing/demo/demostation.h"
#include "testing/postgres/testserver.h"
#include "testing/process/killablechild.h"
#include "testing/station/tempstation.h"
#include "till/core/sale/killtest/shopbasket.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace qem::till::core::sale::twotills {
namespace {

namespace demo = qem::testing::demo;
namespace postgres = qem::testing::postgres;
using qem::testing::process::KillableChild;
using qem::testing::station::TempStation;

constexpr int Sales = 10;

// PLU -> quantity.
using Quantities = std::map<double, double>;

Quantities basket()
{
    Quantities items;
    for (const char* code : kBasketCodes)
        items[std::stod(code)] += 1;
    return items;
}

struct ShiftSales {
    int lines = 0;
    std::map<std::string, Quantities> invoices;
};

// The till's SaleMast, the till being the one drive C: stands for.
ShiftSales recordedSales()
{
    namespace f = field::SaleMast;
    ShiftSales sales;
    db::Table saleMast("TempData", "SaleMast");
    saleMast.open();
    for (saleMast.first(); !saleMast.eof(); saleMast.next()) {
        ++sales.lines;
        sales.invoices[saleMast.fieldByName(f::Invoice).asString()][saleMast.fieldByName(f::PluCode).asFloat()] +=
            saleMast.fieldByName(f::Quantity).asFloat();
    }
    return sales;
}

Quantities stockOnHand()
{
    Quantities onHand;
    db::Table stock("PermData", "Stock");
    stock.open();
    for (const auto& [plu, sold] : basket()) {
        EXPECT_TRUE(stock.findKey({plu})) << plu;
        onHand[plu] = stock.fieldByName(field::Stock::Quantity).asFloat();
    }
    return onHand;
}

// Drive C: is the second till's computer, drive F: the main till's; on the server both name
// the station's database, each as a machine of its own.
class TwoTillSales : public ::testing::Test {
protected:
    TwoTillSales()
    {
        if (station.tablesOnServer()) {
            station.writeFile("F:\\Windows\\QemServer.Ini", postgres::stationSettings(station.database(), "FC1"));
            station.writeFile("C:\\Windows\\QemServer.Ini",
                              postgres::stationSettings(station.database(), "FC2") + "[Drives]\nF=FC1\n");
        }
        demo::buildDemoStation(mainTill, "demo", tables::password::HashCost::testingOnly());
        demo::buildSecondTill(station.root(), 'F');
    }

    KillableChild sellOn(const std::filesystem::path& till) const
    {
        return KillableChild(QEM_SALE_CHILD, {std::to_string(Sales)},
                             {"QEM_DRIVE_C=" + till.string(), "QEM_DRIVE_F=" + mainTill.string()});
    }

    // The till's shift holds its own sales, each once and whole, under invoice numbers of their own.
    void expectOwnSalesOnce(const char* till) const
    {
        SCOPED_TRACE(till);
        const ShiftSales sales = recordedSales();
        EXPECT_EQ(sales.lines, Sales * static_cast<int>(kBasketCodes.size()));
        EXPECT_EQ(static_cast<int>(sales.invoices.size()), Sales);
        for (const auto& [invoice, items] : sales.invoices)
            EXPECT_EQ(items, basket()) << "invoice " << invoice;
    }

    TempStation station;
    std::filesystem::path mainTill = station.mapDrive('F');
};

TEST_F(TwoTillSales, CompletingSalesAtOnceLosesNoneAndBooksNoneTwice)
{
    const Quantities before = stockOnHand();
    auto mainTillSales = sellOn(mainTill);
    auto secondTillSales = sellOn(station.root());
    ASSERT_EQ(mainTillSales.exitCode(), 0);
    ASSERT_EQ(secondTillSales.exitCode(), 0);

    expectOwnSalesOnce("second till");
    paths::setDrive('C', mainTill);
    expectOwnSalesOnce("main till");
    const Quantities after = stockOnHand();
    for (const auto& [plu, quantity] : basket())
        EXPECT_EQ(before.at(plu) - after.at(plu), 2 * Sales * quantity) << "item " << plu;
}

}  // namespace
}  // namespace qem::till::core::sale::twotills
