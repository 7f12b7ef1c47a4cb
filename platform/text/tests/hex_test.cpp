/*
 * Checks the reading of hexadecimal text in two styles: HexToInt gives zero for a text it cannot
 * read, while the two ProtHelp variants throw a ConvertError. The same texts go to both styles, so
 * that they agree on what is valid and on the value read. The last test pins down the wording of
 * the failure message.
 */
#include "platform/text/convert.h"
#include "platform/text/hex.h"

#include <gtest/gtest.h>

#include <string>

namespace qem::text {
namespace {

struct HexCase {
    const char* text;
    int value;
};

TEST(HexToInt, ReadsHexDigitGroupsAndGivesZeroForAnythingElse)
{
    // Zero is ambiguous here: "0" and an unreadable text such as "G1" give the same result, so a
    // caller that must tell them apart needs a variant that throws.
    const HexCase cases[] = {
        {"1A", 26},          {"1a", 26},       {"0", 0},         {"FF", 255},
        {"7FFFFFFF", 2147483647},              {"FFFFFFFF", -1},  // eight digits wrap into 32 bits
        {"000000001A", 26},  // leading zeros do not count towards the eight digits
        {"", 0},             {"G1", 0},        {"1G", 0},        {"100000000", 0},
        {" 1A", 0},          {"1A ", 0},       {"-1", 0},        {"$1A", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexToInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(HexToInt, RaisingVariantsFailForTheSameTextsAndReadTheSameValues)
{
    for (const char* text : {"", "G1", "1G", "100000000", " 1A", "-1"}) {
        EXPECT_THROW(ProtHelp::HexToInt(text), ConvertError) << '"' << text << '"';
        EXPECT_THROW(ProtHelp::StrHexToInt(text), ConvertError) << '"' << text << '"';
    }
    for (const char* text : {"1A", "ff", "FFFFFFFF", "0"}) {
        EXPECT_EQ(ProtHelp::HexToInt(text), HexToInt(text)) << text;
        EXPECT_EQ(ProtHelp::StrHexToInt(text), HexToInt(text)) << text;
    }
}

// Gives the message as a string of its own, since the exception ends with its handler. A call that
// does not throw shows up as "no failure" in the comparison.
std::string failureOf(int (*convert)(std::string_view), std::string_view text)
{
    try {
        convert(text);
    } catch (const ConvertError& error) {
        return error.what();
    }
    return "no failure";
}

TEST(HexToInt, FailureNamesTheTextAsTheParserSawIt)
{
    // The messages show where "$" is put in front: HexToInt leaves an empty text bare, StrHexToInt
    // adds it even then.
    EXPECT_EQ(failureOf(ProtHelp::HexToInt, "G1"), "'$G1' is not a valid integer value");
    EXPECT_EQ(failureOf(ProtHelp::HexToInt, ""), "'' is not a valid integer value");
    EXPECT_EQ(failureOf(ProtHelp::StrHexToInt, ""), "'$' is not a valid integer value");
}

}  // namespace
}  // namespace qem::text
