// The drive table: which local folder each drive letter of the suite stands for.

#include "platform/paths/paths.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace qem::paths {
namespace {

constexpr std::size_t driveCount = 26;

// An empty entry means that no folder was set for the letter, which sends driveFolder() on to the
// environment. The mutex guards `folders`.
struct DriveTable {
    std::mutex mutex;
    std::array<std::optional<std::filesystem::path>, driveCount> folders;
};

// Built on first use, so it is ready even for calls made while other static objects are being set
// up.
DriveTable& driveTable()
{
    static DriveTable table;
    return table;
}

std::size_t driveIndex(char letter)
{
    // toupper is undefined for negative values, hence the cast to unsigned char first.
    const auto upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (upper < 'A' || upper > 'Z')
        throw PathError(std::string("not a drive letter: '") + letter + "'");
    // Either case gives the same entry: 'c' and 'C' both become 2.
    return static_cast<std::size_t>(upper - 'A');
}

std::optional<std::filesystem::path> environmentFolder(const char* variable)
{
    const char* value = std::getenv(variable);
    // A variable set to nothing counts as unset.
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::filesystem::absolute(value);
}

// With no station configured, C: is a folder of the user's own data.
std::filesystem::path defaultStationRoot()
{
    if (auto dataHome = environmentFolder("XDG_DATA_HOME"))
        return *dataHome / "qem" / "C";
    if (auto home = environmentFolder("HOME"))
        return *home / ".local" / "share" / "qem" / "C";
    throw PathError("no station root: neither QEM_DRIVE_C nor HOME is set");
}

}  // namespace

void setDrive(char letter, const std::filesystem::path& folder)
{
    const std::size_t index = driveIndex(letter);
    if (folder.empty())
        throw PathError(std::string("drive ") + letter + ": needs a folder");
    auto& table = driveTable();
    const std::lock_guard lock(table.mutex);
    // Made absolute now, so a later change of the working directory does not move the drive.
    table.folders[index] = std::filesystem::absolute(folder);
}

void resetDrives()
{
    auto& table = driveTable();
    const std::lock_guard lock(table.mutex);
    table.folders.fill(std::nullopt);
}

// A folder from setDrive() wins over the QEM_DRIVE_ variable, and only C has a default after that.
// For D with neither, the call throws.
std::filesystem::path driveFolder(char letter)
{
    const std::size_t index = driveIndex(letter);
    {
        auto& table = driveTable();
        // Held just for the table lookup; the folder is returned as a copy, so it stays valid if
        // another thread resets the drives.
        const std::lock_guard lock(table.mutex);
        if (table.folders[index])
            return *table.folders[index];
    }
    // Rebuilt from the index, so 'd' also looks for QEM_DRIVE_D.
    const char upper = static_cast<char>('A' + index);
    const std::string variable = std::string("QEM_DRIVE_") + upper;
    if (auto folder = environmentFolder(variable.c_str()))
        return *folder;
    if (upper == 'C')
        return defaultStationRoot();
    throw PathError(std::string("drive ") + upper + ": is not mapped (set " + variable + ")");
}

std::filesystem::path stationRoot()
{
    return driveFolder('C');
}

}  // namespace qem::paths
