#include "till/forecourt/driverkit/refusallog.h"

namespace qem::till::forecourt::driverkit {

void RefusalLog::refused(int pump, const std::string& kind, const std::string& line) noexcept
{
    try {
        auto [told, fresh] = lastKind_.try_emplace(pump, kind);
        if (!fresh && told->second == kind)
            return;
        told->second = kind;
    } catch (...) {
        // Without room to remember, the line is written every time.
    }
    voice_.errorLog(line);
}

void RefusalLog::answered(int pump) noexcept { lastKind_.erase(pump); }

}  // namespace qem::till::forecourt::driverkit
