#include "till/forecourt/posting/killtest/killableposting.h"

#include "testing/process/killablechild.h"

#include <string>
#include <utility>

namespace qem::killtest {

PostingEnvironment killablePosting(PumpStates& pumps, PostingScreen& screen, Clock& clock, Pacer& pacer,
                                   ErrorLogWriter writeErrorLog, const SaleLog& saleLog,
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
                testing::reportProgress();
                return std::string("MANAGER");
            },
        .accountSales = accountSales,
    };
}

}  // namespace qem::killtest
