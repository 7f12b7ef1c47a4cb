/*
 * Checks the lookups that turn configuration texts into protocol codes, port indexes and interface
 * kinds, without building a host. Each is called directly with good texts and near misses, as a
 * text that fails to match must give a defined "nothing" and not a neighbour's value.
 */
#include "till/forecourt/host/interfacekinds.h"
#include "till/forecourt/host/protocolcodes.h"
#include "till/forecourt/host/protoini.h"

#include <gtest/gtest.h>

namespace qem::till::forecourt::host {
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

TEST(ProtocolCodes, EachCodeNamesItsPumpTypeAndOnlyThirteenExist)
{
    // Going from code to text and back proves that each code has a text and that no two codes
    // share one. Zero-argument defaults play no part: a code outside the range, such as 14, gives
    // the empty text.
    for (int code = FirstProtocol; code <= LastProtocol; ++code)
        EXPECT_EQ(protocolCode(pumpTypeOf(code)), code);
    EXPECT_EQ(pumpTypeOf(NoProtocol), "");
    EXPECT_EQ(pumpTypeOf(14), "");
}

TEST(ProtoIni, PortIndexIsTheFifthCharactersDigitLessOne)
{
    // "COM 1" has its digit in fifth place, giving 1 - 1 = 0. "COM 0" would give -1, so it has no
    // index.
    EXPECT_EQ(portIndexOf("COM 1"), 0);
    EXPECT_EQ(portIndexOf("COM 8"), 7);
    EXPECT_EQ(portIndexOf("COM1"), std::nullopt);  // fifth character missing
    EXPECT_EQ(portIndexOf("COM 0"), std::nullopt);
    EXPECT_EQ(portIndexOf("COM X"), std::nullopt);
    EXPECT_EQ(portIndexOf(""), std::nullopt);
}

TEST(InterfaceKinds, KindsAreComparedExactlyAndOnlyDriverKindsRecordTheirPort)
{
    // An unknown kind gives a null pointer, so callers must check before reading its fields.
    EXPECT_EQ(interfaceKind("gilbarco"), nullptr);
    EXPECT_TRUE(interfaceKind("Gilbarco")->recordsPort);
    EXPECT_FALSE(interfaceKind("Tagging - Qem")->recordsPort);
    EXPECT_EQ(interfaceKind("Petro PGEN")->opening, KindOpening::NoDriverKnown);
}

}  // namespace
}  // namespace qem::till::forecourt::host
