#include "domain/shiftarchive/retention.h"

#include "domain/shiftarchive/shiftpaths.h"
#include "platform/db/datafolders.h"

#include <exception>
#include <filesystem>
#include <system_error>

namespace qem::domain::shiftarchive {

void RemoveOldShift(int currentShift)
{
    const int old = currentShift - KeptShifts;
    if (old < 1)
        return;
    try {
        db::DataFolders::drop(shiftLocation(old));
        std::error_code ignored;
        std::filesystem::remove_all(shiftFolderPath(old), ignored);
        std::filesystem::remove(shiftReportPath(old), ignored);
    } catch (const std::exception&) {
        // A shift that cannot be found or removed stays; the next close tries its own.
    }
}

}  // namespace qem::domain::shiftarchive
