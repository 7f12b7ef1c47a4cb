#pragma once
// The start-up loaders of the forecourt configuration, from the ConfigData tables. Rows are taken
// in table order: pump n is the n-th row of PumpConf, grade g the g-th row of Grade, tank t the
// t-th row of TankConf, whatever their Number; when a table has fewer rows than are read, the
// entries beyond its end take the values of its last row. Each table is closed when its read
// ends, which runs the folder's lock clean-up.

#include "platform/log/errorlogwriter.h"
#include "till/core/settings/tillsettings.h"
#include "till/forecourt/driverkit/forecourtconfig.h"
#include "till/forecourt/pumpstate.h"

namespace qem::till::forecourt::host {

// GradePrice, GradeNames, GradeMaxDel (Grade, rows 1..6), TankGrade (TankConf, rows 1..10) and
// HoseTank (PumpConf, rows 1..32). A failing read stops quietly; what it had not yet filled keeps
// its old values, and the next read still runs. A blank hose field is hose without a tank (0).
void LoadPriceInfo(driverkit::ForecourtConfig& config, const core::settings::TillSettings& settings);

// Protocol, loop, interface, hose count, tag address and head of pumps 1..32. A PumpType that
// names no protocol leaves the pump without one (never polled) and is written to Error.Log; an
// empty PumpType leaves the pump's entries as they were. A failing read stops quietly.
void LoadPumpTable(PumpStates& pumps, const core::settings::TillSettings& settings,
                   const log::ErrorLogWriter& writeErrorLog);

// Tag enable, tag interface and tag type of every PumpConf row by its position (1..32). A
// failure writes " Code (13/2000/1) - Error loading Tag info" to Error.Log.
void LoadTagConfig(PumpStates& pumps, const core::settings::TillSettings& settings,
                   const log::ErrorLogWriter& writeErrorLog);

// The country codes (first characters of Region and CommaLit) of pumps 1..PumpCount. False when
// the table cannot be read or one of these rows lacks either code: the till cannot scale
// money, prices and litres and must not run.
bool LoadPumpRegions(PumpStates& pumps, const core::settings::TillSettings& settings);

}  // namespace qem::till::forecourt::host
