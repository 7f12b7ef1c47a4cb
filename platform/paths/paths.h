#pragma once
// Maps the suite's Windows-style paths (C:\QemPos\..., bare ini names, paths kept in settings)
// onto folders of this machine.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qem::paths {

class PathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The drive map: letter X stands for $QEM_DRIVE_X, or for what setDrive('X', ...) set last.
// Drive C: is the station root; without $QEM_DRIVE_C it is a folder of the user's own data.
void setDrive(char letter, const std::filesystem::path& folder);
std::filesystem::path stationRoot();

// The folder a drive letter stands for. Throws PathError for a letter that is not mapped.
std::filesystem::path driveFolder(char letter);

// Forgets every setDrive: each letter falls back to its environment variable again.
void resetDrives();

// C:\Windows of the station: where files named without a folder live.
std::filesystem::path windowsFolder();

// A path as the suite writes it, made local:
//  - "C:\QemPos\Receipts\12.Rec": drive mapped, each component matched without regard to case
//    against what exists (a missing component keeps the spelling given);
//  - "Pump1.Ini" (no folder): in the Windows folder;
//  - "/var/x" (POSIX): as it stands.
std::filesystem::path resolve(std::string_view path);

// A single path component built from outside input (a typed shift number, a language name from
// the settings). Throws PathError when it is empty, ".", "..", or holds a separator or drive colon,
// so the input cannot leave the folder it is meant for.
std::string checkedComponent(std::string_view text);

}  // namespace qem::paths
