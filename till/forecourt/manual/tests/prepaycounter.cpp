/*
 * Builds desks whose callbacks record captions and log lines in the counter, and types a whole
 * pre-pay into a desk in the order it requires.
 */
#include "till/forecourt/manual/tests/prepaycounter.h"

#include <gtest/gtest.h>

namespace qem::till::forecourt::manual::testing {

PrePayDesk PrePayCounter::desk(bool prePayMethod)
{
    // The callbacks capture this counter, so it must outlive the desks it hands out and stay where
    // it is.
    return PrePayDesk({.prompter = prompter,
                       .pumps = pumps,
                       .writeErrorLog = [this](const std::string& line) { errorLog.push_back(line); },
                       .PumpCount = [this] { return pumpCount; },
                       .sendsPresets = sendsPresets,
                       .ShowPrePay =
                           [this](const std::string& kind, int pump, const std::string& text) {
                               captions.push_back(kind + ":" + std::to_string(pump) + ":" + text);
                           }},
                      prePayMethod);
}

void completePrePay(PrePayDesk& desk, int pump, const std::string& amount)
{
    // A failed ASSERT leaves only this helper, so the caller has to check the outcome itself.
    ASSERT_EQ(desk.edPumpNumberKeyPress(std::to_string(pump)), PumpEntry::Accepted) << "pump " << pump;
    ASSERT_TRUE(desk.lstGradesKeyPress(0));
    ASSERT_TRUE(desk.edCurrencyChange(amount));
    ASSERT_TRUE(desk.edCurrencyExit(amount));
    desk.edLitersKeyPress(amount);
}

}  // namespace qem::till::forecourt::manual::testing
