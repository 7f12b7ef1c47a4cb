/*
 * Pins three mapping rules without opening a device: setting text to port, counter changes to an
 * error mask, and function number to line action. Each test walks a table of inputs with their
 * expected results, refused inputs included.
 */
#include "common/comm/escapefunction.h"
#include "common/comm/linecounters.h"
#include "common/comm/portsetting.h"

#include <gtest/gtest.h>

namespace qem::comm {
namespace {

TEST(PortSetting, TheFifthCharacterNamesThePort)
{
    struct Case {
        const char* text;
        std::optional<tPort> port;
    };
    // "COM3" is refused because it has only four characters: the digit must stand at index 4,
    // after the space. 0 and 9 are digits but lie just outside the range.
    const Case cases[] = {
        {"COM 1", tPort::COM1}, {"COM 3", tPort::COM3}, {"COM 8", tPort::COM8},
        {"COM3", std::nullopt}, {"     ", std::nullopt}, {"", std::nullopt},
        {"COM 0", std::nullopt}, {"COM 9", std::nullopt}, {"COM X", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(portFromSetting(c.text), c.port) << '"' << c.text << '"';
}

TEST(LineCounters, EachCounterThatMovedSetsItsErrorBit)
{
    // Five different start values, so that a mix-up of two fields would show up as a false change.
    const LineCounters before{1, 2, 3, 4, 5};
    struct Case {
        LineCounters now;
        int mask;
    };
    // Only the fact of a change counts: parity going from 3 to 9 sets its bit just once. The last
    // row moves three counters, and their bits are combined.
    const Case cases[] = {
        {{1, 2, 3, 4, 5}, 0},
        {{2, 2, 3, 4, 5}, CE_RXOVER},
        {{1, 3, 3, 4, 5}, CE_OVERRUN},
        {{1, 2, 9, 4, 5}, CE_RXPARITY},
        {{1, 2, 3, 5, 5}, CE_FRAME},
        {{1, 2, 3, 4, 6}, CE_BREAK},
        {{1, 3, 4, 5, 5}, CE_OVERRUN | CE_RXPARITY | CE_FRAME},
    };
    for (const auto& c : cases) EXPECT_EQ(lineErrorMask(before, c.now), c.mask);
}

TEST(EscapeFunction, FunctionNumbersMapToLineActionsAndOthersAreRefused)
{
    // The last three numbers belong to no action and must give an empty result, which TComm turns
    // into EINVAL.
    const std::pair<int, std::optional<EscapeAction>> cases[] = {
        {SETXOFF, EscapeAction::SuspendOutput}, {SETXON, EscapeAction::ResumeOutput},
        {SETRTS, EscapeAction::RaiseRts},       {CLRRTS, EscapeAction::LowerRts},
        {SETDTR, EscapeAction::RaiseDtr},       {CLRDTR, EscapeAction::LowerDtr},
        {SETBREAK, EscapeAction::StartBreak},   {CLRBREAK, EscapeAction::EndBreak},
        {0, std::nullopt},                      {7, std::nullopt},
        {10, std::nullopt},
    };
    for (const auto& [function, action] : cases) EXPECT_EQ(escapeAction(function), action) << function;
}

}  // namespace
}  // namespace qem::comm
