#pragma once
// The drivers of a maker with a driver class for each loop, sharing one part (the maker's lock and
// settings): connected on COM1 and COM2, each polling its own loop's pumps.

#include "common/comm/commtypes.h"
#include "till/forecourt/driverkit/bench/loopside.h"
#include "till/forecourt/driverkit/drivercontext.h"
#include "till/forecourt/pacing/task.h"

#include <stdexcept>

namespace qem::till::forecourt::driverkit::bench {

template <class Shared, class DriverA, class DriverB>
class LoopDriverPair {
public:
    LoopDriverPair(DriverContext& loopA, DriverContext& loopB) : driverA_(loopA, shared_), driverB_(loopB, shared_) {}

    void connect()
    {
        driverA_.Connect(static_cast<int>(comm::tPort::COM1));
        driverB_.Connect(static_cast<int>(comm::tPort::COM2));
        if (!driverA_.portOpen() || !driverB_.portOpen())
            throw std::runtime_error("the loop ports did not open");
    }

    pacing::Task<> poll(int pump, LoopSide side)
    {
        return side == LoopSide::A ? driverA_.Poll(pump) : driverB_.Poll(pump);
    }

private:
    Shared shared_{};
    DriverA driverA_;
    DriverB driverB_;
};

}  // namespace qem::till::forecourt::driverkit::bench
