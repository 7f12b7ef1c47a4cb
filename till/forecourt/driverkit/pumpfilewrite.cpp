#include "till/forecourt/driverkit/pumpfilewrite.h"

#include <functional>
#include <utility>

namespace qem::till::forecourt::driverkit {

pacing::Task<> writePumpFile(pacing::Pacer& pacer, int pump, domain::pumpfile::PumpFileChanges changes)
{
    // Made before the wait: a lambda's type in a coroutine's frame has no linkage for GCC.
    std::function<void()> write = [pump, changes = std::move(changes)] {
        domain::pumpfile::PumpFile(pump).apply(changes);
    };
    co_await pacer.handOff(std::move(write));
}

}  // namespace qem::till::forecourt::driverkit
