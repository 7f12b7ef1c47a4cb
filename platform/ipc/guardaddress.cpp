/*
 * Works out where the lock file and socket of a program's guard lie. The program name is checked
 * and joined to a key derived from the station root, then the user's private folder is created or
 * verified, and both paths are formed inside it. Failures of these checks and system calls reach
 * the caller as GuardError.
 */
#include "platform/ipc/guardaddress.h"

#include "platform/paths/paths.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace qem::ipc {
namespace {

// An unset, empty or relative XDG_RUNTIME_DIR is passed over in favour of the temporary folder,
// since a relative path would change with the working directory.
std::filesystem::path runtimeBase()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && *runtime == '/')
        return runtime;
    return QDir::tempPath().toStdString();
}

// A shared temporary folder may hold a look-alike planted by another user: take it only when it
// is a real directory of ours, and close it to everyone else.
std::filesystem::path privateFolder()
{
    const std::filesystem::path folder = runtimeBase() / ("qem-" + std::to_string(::geteuid()));
    // EEXIST is the normal case after the first run; the checks below decide whether the existing
    // folder will do.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw GuardError("cannot create " + folder.string() + ": " + std::strerror(errno));
    struct stat info {};
    // lstat does not follow a link, so a link to a directory fails the S_ISDIR test.
    if (::lstat(folder.c_str(), &info) != 0)
        throw GuardError("cannot examine " + folder.string() + ": " + std::strerror(errno));
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        throw GuardError(folder.string() + " is not a folder of this user");
    // A mode of 0755, for instance, leaves 0055 after the mask and is reset to 0700.
    if ((info.st_mode & 0077) != 0 && ::chmod(folder.c_str(), 0700) != 0)
        throw GuardError("cannot make " + folder.string() + " private: " + std::strerror(errno));
    return folder;
}

// The root is made canonical first, so different spellings of one folder give the same key.
// Sixteen hex digits keep 64 bits of the digest and the socket path short, as the system limits
// its length.
std::string stationKey()
{
    const std::string root = std::filesystem::weakly_canonical(paths::stationRoot()).string();
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(root), QCryptographicHash::Sha256);
    return digest.toHex().left(16).toStdString();
}

}  // namespace

GuardAddress guardAddress(std::string_view program)
{
    std::string name;
    try {
        name = paths::checkedComponent(program) + "-" + stationKey();
    } catch (const paths::PathError& error) {
        throw GuardError(std::string("no guard for the program \"") + std::string(program) + "\": " + error.what());
    }
    const std::filesystem::path folder = privateFolder();
    return {folder / (name + ".lock"), folder / name};
}

}  // namespace qem::ipc
