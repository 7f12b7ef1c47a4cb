#pragma once
// A tag number is on at most one attendant, account or vehicle. These look-ups compare tags as
// texts, exactly and with regard to case.

#include "platform/ui/prompter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qem::till::accounts {

// Said when the tables that hold tags cannot be read: the tag is not taken.
inline constexpr std::string_view TagNotChecked = "Tag number cannot be checked. Tag not stored";

// TMainScreen.TagInUse: false for an empty tag; otherwise looks for the tag on the attendants
// (other than `exceptAttendant`, who may keep his own tag), then the accounts, then the vehicles,
// and at the first that holds it warns "Tag number all ready in use. Check ..." and answers true.
// A table that cannot be read may hold it: the warning is TagNotChecked and the answer true.
bool TagInUse(std::string_view tag, ui::Prompter& prompter, std::optional<std::int64_t> exceptAttendant = {});

// Whose a tag is among the attendants.
struct AttendantOfTag {
    bool checked = true;                     // false: `Attend` could not be read
    std::optional<std::string> attendantNo;  // the holder, when there is one
};
// TMainScreen.TagUsedByAttendant.
AttendantOfTag attendantOfTag(std::string_view tag);

}  // namespace qem::till::accounts
