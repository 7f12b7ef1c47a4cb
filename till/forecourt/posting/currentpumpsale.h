#pragma once
// The finished delivery being posted, as read from its pump's file. One posting runs from its
// read to its last step inside one poll, so the till keeps one of these for all pumps.

#include "platform/text/currency.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qem::till::forecourt::posting {

struct CurrentPumpSale {
    std::string Attendant;
    std::int32_t Pump = 0;
    std::int32_t Hose = 0;
    std::string FuelType;
    text::Currency PPL;
    double Litres = 0.0;
    text::Currency Money;
    double LiterTote = 0.0;
    std::string AccNum;
    std::string AccName;
    std::string VechNum;
    std::string FleetNum;
    std::string Driver;
    std::string DriverNum;
    std::string OrderNum;
    std::string OdoMeter;
    // The hose's running totalisers before the sale; no electronic one when the till holds none.
    double Mechanical = 0.0;
    std::optional<double> Electronic = 0.0;

    // What the reset after a sale forgets; pump, hose, fuel type and totaliser stay.
    void clearSale()
    {
        PPL = text::Currency();
        Litres = 0.0;
        Money = text::Currency();
        Mechanical = 0.0;
        Electronic = 0.0;
        for (auto* text : {&Attendant, &AccNum, &AccName, &VechNum, &FleetNum, &Driver, &DriverNum, &OrderNum,
                           &OdoMeter})
            text->clear();
    }
};

}  // namespace qem::till::forecourt::posting
