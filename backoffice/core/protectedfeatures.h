#pragma once
// The features kept behind the master password: a list of 100 places filled from a text file of
// one feature name a line. Names compare exactly; an empty place holds no name.

#include "backoffice/core/session.h"

#include <cstddef>
#include <string_view>

namespace qem::backoffice::core {

inline constexpr std::size_t kProtectedFeaturePlaces = 100;
// A fixed place on the back-office machine, not under the root the settings give.
inline constexpr std::string_view kProtectedFeaturesFile = "C:\\mivoback\\ETrack.txt";

// Empties the list and fills it from the file's first 100 lines; a missing file is created empty.
// True when `name` is not empty and listed. Throws std::runtime_error when the file cannot be read
// or created; the list then stays as it was.
bool LoadProtectedFeatures(BackOfficeSession& session, std::string_view name = {});

// Whether `name` is in the list as loaded; the file is not read.
bool IsFeatureProtected(const BackOfficeSession& session, std::string_view name);

// Protecting an unlisted name puts it into the last place; unprotecting a listed name empties the
// last place holding it. The file is then written again with the listed names in place order and
// the list reloaded from it. A write error throws and leaves the list as it was.
void SaveFeatureProtection(BackOfficeSession& session, bool protect, std::string_view name);

}  // namespace qem::backoffice::core
