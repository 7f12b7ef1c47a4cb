#pragma once
// The settings a TComm port is opened with, as its owners name them.

#include <array>
#include <cstdint>

namespace qem::comm {

enum class TBaud {
    b110, b300, b1200, b2400, b4800,
    // The pump current loops run at these rates; the kernel gets them as exact numbers.
    b4887, b4987, b5087, b5187, b5287, b5387, b5487, b5587, b5687, b5787, b5887,
    b9600, b14400, b38400, b56000, b57600, b115200, b128000, b256000,
};

// Ordinals as the line settings number them: one, one and a half, two.
enum class tStopBits { s10, s15, s20 };

// Binary0 is mark parity, Binary1 space parity.
enum class tParitet { Zero, Odd, Even, Binary0, Binary1 };

using tDataBit = int;  // 4..8

enum class tFlowControl { Hardware, XON_XOFF };

enum class tPort { COM1, COM2, COM3, COM4, COM5, COM6, COM7, COM8 };

constexpr std::uint32_t baudRate(TBaud baud)
{
    constexpr std::array<std::uint32_t, 24> rates{
        110,  300,  1200, 2400, 4800, 4887, 4987,  5087,  5187,  5287,   5387,   5487,
        5587, 5687, 5787, 5887, 9600, 14400, 38400, 56000, 57600, 115200, 128000, 256000};
    return rates[static_cast<std::size_t>(baud)];
}

constexpr int portNumber(tPort port) { return static_cast<int>(port) + 1; }

}  // namespace qem::comm
