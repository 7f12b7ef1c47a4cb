#include "till/forecourt/driverkit/pumpfilewrite.h"

#include <functional>
#include <utility>

namespace qem::till::forecourt::driverkit {

pacing::Task<> writePumpFile(pacing::Pacer& pacer, int pump, PumpFileChanges changes)
{
    // Made before the wait: a lambda's type in a coroutine's frame has no linkage for GCC.
    std::function<void()> write = [pump, changes = std::move(changes)] { PumpFile(pump).apply(changes); };
    co_await pacer.handOff(std::move(write));
}

}  // namespace qem::till::forecourt::driverkit
