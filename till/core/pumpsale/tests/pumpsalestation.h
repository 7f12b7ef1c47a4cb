#pragma once
// The sale's demo station with deliveries waiting on pump stacks and items linked to attendants.

#include "till/core/pumpsale/pumpring.h"
#include "till/core/sale/tests/salestation.h"

#include <string>

namespace qem::till::core::pumpsale::testing {

using core::sale::testing::money;

struct Delivery {
    int pump = 1;
    std::string attendant = "JOHN";
    std::string grade = "UNLEADED 95";
    const char* amount = "45.50";
    const char* litres = "2.023";
    bool debtor = false;
    const char* time = "13:58:07";
};

class PumpSaleStationTest : public sale::testing::SaleStationTest {
protected:
    PumpSaleStationTest();

    // A finished delivery on its pump's stack; its Display Number.
    int stack(const Delivery& delivery);
    // An item linked to the attendant; its Link Number.
    int link(double attNumber, const std::string& attName, double plu, const std::string& description);

    PumpRingSettings ringSettings;
    int stackRefreshes = 0;
};

}  // namespace qem::till::core::pumpsale::testing
