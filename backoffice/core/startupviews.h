#pragma once
// What the start-up shows on the splash and the main window, so that it runs and is tested
// without a display.

#include <string_view>

namespace qem::backoffice::core {

class SplashView {
public:
    virtual ~SplashView() = default;

    virtual void setCaption(std::string_view caption) = 0;
    virtual void setCompany(std::string_view company) = 0;
    // The step label; shown at once, before the work it announces.
    virtual void setStepText(std::string_view text) = 0;
    virtual void setBarMaximum(int maximum) = 0;
    virtual void advanceBar(int step) = 0;
    virtual void repaint() = 0;
};

class MainWindowView {
public:
    virtual ~MainWindowView() = default;

    virtual void setCaption(std::string_view caption) = 0;
    // A second seat does not close periods, import or reconcile shifts from the picture panel.
    virtual void hideSlavePictures() = 0;
    virtual void showSatelliteMenu(bool shown) = 0;
};

}  // namespace qem::backoffice::core
