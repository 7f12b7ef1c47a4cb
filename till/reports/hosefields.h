/*
 * Collects the per-hose columns of the pump history and the totaliser into arrays, so that a loop
 * over hoses can pick a field by index.
 */
#pragma once
// The fields the reports read per hose, hose 1 first.

#include "tables/fieldnames.h"

#include <array>

namespace qem::till::reports {

// Must keep the same order as HistoryMoney: AddAttendantFuelSales reads both with one index.
inline constexpr std::array<db::FieldName, 4> HistoryLitres{field::PumpHist::LHose1, field::PumpHist::LHose2,
                                                            field::PumpHist::LHose3, field::PumpHist::LHose4};
inline constexpr std::array<db::FieldName, 4> HistoryMoney{field::PumpHist::MHose1, field::PumpHist::MHose2,
                                                           field::PumpHist::MHose3, field::PumpHist::MHose4};
inline constexpr std::array<db::FieldName, 4> MechanicalTotaliser{field::Totalise::MTote1, field::Totalise::MTote2,
                                                                  field::Totalise::MTote3, field::Totalise::MTote4};

}  // namespace qem::till::reports
