#pragma once
// The mechanical totaliser readings of a pump's hoses (Totalise MTote1..MTote4 of the pump's row),
// shown and set by hand in TfrmMechTote. A change is checked whole: every box that is filled must
// hold a number, or nothing is saved.

#include "platform/log/errorlog.h"
#include "till/core/settings/tillsettings.h"

#include <array>
#include <optional>
#include <string>

namespace qem::till::setup {

inline constexpr int TotaliserHoses = 4;
using HoseBoxes = std::array<std::string, TotaliserHoses>;

// The hose boxes shown for a pump with `hoseCount` hoses: at least one, at most four.
int hoseBoxCount(int hoseCount);

// The pump's readings in fixed notation with three decimals (an empty reading stays empty);
// nothing when Totalise has no row for the pump. Throws the engine's errors.
std::optional<HoseBoxes> readMechanicalTotals(int pump, const core::settings::TillSettings& settings);

enum class TotalsSaved { Saved, NoRow, NotANumber };

struct SaveTotalsResult {
    TotalsSaved outcome = TotalsSaved::Saved;
    int box = 0;  // with NotANumber: the first box (1 to 4) whose text is no number
};

// TfrmMechTote.SaveHoseTotals: for each filled box the old and the new reading go to Error.Log,
// then the four readings take the boxes (an empty box stores an empty reading). Throws the
// engine's errors.
SaveTotalsResult saveMechanicalTotals(int pump, const HoseBoxes& boxes, const core::settings::TillSettings& settings,
                                      const log::ErrorLog& errorLog);

}  // namespace qem::till::setup
