/*
 * Checks that maskedTag puts one asterisk for each character before the last four, and leaves tags
 * of four characters or fewer as they are.
 */
#include "till/forecourt/tagnumber.h"

#include <gtest/gtest.h>

namespace qem::till::forecourt {
namespace {

TEST(TagNumber, OnlyTheLastFourCharactersAreShown)
{
    const struct {
        const char* tag;
        const char* shown;
    } cases[] = {
        {"0000000B0003", "********0003"}, {"49152", "*9152"}, {"0123", "0123"}, {"7", "7"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(maskedTag(c.tag), c.shown) << c.tag;
}

}  // namespace
}  // namespace qem::till::forecourt
