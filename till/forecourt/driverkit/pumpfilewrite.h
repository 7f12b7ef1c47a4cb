#pragma once
// A pump file written from forecourt work: the write and its flush to the disk are handed off
// through the pacer, so the thread the forecourt runs on is not held while the disk writes. The
// work that asked goes on once the file is written, so what it reads next is what it wrote.

#include "domain/pumpfile/pumpfile.h"
#include "till/forecourt/pacing/pacer.h"
#include "till/forecourt/pacing/task.h"

namespace qem::till::forecourt::driverkit {

pacing::Task<> writePumpFile(pacing::Pacer& pacer, int pump, domain::pumpfile::PumpFileChanges changes);

// Writes the value only when `stored` (the file as this poll read it) holds another.
template <typename T>
pacing::Task<> keepInPumpFile(pacing::Pacer& pacer, int pump, const domain::pumpfile::PumpFileContents& stored,
                              const domain::pumpfile::PumpKey<T>& key, T value)
{
    if (stored.read(key) != value)
        co_await writePumpFile(pacer, pump, domain::pumpfile::PumpFileChanges().set(key, value));
}

}  // namespace qem::till::forecourt::driverkit
