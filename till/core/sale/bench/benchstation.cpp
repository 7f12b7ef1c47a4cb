/*
 * Builds a demo shop with earlier sales already in its shift and rings up cash sales on it. The
 * constructor chooses where the tables live, builds the station, records the earlier lines and
 * last sets the invoice counter. Whether there is a plain connection then tells the other methods
 * which kind of station this is.
 */
#include "till/core/sale/bench/benchstation.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/paths/paths.h"
#include "platform/text/dateformat.h"
#include "tables/password/passwordhash.h"
#include "testing/demo/demostation.h"
#include "till/core/sale/bench/earliersales.h"
#include "till/core/tillsettingsfile.h"

#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

namespace qem::till::core::sale::bench {

namespace {

constexpr std::array kShopCodes{"101", "102", "103", "104", "105", "106", "107", "108", "109", "201"};

SaleSettings benchSaleSettings()
{
    SaleSettings settings;
    settings.PumpCount = 4;
    settings.CurrentShift = 7;
    return settings;
}

}  // namespace

BenchStation::BenchStation(TablesAt where, int recordedLines)
    : till_(benchSaleSettings(), clock_, "MANAGER")
{
    // Comes before the demo station is built, so that its tables are made on the server.
    if (where == TablesAt::Server)
        database_.emplace().serveStation(station_);
    qem::testing::demo::buildDemoStation(station_.root(), "demo", tables::password::HashCost::testingOnly());
    if (database_) {
        recordEarlierSales(recordedLines);
    } else {
        std::vector<PlainConnection::Folder> folders;
        for (const char* alias : {"TempData", "PermData", "History"})
            folders.push_back({alias, db::Database::fromAlias(alias).folder()});
        plain_ = std::make_unique<PlainConnection>(folders);
        recordEarlierSales(*plain_, recordedLines);
    }
    // Earlier sales are numbered from 1, so for whole sales the counter starts one past the last
    // of them.
    const int nextInvoice = recordedLines / kLinesPerEarlierSale + 1;
    tillSettingsFile().write(qem::settings::qempos::Main::InvoiceNumber, std::to_string(nextInvoice));
}

// The drive mapping is not kept per station: the last one built or made current holds it.
void BenchStation::makeCurrent() const { paths::setDrive('C', station_.root()); }

PlainConnection& BenchStation::plain()
{
    if (!plain_)
        throw std::logic_error("a station whose tables are on a server has no plain connection");
    return *plain_;
}

std::int64_t BenchStation::saleMastRows()
{
    if (plain_)
        return plain_->rowCount("TempData", "SaleMast");
    db::Table saleMast("TempData", "SaleMast");
    saleMast.open();
    return saleMast.recordCount();
}

void BenchStation::ringUpSale() { till_.ringUpCashSale(kShopCodes); }

PlainReceipt BenchStation::receiptFor(std::string invoice) const
{
    // Read once, so the date and the time come from the same moment.
    const auto now = clock_.now();
    return {std::move(invoice),
            "Cash",
            "MANAGER",
            text::dateToStr(now),
            text::timeToStr(now),
            till_.settings().CurrentShift};
}

}  // namespace qem::till::core::sale::bench
