// A refused result never hands out a value, nor an accepted one a reason.

#include "common/linecodec/codecresult.h"

#include <gtest/gtest.h>

#include <string_view>

namespace qem::linecodec::testcodec {
namespace {

enum class Refusal { Garbled };
// `value()` calls this unqualified from another namespace, so it is found through the namespace of
// its argument, `Refusal`; it must stay beside that type.
std::string_view describe(Refusal) { return "garbled"; }

using Result = CodecResult<int, Refusal>;

TEST(CodecResult, HoldsEitherTheValueOrTheReason)
{
    const Result accepted = 42;
    ASSERT_TRUE(accepted);
    EXPECT_EQ(*accepted, 42);
    EXPECT_THROW(accepted.reason(), std::logic_error);

    const Result refused = Refusal::Garbled;
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.reason(), Refusal::Garbled);
    // Caught by hand, as the message matters too: `what()` must carry the text `describe` gives
    // for the reason.
    try {
        (void)refused.value();
        FAIL() << "a refused result gave a value";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string_view(error.what()).find("garbled"), std::string_view::npos) << error.what();
    }
}

}  // namespace
}  // namespace qem::linecodec::testcodec
