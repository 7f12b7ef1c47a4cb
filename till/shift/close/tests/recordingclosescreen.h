/*
 * Captions and statuses pile up in the order they were shown, while each bar is kept as a maximum
 * and a running position, so a test hands this to a close and reads the public fields afterwards.
 */
#pragma once
// A close screen that keeps what the close showed.

#include "till/shift/close/closescreen.h"

#include <string>
#include <vector>

namespace qem::till::shift::close::testing {

class RecordingCloseScreen final : public CloseScreen {
public:
    void showCaption(const std::string& caption) override { captions.push_back(caption); }
    void showStatus(const std::string& status) override { statuses.push_back(status); }
    // A reset drops the position reached so far: reset to 5, step by 2 and by 1, and stepPosition
    // is 3.
    void resetStepBar(int maximum) override
    {
        stepMaximum = maximum;
        stepPosition = 0;
    }
    // The position is not held to stepMaximum, so overstepping stays visible to a test.
    void stepStepBar(int by) override { stepPosition += by; }
    void resetOverallBar(int maximum) override
    {
        overallMaximum = maximum;
        overallPosition = 0;
    }
    void stepOverallBar() override { ++overallPosition; }

    std::vector<std::string> captions;
    std::vector<std::string> statuses;
    int stepMaximum = 0;
    int stepPosition = 0;
    int overallMaximum = 0;
    int overallPosition = 0;
};

}  // namespace qem::till::shift::close::testing
