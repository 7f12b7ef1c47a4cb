/*
 * Builds the posting environment of the till child from the parts handed in, adding a fixed
 * cashier name whose look-up also reports progress to the parent process.
 */
#include "till/forecourt/posting/killtest/killableposting.h"

#include "testing/process/killablechild.h"

#include <string>
#include <utility>

namespace qem::till::forecourt::posting::testing {

PostingEnvironment killablePosting(PumpStates& pumps, PostingScreen& screen, clock::Clock& clock, pacing::Pacer& pacer,
                                   log::ErrorLogWriter writeErrorLog, const log::SaleLog& saleLog,
                                   AccountAutoSale* accountSales)
{
    return PostingEnvironment{
        .pumps = pumps,
        .screen = screen,
        .clock = clock,
        .pacer = pacer,
        .writeErrorLog = std::move(writeErrorLog),
        .saleLog = saleLog,
        .AutoSaleMode = [accountSales] { return accountSales != nullptr; },
        .CashierName =
            [] {
                qem::testing::process::reportProgress();
                return std::string("MANAGER");
            },
        .accountSales = accountSales,
    };
}

}  // namespace qem::till::forecourt::posting::testing
