/*
 * Reads the stored status of one pump after another and stops at the first that is busy.
 */
#include "till/forecourt/pumpsidle.h"

#include "domain/pumpfile/forecourtlimits.h"
#include "domain/pumpfile/pumpfile.h"

#include <algorithm>
#include <exception>

namespace qem::till::forecourt {

bool AllPumpsIdle(int pumpCount)
{
    // A count of 0 still looks at pump 1, and a count of 40 stops at 32, the last pump there is.
    const int last = std::clamp(pumpCount, 1, static_cast<int>(domain::pumpfile::MaxPumps));
    for (int pump = 1; pump <= last; ++pump) {
        try {
            const std::string status = domain::pumpfile::PumpFile(pump).read(domain::pumpfile::pumpkeys::Status);
            if (status == "Call" || status == "Disp")
                return false;
        } catch (const std::exception&) {
            // One pump's file that cannot be read holds up nothing.
        }
    }
    return true;
}

}  // namespace qem::till::forecourt
