#pragma once
// The till's start from the splash to the message loop: the splash's work, then every window in
// its fixed order while the splash shows the progress.

#include "till/app/splash.h"
#include "till/app/splashview.h"

#include <string_view>
#include <vector>

namespace qem::till::app {

// One row of the window creation: the progress text shown before its windows (none when empty),
// the window classes in order, and a text shown after them.
struct WindowRow {
    std::string_view before;
    std::vector<std::string_view> windows;
    std::string_view after;
};

const std::vector<WindowRow>& windowRows();

class StartUpWindows {
public:
    virtual ~StartUpWindows() = default;
    virtual void setApplicationTitle(std::string_view title) = 0;
    // Creates the window of that class, hidden; a class this build does not have is skipped.
    virtual void createWindow(std::string_view windowClass) = 0;
};

// Creates and shows the splash (its creation and activation work run), creates the windows and
// hides the splash again.
void runProgramBlock(Splash& splash, SplashView& view, StartUpWindows& windows);

}  // namespace qem::till::app
