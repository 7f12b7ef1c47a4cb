// Wire time: every framing bit of a byte counts, at the line's rate.

#include "till/drivers/common/wiretime.h"

#include <gtest/gtest.h>

namespace qem::drivers {
namespace {

TEST(WireTime, CountsStartDataParityAndStopBitsAtTheLinesRate)
{
    struct Case {
        std::size_t bytes;
        TBaud baud;
        tDataBit dataBits;
        tParitet parity;
        tStopBits stopBits;
        double milliseconds;
    };
    const Case cases[] = {
        {1, TBaud::b9600, 8, tParitet::Odd, tStopBits::s10, 11000.0 / 9600},
        {26, TBaud::b4800, 8, tParitet::Even, tStopBits::s10, 26 * 11000.0 / 4800},
        {10, TBaud::b4800, 8, tParitet::Zero, tStopBits::s10, 10 * 10000.0 / 4800},
        {2, TBaud::b1200, 7, tParitet::Zero, tStopBits::s20, 2 * 10000.0 / 1200},
        {2, TBaud::b1200, 8, tParitet::Binary0, tStopBits::s15, 2 * 11500.0 / 1200},  // mark parity is a bit too
        {0, TBaud::b5687, 8, tParitet::Even, tStopBits::s10, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(wireTime(c.bytes, c.baud, c.dataBits, c.parity, c.stopBits).count(), c.milliseconds)
            << c.bytes << " bytes at " << baudRate(c.baud);
}

}  // namespace
}  // namespace qem::drivers
