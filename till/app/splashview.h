#pragma once
// What the start-up shows on the splash window, so that the start-up runs and is tested without
// a display.

#include <string>
#include <string_view>
#include <vector>

namespace qem::till::app {

class SplashView {
public:
    virtual ~SplashView() = default;

    virtual void showSplash() = 0;
    virtual void hideSplash() = 0;
    // The progress label; shown at once, before the work it announces.
    virtual void setProgressText(std::string_view text) = 0;
    virtual void setBarMaximum(int maximum) = 0;
    virtual void setBarPosition(int position) = 0;
    virtual void advanceBar(int step) = 0;
    virtual void setCompany(std::string_view company) = 0;
    // The three texts the language file replaces: company caption, load message, version caption.
    virtual void setLanguageTexts(const std::vector<std::string>& texts) = 0;
    // The findings of the field-count check that ran last.
    virtual void setFindings(const std::vector<std::string>& lines) = 0;
    virtual void repaint() = 0;
};

}  // namespace qem::till::app
