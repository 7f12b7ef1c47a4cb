/*
 * Pins the text joinLines returns, down to its separator, for one, several and no lines.
 */
#include "platform/ui/messagetext.h"

#include <gtest/gtest.h>

namespace qem::ui {
namespace {

TEST(JoinLines, PutsLineFeedThenCarriageReturnBetweenLines)
{
    EXPECT_EQ(joinLines({"One of the fuel prices is not set up!"}), "One of the fuel prices is not set up!");
    EXPECT_EQ(joinLines({"Your username or Password is wrong.", "Please try Again !"}),
              "Your username or Password is wrong.\n\rPlease try Again !");
    // An empty line keeps its place, so two separators stand together.
    EXPECT_EQ(joinLines({"a", "", "c"}), "a\n\r\n\rc");
    EXPECT_EQ(joinLines({}), "");
}

}  // namespace
}  // namespace qem::ui
