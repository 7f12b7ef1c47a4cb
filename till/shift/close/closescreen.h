#pragma once
// What the shift close shows while it runs: the window's caption, the status line, the step bar
// (one step's progress) and the overall bar. The window repaints at once; nothing here may run
// the event loop, so no poll and no other window acts in the middle of the close.

#include <string>

namespace qem::till::shift::close {

class CloseScreen {
public:
    virtual ~CloseScreen() = default;
    virtual void showCaption(const std::string& caption) = 0;
    virtual void showStatus(const std::string& status) = 0;
    // The step bar back to 0 of `maximum`.
    virtual void resetStepBar(int maximum) = 0;
    virtual void stepStepBar(int by) = 0;
    virtual void resetOverallBar(int maximum) = 0;
    virtual void stepOverallBar() = 0;
};

// A close that shows nothing: at a restart, and where no window is wanted.
class NoCloseScreen final : public CloseScreen {
public:
    void showCaption(const std::string&) override {}
    void showStatus(const std::string&) override {}
    void resetStepBar(int) override {}
    void stepStepBar(int) override {}
    void resetOverallBar(int) override {}
    void stepOverallBar() override {}
};

}  // namespace qem::till::shift::close
