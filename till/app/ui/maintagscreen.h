#pragma once
// The tag identification's messages, warnings and account panel on the till's main screen; the
// pump messages and sounds go through the forecourt.

#include "till/accounts/tags/tagscreen.h"
#include "till/forecourt/driverkit/forecourtscreen.h"

#include <QPointer>

namespace qem::till {

class TMainScreen;

class MainScreenTags final : public accounts::TagScreen {
public:
    // Both must outlive the object.
    MainScreenTags(TMainScreen& screen, ForecourtScreen& forecourt);

    void showTagMessage(const std::string& text) override;
    void showAccountMessage(const std::string& text) override;
    void showClockInWarning(const std::string& text) override;
    void showAccountPanel(const accounts::AccountPanelView& view, bool visible) override;
    void LogPumpMessage(int pump, const std::string& text) override;
    void SignalSoundEvent(int event) override;

private:
    QPointer<TMainScreen> screen_;
    ForecourtScreen& forecourt_;
};

}  // namespace qem::till
