// The simulator program's options, and the port it points at its pty while it runs.

#include "testing/simulators/common/simprogram.h"

#include "common/comm/portmap.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

namespace qem::testing::simulators::common::testing {
namespace {

using namespace std::chrono_literals;

struct OptionsCase {
    std::vector<std::string> arguments;
    std::chrono::milliseconds every;
    std::optional<std::uint64_t> seed;
};

TEST(SimOptionsTest, TakesThePaceAndTheSeed)
{
    // The pace is given in seconds and compared in milliseconds, so "5" must equal 5000 ms; rows
    // without a pace expect 20 s. Seed 0 must come back as a set value, distinct from no seed.
    const std::vector<OptionsCase> cases{
        {{}, 20s, std::nullopt},
        {{"--every", "5"}, 5s, std::nullopt},
        {{"--seed", "42", "--every", "90"}, 90s, 42},
        {{"--seed", "0"}, 20s, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const SimOptions options = parseSimOptions(c.arguments);
        EXPECT_EQ(options.every, c.every);
        EXPECT_EQ(options.seed, c.seed);
    }
}

TEST(SimOptionsTest, HelpIsAskedForWhereverItStands)
{
    // The last row pairs help with an option that is refused when it stands alone, so parsing must
    // not throw on it before help is noticed.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--help"}, {"--every", "5", "-h"}, {"--fast", "--help"}}) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        EXPECT_TRUE(parseSimOptions(arguments).help);
    }
    EXPECT_FALSE(parseSimOptions({"--every", "5"}).help);
    EXPECT_NE(simUsage("qem-agw-sim").find("usage: qem-agw-sim [--every SECONDS]"), std::string::npos);
}

TEST(SimOptionsTest, RefusesWhatItCannotRunWith)
{
    // Covers a missing value, zero, a word, a negative, a fraction, an unknown option and a stray
    // value without its option.
    const std::vector<std::vector<std::string>> cases{
        {"--every"}, {"--every", "0"}, {"--every", "ten"}, {"--every", "-3"}, {"--every", "2.5"},
        {"--seed", "x"}, {"--seed"}, {"--fast"}, {"5"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        EXPECT_THROW(parseSimOptions(arguments), SimSetupError);
    }
}

using SimPortTest = station::StationTest;

TEST_F(SimPortTest, ThePortPointsAtThePtyOnlyWhileTheSimulatorRuns)
{
    // One map object answers after both blocks, so it must see entries changed through other
    // objects since it was made.
    const settings::SerialPortsIniFile map;
    {
        MappedPtyPort port(comm::tPort::COM2);
        EXPECT_EQ(serialDevicePath(comm::tPort::COM2), port.line().slavePath());
    }
    EXPECT_FALSE(map.contains(settings::serialports::SerialPorts::COM2));

    // A port pointed elsewhere meanwhile stays as it was pointed.
    {
        MappedPtyPort port(comm::tPort::COM2);
        // The port's destructor runs after this remapping. Were it to remove the COM2 entry
        // without checking where it points, the last expectation would fail.
        pty::mapPort(comm::tPort::COM2, "/dev/ttyUSB0");
    }
    EXPECT_EQ(map.read(settings::serialports::SerialPorts::COM2), "/dev/ttyUSB0");
}

}  // namespace
}  // namespace qem::testing::simulators::common::testing
