#pragma once
// TfrmDebug's switches: each control of the window stands for one key of the till's settings file,
// written the moment it changes. The drivers, the tag readers and the main screen read them.

#include "common/settings/qemposini.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace qem::till::setup {

// A check box's key is a flag; a text box's key is a text or a number.
using SwitchKey = std::variant<settings::QemPosKey<bool>, settings::QemPosKey<std::string>, settings::QemPosKey<int>>;

struct DebugSwitch {
    std::string_view control;
    std::string_view caption;  // a check box's text, a text box's label
    SwitchKey key;
    // Takes its key's value when the window opens; the others start unticked.
    bool loaded;
    std::string_view group;

    bool isCheckBox() const { return std::holds_alternative<settings::QemPosKey<bool>>(key); }
};

struct DebugGroup {
    std::string_view caption;
    // Shown while "Enable Debug Info" is ticked, hidden while it is not.
    bool driverGroup;
};

std::span<const DebugSwitch> debugSwitches();
std::span<const DebugGroup> debugGroups();
// The check box whose click shows and hides the driver groups.
inline constexpr std::string_view DebugInfoSwitch = "chkDebugInfo";

// A switch's value as the window opens with it: "1"/"0" for a check box, the text of a text box
// (its key's default when the key is missing). Throws IniError.
std::string loadSwitch(const DebugSwitch& control);
// Writes a check box's state. Throws IniError.
void storeSwitch(const DebugSwitch& control, bool ticked);
// Writes a text box's text; a number key takes only a whole number, and false tells that the text
// was none. Throws IniError.
bool storeSwitch(const DebugSwitch& control, const std::string& text);

}  // namespace qem::till::setup
