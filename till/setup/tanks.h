#pragma once
// The till's tank window (TfrmFuel): each tank's book level with its grade, reorder level and
// volume, a fuel delivery booked into a tank, a level set after a dip, and the levels as bars.

#include "till/core/settings/tillsettings.h"

#include <optional>
#include <string>
#include <vector>

namespace qem::till::setup {

inline constexpr int MaxTanks = 10;

struct TankRow {
    int Number = 0;
    double Level = 0.0;
    double Reorder = 0.0;
    double Volume = 0.0;
    std::string Grades;
    double FuelDrops = 0.0;
};

// Levels, reorder levels and volumes as the window shows them: thousands separators, no decimals.
std::string litresText(double litres);

// The TankConf row of the tank; nothing when there is none. Throws the engine's errors.
std::optional<TankRow> findTank(int tank, const core::settings::TillSettings& settings);

// A delivery of `litres` into the tank: its level and its drops since the shift close both grow.
// The tank's row afterwards; nothing when there is no such tank. Throws the engine's errors.
std::optional<TankRow> bookFuelDrop(int tank, double litres, const core::settings::TillSettings& settings);

// A level found by a dip replaces the book level; the drops since the shift close start again.
std::optional<TankRow> amendTankLevel(int tank, double level, const core::settings::TillSettings& settings);

// "&Back" and "&Next": the tank before and after the one shown, within 1 and `tankCount`.
int previousTank(int shown);
int nextTank(int shown, int tankCount);

struct TankBar {
    std::string label;  // "T1" ..
    double level = 0.0;
    bool red = false;   // odd labels red, even green
};

// One bar per TankConf row in table order, for the first `tankCount` rows (at most ten).
std::vector<TankBar> tankBars(int tankCount, const core::settings::TillSettings& settings);

}  // namespace qem::till::setup
