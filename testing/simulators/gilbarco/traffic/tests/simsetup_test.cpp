// The simulator's options and the station settings it serves.

#include "testing/simulators/gilbarco/traffic/simsetup.h"

#include "common/comm/portmap.h"
#include "platform/ini/inifile.h"
#include "testing/station/tempstation.h"
#include "till/forecourt/pumpfile.h"

#include <gtest/gtest.h>

namespace qem::testing::gilbarco {
namespace {

using namespace std::chrono_literals;

struct OptionsCase {
    std::vector<std::string> arguments;
    std::chrono::milliseconds every;
    std::optional<std::uint64_t> seed;
};

TEST(SimOptionsTest, TakesThePaceAndTheSeed)
{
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

TEST(SimOptionsTest, RefusesWhatItCannotRunWith)
{
    const std::vector<std::vector<std::string>> cases{
        {"--every"}, {"--every", "0"}, {"--every", "ten"}, {"--every", "-3"}, {"--every", "2.5"},
        {"--seed", "x"}, {"--seed"}, {"--fast"}, {"5"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        EXPECT_THROW(parseSimOptions(arguments), SimSetupError);
    }
}

class SimStationTest : public StationTest {
protected:
    void SetUp() override
    {
        IniFile proto("Proto.Ini");
        proto.writeString("Interface1", "PumpType", "Gilbarco");
        proto.writeString("Interface1", "Port", "COM 3");
        station.writeFile("C:\\QemPos\\QemPos.Ini", "[Main]\nPumpNumber=3\n");
    }
};

TEST_F(SimStationTest, ReadsThePortAndEachPumpsFormat)
{
    PumpFile(2).write(pumpkeys::GilbarcoNew, true);
    const SimLoop loop = readSimLoop();
    EXPECT_EQ(loop.port, tPort::COM3);
    EXPECT_EQ(loop.pumps, (std::vector<SimPump>{{1, false}, {2, true}, {3, false}}));

    LoopSimulator pumps;
    addPumps(pumps, loop);
    EXPECT_TRUE(pumps.pump(2).newFormat());
    EXPECT_FALSE(pumps.pump(3).newFormat());
}

TEST_F(SimStationTest, OneLoopCarriesAtMostSixteenPumps)
{
    IniFile("C:\\QemPos\\QemPos.Ini").writeInteger("Main", "PumpNumber", 24);
    EXPECT_EQ(readSimLoop().pumps.size(), 16u);
}

TEST_F(SimStationTest, RefusesAStationWithoutAGilbarcoLoopOnAPort)
{
    struct Case {
        const char* pumpType;
        const char* port;
        int pumps;
    };
    for (const Case& c : {Case{"GilbarcoB", "COM 1", 4}, Case{"", "COM 1", 4}, Case{"Gilbarco", "", 4},
                          Case{"Gilbarco", "COM 9", 4}, Case{"Gilbarco", "COM1", 4}, Case{"Gilbarco", "COM 1", 0}}) {
        SCOPED_TRACE(std::string(c.pumpType) + " / " + c.port + " / " + std::to_string(c.pumps));
        IniFile proto("Proto.Ini");
        proto.writeString("Interface1", "PumpType", c.pumpType);
        proto.writeString("Interface1", "Port", c.port);
        IniFile("C:\\QemPos\\QemPos.Ini").writeInteger("Main", "PumpNumber", c.pumps);
        EXPECT_THROW(readSimLoop(), SimSetupError);
    }
}

TEST_F(SimStationTest, ThePortPointsAtThePtyOnlyWhileTheSimulatorRuns)
{
    const IniFile map(PortMapFile);
    {
        MappedPtyPort port(tPort::COM2);
        EXPECT_EQ(serialDevicePath(tPort::COM2), port.line().slavePath());
    }
    EXPECT_FALSE(map.valueExists(PortMapSection, "COM2"));

    // A port pointed elsewhere meanwhile stays as it was pointed.
    {
        MappedPtyPort port(tPort::COM2);
        mapPort(tPort::COM2, "/dev/ttyUSB0");
    }
    EXPECT_EQ(map.readString(PortMapSection, "COM2"), "/dev/ttyUSB0");
}

}  // namespace
}  // namespace qem::testing::gilbarco
