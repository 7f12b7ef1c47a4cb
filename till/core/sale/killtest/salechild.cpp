// Rings up and completes cash sales of the basket's shop items one after the other on the till
// that QEM_DRIVE_C names, as a cashier would: one of two tills of a station selling at once into
// the tables they share.
//
//   qem_sale_child <sales>
//
// Exit code 0 when every sale was completed, 2 when one was refused.

#include "platform/clock/systemclock.h"
#include "till/core/sale/bench/unattendedsale.h"
#include "till/core/sale/killtest/shopbasket.h"
#include "till/core/sale/salecompletion.h"

#include <exception>
#include <iostream>
#include <string>

namespace {

using namespace qem::till::core::sale;

SaleSettings demoTillSettings()
{
    SaleSettings settings;
    settings.PumpCount = 4;
    settings.CurrentShift = 7;
    return settings;
}

int run(int sales)
{
    qem::clock::SystemClock clock;
    UnattendedSale till(demoTillSettings(), clock, "MANAGER");
    for (int done = 0; done < sales; ++done) {
        till.ringUpCashSale(twotills::kBasketCodes);
        if (!SaleCompletion(till.sale()).CompleteSale()) {
            std::cerr << "sale " << done + 1 << " refused: " << till.lastMessage() << '\n';
            return 2;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: qem_sale_child <sales>\n";
        return 64;
    }
    try {
        return run(std::stoi(argv[1]));
    } catch (const std::exception& failure) {
        std::cerr << "qem_sale_child: " << failure.what() << '\n';
        return 1;
    }
}
