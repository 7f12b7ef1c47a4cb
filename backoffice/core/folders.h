#pragma once
// The back office's places below its root (a checked drive or folder, rootpath.h).

#include "tables/folder.h"

#include <string>
#include <string_view>

namespace qem::backoffice::core {

// "<root>\MivoBack\<below>"; with no `below`, the folder MivoBack itself.
inline std::string backOfficePath(std::string_view root, std::string_view below = {})
{
    return tables::backOfficeRootFolder(root) + std::string(below);
}

inline std::string dataFolder(std::string_view root) { return backOfficePath(root, "Data\\"); }
inline std::string tempFolder(std::string_view root) { return backOfficePath(root, "Temp\\"); }
inline std::string ageFolder(std::string_view root) { return backOfficePath(root, "Age\\"); }
inline std::string errorLogPath(std::string_view root) { return backOfficePath(root, "Error.Log"); }

}  // namespace qem::backoffice::core
