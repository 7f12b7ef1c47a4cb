#pragma once
// The tag identification's messages, warnings and account panel, and the tag matching's depot
// prompt, on the till's main screen; the pump messages and sounds go through the forecourt.

#include "till/accounts/tags/tagscreen.h"
#include "till/forecourt/driverkit/forecourtscreen.h"
#include "till/forecourt/host/tagmatching.h"

#include <QPointer>

namespace qem::till::app {

class TMainScreen;

class MainScreenTags final : public accounts::tags::TagScreen, public forecourt::host::TagMatchScreen {
public:
    // Both must outlive the object.
    MainScreenTags(TMainScreen& screen, forecourt::driverkit::ForecourtScreen& forecourt);

    void showTagMessage(const std::string& text) override;
    void showAccountMessage(const std::string& text) override;
    void showClockInWarning(const std::string& text) override;
    void showAccountPanel(const accounts::tags::AccountPanelView& view, bool visible) override;
    void LogPumpMessage(int pump, const std::string& text) override;
    void SignalSoundEvent(int event) override;

    void showIndicator(const std::string& text) override;
    // The account check's message, where the identification shows its own.
    void showSmartCard(const std::string& text) override { showAccountMessage(text); }

private:
    QPointer<TMainScreen> screen_;
    forecourt::driverkit::ForecourtScreen& forecourt_;
};

}  // namespace qem::till::app
