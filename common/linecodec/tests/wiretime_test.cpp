// Wire time: every framing bit of a byte counts, at the line's rate.

#include "common/linecodec/wiretime.h"

#include <gtest/gtest.h>

namespace qem::linecodec {
namespace {

TEST(WireTime, CountsStartDataParityAndStopBitsAtTheLinesRate)
{
    struct Case {
        std::size_t bytes;
        comm::TBaud baud;
        comm::tDataBit dataBits;
        comm::tParitet parity;
        comm::tStopBits stopBits;
        double milliseconds;
    };
    // Each numerator is bits per byte times 1000: 8 data bits with odd parity and one stop bit
    // make 1 + 8 + 1 + 1 = 11, hence 11000. `Zero` means no parity bit, so 7 data bits with two
    // stop bits make 1 + 7 + 2 = 10.
    const Case cases[] = {
        {1, comm::TBaud::b9600, 8, comm::tParitet::Odd, comm::tStopBits::s10, 11000.0 / 9600},
        {26, comm::TBaud::b4800, 8, comm::tParitet::Even, comm::tStopBits::s10, 26 * 11000.0 / 4800},
        {10, comm::TBaud::b4800, 8, comm::tParitet::Zero, comm::tStopBits::s10, 10 * 10000.0 / 4800},
        {2, comm::TBaud::b1200, 7, comm::tParitet::Zero, comm::tStopBits::s20, 2 * 10000.0 / 1200},
        {2, comm::TBaud::b1200, 8, comm::tParitet::Binary0, comm::tStopBits::s15,
         2 * 11500.0 / 1200},  // mark parity is a bit too
        {0, comm::TBaud::b5687, 8, comm::tParitet::Even, comm::tStopBits::s10, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(wireTime(c.bytes, c.baud, c.dataBits, c.parity, c.stopBits).count(), c.milliseconds)
            << c.bytes << " bytes at " << baudRate(c.baud);
}

}  // namespace
}  // namespace qem::linecodec
