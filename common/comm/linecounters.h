#pragma once
// Line errors of a port, taken from the kernel's running error counters.

#include <cstdint>

namespace qem::comm {

// The line-error mask bits a port reports, numbered as the owners have always seen them.
inline constexpr int CE_RXOVER = 0x0001;
inline constexpr int CE_OVERRUN = 0x0002;
inline constexpr int CE_RXPARITY = 0x0004;
inline constexpr int CE_FRAME = 0x0008;
inline constexpr int CE_BREAK = 0x0010;

struct LineCounters {
    std::uint32_t bufferOverrun = 0;  // input queue full
    std::uint32_t overrun = 0;        // the UART lost a character
    std::uint32_t parity = 0;
    std::uint32_t frame = 0;
    std::uint32_t breaks = 0;
};

// The mask of the errors counted between two readings of the counters.
int lineErrorMask(const LineCounters& before, const LineCounters& now);

}  // namespace qem::comm
