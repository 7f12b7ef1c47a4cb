// Completing a sale while the station's database server goes away: the cashier is told, nothing
// of the sale is booked, and once the server is back the same sale completes, once.

#include "platform/ini/inifile.h"
#include "testing/postgres/demoonserver.h"
#include "till/core/sale/invoicecounter.h"
#include "till/core/sale/salecompletion.h"
#include "till/core/sale/tests/salestation.h"

#include <gtest/gtest.h>

#include <optional>

namespace qem::till::core::sale::testing {
namespace {

using qem::testing::postgres::DemoOnServer;
using qem::testing::postgres::TestDatabase;

class ServerLostCompletion : public SaleStationTest {
protected:
    void SetUp() override
    {
        if (!TestDatabase::serverConfigured())
            GTEST_SKIP() << "no test server (scripts/private-postgres.sh)";
        served.emplace(station);
        ini::IniFile("C:\\QemPos\\QemPos.Ini").writeString("Main", "InvoiceNumber", "1041");
    }

    std::optional<DemoOnServer> served;
};

TEST_F(ServerLostCompletion, MidSaleTellsTheCashierBooksNothingAndCompletesOnceWhenBack)
{
    addFuelLine(1, 2, "10.00", "62.80", "6.28", "MARY");
    sale.BitBtn1Click("101");
    sale.ReceiptData.Invoice = ReadInvoiceNumber();
    sale.ReceiptData.PayType = "Card";
    const auto before = snapshot();

    // The second step of the progress bar comes after the pay type's total is written.
    int steps = 0;
    environment.hooks.AdvanceSaleProgress = [&](int) {
        if (++steps == 2)
            served->server().cutOff();
    };
    prompts.recording = true;
    EXPECT_FALSE(SaleCompletion(sale).CompleteSale());
    ASSERT_EQ(prompts.recorded.size(), 1u);
    EXPECT_EQ(prompts.recorded[0].kind, ui::MessageKind::Error);
    EXPECT_TRUE(prompts.recorded[0].text.starts_with("The station's database server cannot be reached"))
        << prompts.recorded[0].text;
    EXPECT_TRUE(sale.SaleInProgress);

    served->server().restore();
    environment.hooks.AdvanceSaleProgress = nullptr;
    EXPECT_EQ(snapshot(), before) << "nothing of the sale was booked";
    EXPECT_EQ(ReadInvoiceNumber(), "1041");

    prompts.recorded.clear();
    ASSERT_TRUE(SaleCompletion(sale).CompleteSale());
    EXPECT_TRUE(prompts.recorded.empty());
    EXPECT_EQ(rowCount("TempData", "RepRec"), 1);
    EXPECT_EQ(rowCount("TempData", "SaleMast"), 2);
    EXPECT_EQ(rowCount("TempData", "SaleTemp"), 0);
    EXPECT_EQ(ReadInvoiceNumber(), "1042");
}

}  // namespace
}  // namespace qem::till::core::sale::testing
