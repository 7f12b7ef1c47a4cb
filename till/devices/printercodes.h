#pragma once
// The control codes of the slip-printer models the configuration program offers: the drawer kick
// of a drawer hanging on the printer and the paper-cut code. Models are matched exactly.

#include <optional>
#include <string_view>

namespace qem::till::devices {

struct PrinterCodes {
    std::optional<std::string_view> drawerKick;  // sent as it stands
    std::optional<std::string_view> cutCode;     // sent as a line, so LF CR follow
};

// No codes for a model outside the table.
PrinterCodes printerCodes(std::string_view model);

}  // namespace qem::till::devices
