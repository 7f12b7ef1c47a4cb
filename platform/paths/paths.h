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

// Drive C: is the station root: $QEM_DRIVE_C, or what setDrive('C', ...) set last.
// Other letters come from the station's drive map or setDrive.
void setDrive(char letter, const std::filesystem::path& folder);
std::filesystem::path stationRoot();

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
