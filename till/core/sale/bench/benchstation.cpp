#include "till/core/sale/bench/benchstation.h"

#include "platform/db/database.h"
#include "platform/text/dateformat.h"
#include "tables/password/passwordhash.h"
#include "testing/demo/demostation.h"
#include "till/core/tillsettingsfile.h"

#include <array>

namespace qem::till::core::sale::bench {

namespace {

constexpr int kLinesPerEarlierSale = 4;
constexpr std::array kShopCodes{"101", "102", "103", "104", "105", "106", "107", "108", "109", "201"};

struct EarlierItem {
    double plu;
    const char* description;
    std::int64_t price;  // ten-thousandths
};

constexpr std::array kEarlierItems{EarlierItem{101, "COLA 330ML CAN", 96000}, EarlierItem{203, "CHOCOLATE BAR 80G", 114000},
                                   EarlierItem{205, "BEEF JERKY 50G", 240000}, EarlierItem{109, "MILK 1L", 142000}};

SaleSettings benchSaleSettings()
{
    SaleSettings settings;
    settings.PumpCount = 4;
    settings.CurrentShift = 7;
    return settings;
}

}  // namespace

BenchStation::BenchStation(int recordedLines)
    : till_(benchSaleSettings(), clock_, "MANAGER")
{
    qem::testing::demo::buildDemoStation(station_.root(), "demo", tables::password::HashCost::testingOnly());
    std::vector<PlainConnection::Folder> folders;
    for (const char* alias : {"TempData", "PermData", "History"})
        folders.push_back({alias, db::Database::fromAlias(alias).folder()});
    plain_ = std::make_unique<PlainConnection>(folders);
    recordEarlierSales(recordedLines);
    const int nextInvoice = recordedLines / kLinesPerEarlierSale + 1;
    tillSettingsFile().write(qem::settings::qempos::Main::InvoiceNumber, std::to_string(nextInvoice));
}

// Earlier cash sales of four shop lines each, as the shift's SaleMast holds them.
void BenchStation::recordEarlierSales(int lines)
{
    auto insert = plain_->prepare(
        "INSERT INTO TempData.\"SaleMast\" (\"Invoice\", \"PayType\", \"Date\", \"Time\", \"PluCode\", "
        "\"Description\", \"Attendant\", \"Cashier\", \"Quantity\", \"UnitCost\", \"VAT\", \"TotalCur\", "
        "\"SaleType\", \"FuelSale\", \"Debtor\") VALUES (?, 'Cash', '2026-03-01', ?, ?, ?, 'JOHN', 'MANAGER', 1, ?, ?, ?, "
        "'Cash', 0, 0)");
    plain_->exec("BEGIN");
    for (int i = 0; i < lines; ++i) {
        const auto& item = kEarlierItems[static_cast<std::size_t>(i % kEarlierItems.size())];
        const int second = i / kLinesPerEarlierSale;
        const std::string time = "0" + std::to_string(6 + second / 3600 % 4) + ":" +
                                 std::to_string(10 + second / 60 % 50) + ":" + std::to_string(10 + second % 50) + " AM";
        insert->bind(1, std::to_string(i / kLinesPerEarlierSale + 1))
            .bind(2, time)
            .bind(3, item.plu)
            .bind(4, std::string_view(item.description))
            .bind(5, item.price * 100 / 115)
            .bind(6, item.price - item.price * 100 / 115)
            .bind(7, item.price)
            .run();
    }
    plain_->exec("COMMIT");
}

void BenchStation::ringUpSale() { till_.ringUpCashSale(kShopCodes); }

PlainReceipt BenchStation::receiptFor(std::string invoice) const
{
    const auto now = clock_.now();
    return {std::move(invoice),
            "Cash",
            "MANAGER",
            text::dateToStr(now),
            text::timeToStr(now),
            till_.settings().CurrentShift};
}

BenchStation& benchStation()
{
    static BenchStation station(100'000);
    return station;
}

}  // namespace qem::till::core::sale::bench
