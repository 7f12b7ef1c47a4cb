/*
 * Resolves a station path to a local file and starts it when that is a regular file its owner may
 * execute. Otherwise the path goes to the callback.
 */
#include "common/launch/programlauncher.h"

#include "platform/paths/paths.h"

#include <QProcess>
#include <QString>

#include <filesystem>
#include <system_error>

namespace qem::launch {

DetachedLauncher::DetachedLauncher(std::function<void(const std::string&)> note) : note_(std::move(note)) {}

void DetachedLauncher::open(std::string_view stationPath)
{
    std::error_code error;
    const std::filesystem::path file = paths::resolve(stationPath);
    // With `error` passed, a missing file gives a not-found status instead of throwing.
    const auto status = std::filesystem::status(file, error);
    const bool runnable = std::filesystem::is_regular_file(status) &&
                          (status.permissions() & std::filesystem::perms::owner_exec) != std::filesystem::perms::none;
    if (runnable) {
        QProcess::startDetached(QString::fromStdString(file.string()), {});
        return;
    }
    const std::string path(stationPath);
    // Without a callback nothing is recorded; `second` is true just for a path's first miss.
    if (note_ && noted_.insert(path).second)
        note_("Program not on this station: " + path);
}

}  // namespace qem::launch
