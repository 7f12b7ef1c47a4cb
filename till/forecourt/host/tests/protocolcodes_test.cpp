#include "till/forecourt/host/interfacekinds.h"
#include "till/forecourt/host/protocolcodes.h"
#include "till/forecourt/host/protoini.h"

#include <gtest/gtest.h>

namespace qem {
namespace {

TEST(ProtocolCodes, PumpTypeTextsAreComparedExactly)
{
    const std::vector<std::pair<std::string, int>> cases{
        {"Tokheim A", 1}, {"Tokheim B", 2},   {"Gilbarco", 3},    {"AGWSPD/MPD", 4},  {"Wayne Dir", 5},
        {"Wayne M70", 6}, {"WayneM70D", 7},   {"PetroTec", 8},    {"Wayne IGem", 9},  {"AGWS/MPD17", 10},
        {"Wayne DirB", 11}, {"WayneIGemB", 12}, {"GilbarcoB", 13},
        // Case and blanks count.
        {"Tokheim B ", NoProtocol}, {"gilbarco", NoProtocol}, {"", NoProtocol}, {"Gilbarco B", NoProtocol},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(protocolCode(text), code) << '"' << text << '"';
}

TEST(ProtocolCodes, CodesThatShareADriverPollTheSameInstance)
{
    EXPECT_EQ(protocolRule(5)->driver, protocolRule(9)->driver);
    EXPECT_EQ(protocolRule(6)->driver, protocolRule(7)->driver);
    EXPECT_EQ(protocolRule(11)->driver, protocolRule(12)->driver);
    EXPECT_EQ(protocolRule(NoProtocol), nullptr);
    EXPECT_EQ(protocolRule(14), nullptr);
}

TEST(ProtoIni, PortIndexIsTheFifthCharactersDigitLessOne)
{
    EXPECT_EQ(portIndexOf("COM 1"), 0);
    EXPECT_EQ(portIndexOf("COM 8"), 7);
    EXPECT_EQ(portIndexOf("COM1"), std::nullopt);  // fifth character missing
    EXPECT_EQ(portIndexOf("COM 0"), std::nullopt);
    EXPECT_EQ(portIndexOf("COM X"), std::nullopt);
    EXPECT_EQ(portIndexOf(""), std::nullopt);
}

TEST(InterfaceKinds, GilbarcoLoopRunsOnlyAtItsFourRates)
{
    for (const int rate : {5487, 5587, 5687, 5787})
        EXPECT_TRUE(isGilbarcoLineRate(rate)) << rate;
    for (const int rate : {0, 9600, 5788})
        EXPECT_FALSE(isGilbarcoLineRate(rate)) << rate;
    EXPECT_EQ(interfaceKind("gilbarco"), nullptr);
}

}  // namespace
}  // namespace qem
