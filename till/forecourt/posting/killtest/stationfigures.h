#pragma once
// What the posting of deliveries changes on a station, read from its tables and pump files, and
// what it should read after a run of planned deliveries.

#include "till/forecourt/posting/killtest/deliveryplan.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace qem::till::forecourt::posting::testing {

// Totals, totalisers and tank levels by a name such as "PumpConf 2 TotalLit3" or
// "TankConf 1 Level"; money in ten-thousandths, so that every value compares exactly.
using StationFigures = std::map<std::string, double>;

StationFigures readStationFigures();
// What posting `sale` once adds to `figures`.
void addDelivery(StationFigures& figures, const PlannedDelivery& sale);
// `before` after the first `done` planned deliveries were posted once each.
StationFigures expectedFigures(const StationFigures& before, int done);

// "name: found x, expected y" for every figure that differs; empty when all agree.
std::vector<std::string> figureDifferences(const StationFigures& found, const StationFigures& expected);

// One sale row of the stack or the shift's list: attendant, pump, hose, litres, money, price.
using SaleRow = std::tuple<std::string, int, int, double, long long, long long>;

// The rows of Display or PumpSale, sorted.
std::vector<SaleRow> readSaleRows(const char* alias, const char* table);
std::vector<SaleRow> plannedSaleRows(int done);

// Where a killed posting stood: the pump side's record, the pump file's flags and the journal,
// as a short text ("posting: flags 23 booked 234").
std::string describeKillPoint(int next, bool taken, int deliveries);

}  // namespace qem::till::forecourt::posting::testing
