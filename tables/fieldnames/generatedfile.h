#pragma once
// Writing a generated file only when its text changes, so that a build without layout changes
// recompiles nothing that includes it.

#include "tables/fieldnames/rowstructs.h"

#include <filesystem>
#include <string>

namespace qem::field {

// Throws std::runtime_error when the file cannot be written.
void writeIfChanged(const std::filesystem::path& file, const std::string& text);
// A table's row struct files in `folder`, each written only when its text changes.
void writeRowFiles(const std::filesystem::path& folder, const RowFiles& files);

}  // namespace qem::field
