#pragma once
// The cost of one round over served loops: the host's CPU time without what the loops' simulators
// spent in its pauses, the pump file writes in it, and the bytes on the wire in time.

#include "common/comm/commtypes.h"
#include "common/linecodec/wiretime.h"
#include "testing/simulators/common/servedloop.h"
#include "till/forecourt/driverkit/bench/benchround.h"
#include "till/forecourt/driverkit/bench/timedhandoffs.h"

#include <functional>
#include <vector>

namespace qem::till::forecourt::driverkit::bench {

// Whether a loop carries the host's bytes back to it (a current loop does) or only its own.
enum class LoopEcho { HostBytesEchoed, HostBytesNotEchoed };

struct RoundWire {
    std::vector<const qem::testing::simulators::common::ServedLoop*> loops;
    LoopEcho echo;
    double secondsPerByte;  // one byte's time on the line
};

inline double secondsPerByte(comm::TBaud baud, comm::tDataBit dataBits, comm::tParitet parity, comm::tStopBits stopBits)
{
    return std::chrono::duration<double>(linecodec::wireTime(1, baud, dataBits, parity, stopBits)).count();
}

RoundCost measureRound(const RoundWire& wire, const HandOffTimer& fileWrites, const std::function<void()>& round);

}  // namespace qem::till::forecourt::driverkit::bench
