#pragma once
// Where a program's single-instance guard lives: a lock file and a local socket in a folder that
// only this user may enter, named after the program and the station root, so that two stations
// on one machine (or two tests side by side) never meet.

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace qem::ipc {

// The guard cannot work: no private folder, no socket. Carries the system's reason.
class GuardError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct GuardAddress {
    std::filesystem::path lockFile;
    std::filesystem::path socket;
};

// The folder is $XDG_RUNTIME_DIR/qem-<uid>, or the same under the temporary folder; it is created
// with mode 0700. Throws GuardError when the program name is not a plain name, or when the folder
// is not a directory of this user (a link, another owner).
GuardAddress guardAddress(std::string_view program);

}  // namespace qem::ipc
