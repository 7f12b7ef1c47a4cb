#pragma once
// The steps of the shift report in their order, as data: what each shows, what switches it on,
// which writer it runs and what it writes to the sale trace when a failure escapes that writer.
// A row without a writer belongs to a section not built yet and is passed over, except the
// totaliser row that has only its status and its bar step.

#include "common/settings/qemposini.h"
#include "till/core/settings/tillsettings.h"
#include "till/shift/close/shiftcloserun.h"

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace qem::till::shift::close {

enum class GateKind {
    Always,
    Switch,                   // the key
    TankGauge,                // TankGaugeEnabled
    MainForecourtTillSwitch,  // the till "FC  1 - A" and the key
};

struct SectionGate {
    GateKind kind = GateKind::Always;
    const settings::QemPosKey<bool>* key = nullptr;
};

using SectionWriter = void (*)(ShiftCloseRun&);

struct SectionRow {
    std::string_view status{};
    SectionGate gate{};
    SectionWriter writer = nullptr;
    std::string_view suffix{};       // the caption's suffix once the writer has run
    std::string_view failureLine{};  // empty: a failure is dropped
    bool stepsOverallBar = true;
    bool statusOnly = false;         // shows its status and steps the bar, writes nothing
    std::string_view leadStatus{};   // shown before the gate is looked at
    // The writer hands money on to the sales summary and changes nothing a later close relies on:
    // with its gate shut it still runs, its lines left out, so that the summary's totals never
    // depend on what is printed.
    bool sumsWhenShut = false;
};

std::span<const SectionRow> sectionTable();

// Whether each row's gate is open, read once before the close changes anything.
std::vector<bool> readSectionGates(const core::settings::TillSettings& till);

// Runs the rows whose gate is open, in order, and the shut ones that sum for the summary without
// their lines. A failure escaping a writer goes to the sale trace as the row's failure line and
// the next row follows; `afterEach` runs after every row that ran (the close checks there that
// its transaction still stands, and throws when it does not).
void runSections(ShiftCloseRun& run, const std::vector<bool>& gates,
                 const std::function<void(std::string_view failureLine)>& writeFailure,
                 const std::function<void(const SectionRow&)>& afterEach);

// The caption the close shows after a step: "Busy changing shift no : <n>" and the suffix.
std::string progressCaption(int shift, std::string_view suffix);

}  // namespace qem::till::shift::close
