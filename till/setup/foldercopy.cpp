/*
 * Lists a folder as one entry for all its tables plus one for each other file, then copies entry
 * by entry. The copy works from that same list, so a caller can size a progress bar from it
 * beforehand. Failures of single entries become names in the result instead of exceptions.
 */
#include "till/setup/foldercopy.h"

#include "platform/db/datafolders.h"

#include <algorithm>
#include <exception>
#include <system_error>

namespace qem::till::setup {

namespace {

namespace fs = std::filesystem;

// The engine's exception becomes false here, so a failed table copy does not stop the plain files
// after it.
bool copyTables(const fs::path& source, const fs::path& target)
{
    try {
        db::DataFolders::copy(db::Location(source), db::Location(target));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool copyPlainFile(const fs::path& source, const fs::path& target)
{
    std::error_code error;
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
    return !error;
}

}  // namespace

std::vector<std::string> dataFolderEntries(const fs::path& source)
{
    std::vector<std::string> plain;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(source, error))
        // The engine's own files travel with the tables; the data folders have no sub-folders.
        if (!db::DataFolders::isEngineFile(entry.path()) && !entry.is_directory(error))
            plain.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted. The tables go in afterwards to stay
    // first even before a name such as "A.txt".
    std::ranges::sort(plain);
    if (db::DataFolders::exists(db::Location(source)))
        plain.insert(plain.begin(), std::string(TablesEntry));
    return plain;
}

std::vector<std::string> copyDataFolder(const fs::path& source, const fs::path& target, ui::WorkProgress& progress)
{
    std::vector<std::string> failed;
    for (const std::string& name : dataFolderEntries(source)) {
        const bool copied =
            name == TablesEntry ? copyTables(source, target) : copyPlainFile(source / name, target / name);
        if (!copied)
            failed.push_back(name);
        // Failed entries are stepped too, so the steps add up to the number of entries.
        progress.step(name);
    }
    return failed;
}

}  // namespace qem::till::setup
