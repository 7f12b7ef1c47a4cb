#include "till/shift/close/shiftcloserun.h"

#include <exception>

namespace qem::till::shift::close {

void ShiftCloseRun::logError(const std::string& line) const
{
    if (!writeErrorLog)
        return;
    try {
        writeErrorLog(line);
    } catch (const std::exception&) {
        // The close matters more than its log line.
    }
}

}  // namespace qem::till::shift::close
