#pragma once
// Where each value of a pump's file "Pump<n>.Ini" lives. The drivers and the configuration
// program share these files, so every section and key keeps its spelling. The type a key is
// declared with is how it is read and written.

#include "platform/text/currency.h"

#include <string>
#include <string_view>

namespace qem::domain::pumpfile {

template <typename T>
struct PumpKey {
    std::string_view section;
    std::string_view name;
};

namespace pumpkeys {

// [Main]
inline constexpr PumpKey<std::string> Status{"Main", "Status"};
inline constexpr PumpKey<bool> IdleToDisp{"Main", "IdleToDisp"};
inline constexpr PumpKey<bool> IdleToSale{"Main", "IdleToSale"};
inline constexpr PumpKey<int> Hose{"Main", "Hose"};
inline constexpr PumpKey<int> HoseRaised{"Main", "HoseRaised"};
inline constexpr PumpKey<bool> ForceSale{"Main", "ForceSale"};
inline constexpr PumpKey<std::string> TagNumber{"Main", "TagNumber"};
inline constexpr PumpKey<bool> Disabled{"Main", "Disabled"};
inline constexpr PumpKey<int> PumpType{"Main", "PumpType"};
inline constexpr PumpKey<int> Pump{"Main", "Pump"};
inline constexpr PumpKey<int> Call{"Main", "Call"};
inline constexpr PumpKey<int> SaleLoop{"Main", "SaleLoop"};
// A hose whose finished sale is stored but which the pump has not yet been told to clear; 0: none.
inline constexpr PumpKey<int> HoseToClear{"Main", "HoseToClear"};

// [Sale]
inline constexpr PumpKey<text::Currency> Money{"Sale", "Money"};
inline constexpr PumpKey<double> Liter{"Sale", "Liter"};
inline constexpr PumpKey<text::Currency> PPL{"Sale", "PPL"};
inline constexpr PumpKey<double> LiterTote{"Sale", "LiterTote"};
inline constexpr PumpKey<std::string> Attendant{"Sale", "Attendant"};
inline constexpr PumpKey<bool> SaleOK{"Sale", "SaleOK"};

// [Debtor]
inline constexpr PumpKey<std::string> AccNum{"Debtor", "AccNum"};
inline constexpr PumpKey<std::string> AccName{"Debtor", "AccName"};
inline constexpr PumpKey<std::string> VechNum{"Debtor", "VechNum"};
inline constexpr PumpKey<bool> Debtor{"Debtor", "Debtor"};
inline constexpr PumpKey<std::string> FleetNum{"Debtor", "FleetNum"};
inline constexpr PumpKey<std::string> Driver{"Debtor", "Driver"};
inline constexpr PumpKey<std::string> DriverNum{"Debtor", "DriverNum"};
inline constexpr PumpKey<std::string> OrderNum{"Debtor", "OrderNum"};
inline constexpr PumpKey<std::string> OdoMeter{"Debtor", "OdoMeter"};

// [Totes]: the Gilbarco running total.
inline constexpr PumpKey<double> TotesHose1{"Totes", "Hose1"};

// Configuration written by the configuration program.
inline constexpr PumpKey<std::string> TokSlow{"Prot", "TokSlow"};
inline constexpr PumpKey<bool> BulkEnable{"Bulk", "Enable"};
inline constexpr PumpKey<bool> Mod87Enable{"Mod87", "Enable"};
inline constexpr PumpKey<bool> GilbarcoNew{"Gilbarco", "New"};

// Numbered families; each throws std::out_of_range for a hose outside 1..4 or a step outside 1..7.
PumpKey<bool> DisableHose(int hose);    // [Main] DisableHose1 ..
PumpKey<bool> Step(int step);           // [Sale] One .. Seven
PumpKey<double> Mechanical(int hose);   // [Sale] Mechanical1 ..
PumpKey<double> Electronic(int hose);   // [Sale] Electronic1 ..
PumpKey<double> HoseCall(int hose);     // [Totes] Hose1Call ..
PumpKey<double> HoseInit(int hose);     // [Totes] Hose1Init ..
PumpKey<double> HoseSale(int hose);     // [Totes] Hose1Sale ..

}  // namespace pumpkeys
}  // namespace qem::domain::pumpfile
