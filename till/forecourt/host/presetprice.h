#pragma once
// The dated price change that the preset price form leaves in section PreSet of the till's
// settings file: while OK is 1, the grades' first-level prices are to change at Date Time.

#include "till/core/settings/tillsettings.h"
#include "till/forecourt/driverkit/forecourtconfig.h"

#include <span>
#include <string>

namespace qem::till::forecourt::host {

struct PresetPriceChange {
    bool OK = false;
    std::string Date;
    std::string Time;
    domain::pumpfile::OneBasedArray<double, driverkit::Grades> Price{};  // Price1 .. Price6; 0 when unreadable
};

// Throws IniError when the settings file cannot be read.
PresetPriceChange readPresetPriceChange();
// OK := 0: the change is done. Throws IniError.
void clearPresetPriceChange();
// A change to come at `date` `time` (the regional date and time texts) to `prices` (grades 1 on):
// the prices in the form the reader parses, whatever the region, and OK := 1 last, so a poll never
// takes up the moment or prices of an earlier change. Throws IniError.
void storePresetPriceChange(const std::string& date, const std::string& time, std::span<const text::Currency> prices);

// Price1 of Grade rows 1..6 in table order takes the preset prices, all rows or none. Throws
// when the table cannot be written.
void writePresetPrices(const PresetPriceChange& change, const core::settings::TillSettings& settings);

// The grade writer behind it: row k in table order takes prices[k - 1], for the rows that exist
// and the prices given; all or none. Throws when the table cannot be written.
void writeFirstLevelPrices(std::span<const text::Currency> prices, const core::settings::TillSettings& settings);

}  // namespace qem::till::forecourt::host
