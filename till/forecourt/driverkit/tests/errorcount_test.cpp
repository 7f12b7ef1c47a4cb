// A pump's failed polls counted against its maker's limits.

#include "till/forecourt/driverkit/errorcount.h"

#include <gtest/gtest.h>

#include <vector>

namespace qem::till::forecourt::driverkit {
namespace {

// The steps of `polls` failed polls in a row, from a count an answer left.
std::vector<ErrorStep> failInARow(const ErrorLimits& limits, int polls, std::int32_t& count)
{
    countAnswer(count, limits);
    std::vector<ErrorStep> steps;
    for (int poll = 0; poll < polls; ++poll)
        steps.push_back(countFailedPoll(count, limits));
    return steps;
}

std::vector<int> pollsWhere(const std::vector<ErrorStep>& steps, ErrorStep step)
{
    std::vector<int> polls;
    for (std::size_t at = 0; at < steps.size(); ++at)
        if (steps[at] == step)
            polls.push_back(static_cast<int>(at) + 1);
    return polls;
}

TEST(ErrorCount, EachMakerWarnsAndGivesUpAtItsOwnCounts)
{
    struct Case {
        const char* maker;
        ErrorLimits limits;
        int polls;
        std::vector<int> warned;
        std::vector<int> gaveUp;
        std::int32_t countAfter;
    };
    const std::vector<Case> cases{
        // The Gilbarco loop: the 15th failure warns, the 201st gives the pump up and counts on from
        // 1, so the warning comes again 14 failures later.
        {"Gilbarco", {15, 201, 1, 1}, 250, {15, 215}, {201}, 51},
        // Given up at every 16th, counting again from 0; no warning.
        {"every sixteenth", {0, 16, 0, 0}, 40, {}, {17, 33}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maker);
        std::int32_t count = 0;
        const auto steps = failInARow(c.limits, c.polls, count);
        EXPECT_EQ(pollsWhere(steps, ErrorStep::Warned), c.warned);
        EXPECT_EQ(pollsWhere(steps, ErrorStep::GaveUp), c.gaveUp);
        EXPECT_EQ(count, c.countAfter);
    }
}

TEST(ErrorCount, AnAnswerStartsTheCountAgain)
{
    const ErrorLimits gilbarco{15, 201, 1, 1};
    std::int32_t count = 0;
    failInARow(gilbarco, 14, count);
    const auto steps = failInARow(gilbarco, 14, count);
    EXPECT_TRUE(pollsWhere(steps, ErrorStep::Warned).empty()) << "fourteen and fourteen are not fifteen in a row";
}

}  // namespace
}  // namespace qem::till::forecourt::driverkit
