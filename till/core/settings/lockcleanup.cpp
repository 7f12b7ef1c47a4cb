/*
 * Joins a folder and fixed file names into station paths and removes what it finds there if it is
 * a regular file. The four public routines differ only in the folder they pass to deleteLocks,
 * which checks the switch and the configured prefix before it builds a path. The network control
 * file goes with each of them, the fixed TempData routine included, whenever that prefix is
 * usable. The last function derives a drive root from the PermData alias, a form the prefix check
 * accepts.
 */
#include "till/core/settings/lockcleanup.h"

#include "platform/db/aliases.h"
#include "platform/paths/paths.h"

#include <cctype>
#include <filesystem>
#include <string_view>

namespace qem::till::core::settings {
namespace {

constexpr std::string_view kLockFiles[] = {"PARADOX.LCK", "PDOXUSRS.LCK"};
constexpr std::string_view kNetControlFile = "PDOXUSRS.NET";

bool startsWithDriveRoot(std::string_view path)
{
    return path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
           path[2] == '\\';
}

// "X:\" followed by plain folder names, each ending in a backslash.
bool isSafeDirectoryPrefix(std::string_view prefix)
{
    // The root test guarantees three characters, so back() never meets an empty prefix. Without
    // the closing backslash, C:\QemPos would join into C:\QemPosqempos\dispdata\.
    if (!startsWithDriveRoot(prefix) || prefix.back() != '\\')
        return false;
    std::string_view rest = prefix.substr(3);
    while (!rest.empty()) {
        const auto end = rest.find('\\');
        try {
            paths::checkedComponent(rest.substr(0, end));
        } catch (const paths::PathError&) {
            return false;
        }
        rest.remove_prefix(end + 1);
    }
    return true;
}

void deleteIfPlainFile(const std::string& stationPath)
{
    try {
        const auto file = paths::resolve(stationPath);
        std::error_code ec;
        // symlink_status judges the link itself, so a link bearing a lock file's name stays. The
        // error_code overloads report a failure without throwing.
        if (std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec)))
            std::filesystem::remove(file, ec);
    } catch (const paths::PathError&) {
        // A drive this station does not map holds nothing of ours to delete.
    }
}

struct LockFolder {
    bool onNetDir;            // below NetFileDirPrefix, else a fixed path of this till
    std::string_view folder;  // ends in a backslash
};

void deleteLocks(const TillSettings& settings, LockFolder where)
{
    if (!settings.LockCleanupEnabled)
        return;
    const bool netDirUsable = isSafeDirectoryPrefix(settings.NetFileDirPrefix);
    if (!where.onNetDir || netDirUsable) {
        const std::string folder = (where.onNetDir ? settings.NetFileDirPrefix : std::string()) + std::string(where.folder);
        for (const auto name : kLockFiles)
            deleteIfPlainFile(folder + std::string(name));
    }
    if (netDirUsable)
        deleteIfPlainFile(settings.NetFileDirPrefix + std::string(kNetControlFile));
}

}  // namespace

void DeleteTempDataLocks(const TillSettings& settings)
{
    deleteLocks(settings, {false, "c:\\qempos\\TEMPDATA\\"});
}

void DeleteDispDataLocks(const TillSettings& settings)
{
    deleteLocks(settings, {true, "qempos\\dispdata\\"});
}

void DeleteConfigDataLocks(const TillSettings& settings)
{
    deleteLocks(settings, {true, "qempos\\configdata\\"});
}

void DeletePermDataLocks(const TillSettings& settings)
{
    deleteLocks(settings, {true, "qempos\\Permdata\\"});
}

std::string tableEngineNetFileDir()
{
    std::string permData;
    try {
        permData = db::aliasFolderText("PermData");
    } catch (const ini::IniError&) {
        // An unreadable registry leaves the station's own drive.
    }
    if (startsWithDriveRoot(permData))
        return permData.substr(0, 3);
    return "C:\\";
}

}  // namespace qem::till::core::settings
