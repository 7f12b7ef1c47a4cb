#pragma once
// A tag number is on at most one attendant, account or vehicle. These look-ups compare tags as
// texts, exactly and with regard to case.

#include "platform/ui/prompter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qem::till::accounts {

// TMainScreen.TagInUse: false for an empty tag; otherwise looks for the tag on the attendants
// (other than `exceptAttendant`, who may keep his own tag), then the accounts, then the vehicles,
// and at the first that holds it warns "Tag number all ready in use. Check ..." and answers true.
// A table that cannot be read counts as not holding it.
bool TagInUse(std::string_view tag, ui::Prompter& prompter, std::optional<std::int64_t> exceptAttendant = {});

// TMainScreen.TagUsedByAttendant: the number of the attendant who holds the tag; nothing when
// none does or `Attend` cannot be read.
std::optional<std::string> attendantOfTag(std::string_view tag);

}  // namespace qem::till::accounts
