#pragma once
// How long bytes take on a serial line: each byte travels as a start bit, its data bits, a parity
// bit unless there is none, and its stop bits. The loops read replies after fixed waits, so a wait
// must cover the request and the whole reply on the wire.

#include "common/comm/commtypes.h"

#include <chrono>
#include <cstddef>

namespace qem::linecodec {

using WireMilliseconds = std::chrono::duration<double, std::milli>;

constexpr double bitsPerByte(comm::tDataBit dataBits, comm::tParitet parity, comm::tStopBits stopBits)
{
    const double parityBits = parity == comm::tParitet::Zero ? 0 : 1;
    const double stop = stopBits == comm::tStopBits::s10 ? 1.0 : stopBits == comm::tStopBits::s15 ? 1.5 : 2.0;
    return 1 + dataBits + parityBits + stop;
}

constexpr WireMilliseconds wireTime(std::size_t bytes, comm::TBaud baud, comm::tDataBit dataBits, comm::tParitet parity,
                                    comm::tStopBits stopBits)
{
    return WireMilliseconds(1000.0 * static_cast<double>(bytes) * bitsPerByte(dataBits, parity, stopBits) /
                            baudRate(baud));
}

}  // namespace qem::linecodec
