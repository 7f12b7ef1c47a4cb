#pragma once
// The shift options: which sections the shift report holds and the till's authorisation
// switches, each control of the window with the settings key it writes at once.

#include "common/settings/qemposini.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qem::till::shift::cash {

enum class OptionGroup { Authorise, ShiftReport };
enum class OptionKind { Switch, Text, GroupList };

struct ShiftOption {
    std::string_view control;
    std::string_view caption;  // the check box's caption, or the label before a text control
    OptionGroup group;
    OptionKind kind;
    const settings::QemPosKey<bool>* switchKey = nullptr;         // a switch's
    const settings::QemPosKey<std::string>* textKey = nullptr;  // a text control's
    std::string_view def = {};                         // a text control's, when the key is missing

    std::string_view section() const { return switchKey ? switchKey->section : textKey->section; }
    std::string_view name() const { return switchKey ? switchKey->name : textKey->name; }
};

// Every control in the order the window shows it.
std::span<const ShiftOption> shiftOptions();

bool readSwitch(const ShiftOption& option);
std::string readText(const ShiftOption& option);
// Throw IniError when the settings file cannot be written.
void writeSwitch(const ShiftOption& option, bool on);
void writeText(const ShiftOption& option, std::string_view text);

// The codes of the stock groups, in table order, for the group lists.
std::vector<std::string> stockGroups();

}  // namespace qem::till::shift::cash
