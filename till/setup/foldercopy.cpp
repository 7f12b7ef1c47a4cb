#include "till/setup/foldercopy.h"

#include "platform/db/database.h"

#include <algorithm>
#include <exception>
#include <system_error>

namespace qem::till::setup {

namespace {

namespace fs = std::filesystem;

// The engine's own files: the tables' file travels through the engine, its journal never.
bool isEngineFile(const std::string& name)
{
    const std::string tables(db::kDatabaseFileName);
    return name == tables || name.starts_with(tables + "-");
}

bool copyTables(const fs::path& source, const fs::path& target)
{
    try {
        db::Database::fromPath(source).backupTo(db::Database::fromPath(target));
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
    bool hasTables = false;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(source, error)) {
        const std::string name = entry.path().filename().string();
        if (isEngineFile(name))
            hasTables = hasTables || name == db::kDatabaseFileName;
        else if (!entry.is_directory(error))  // the data folders have no sub-folders of their own
            plain.push_back(name);
    }
    std::ranges::sort(plain);
    if (hasTables)
        plain.insert(plain.begin(), std::string(db::kDatabaseFileName));
    return plain;
}

std::vector<std::string> copyDataFolder(const fs::path& source, const fs::path& target, WorkProgress& progress)
{
    std::vector<std::string> failed;
    for (const std::string& name : dataFolderEntries(source)) {
        const bool copied = name == db::kDatabaseFileName ? copyTables(source, target)
                                                          : copyPlainFile(source / name, target / name);
        if (!copied)
            failed.push_back(name);
        progress.step(name);
    }
    return failed;
}

}  // namespace qem::till::setup
