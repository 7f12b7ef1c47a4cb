/*
 * Puts tag and account texts straight onto the main screen's widgets, and hands pump messages and
 * sounds on to the forecourt unchanged. The screen is held through a QPointer, so once it is
 * destroyed the display calls do nothing. The forecourt is a plain reference without such a check,
 * so its two calls need that object alive.
 */
#include "till/app/ui/maintagscreen.h"

#include "till/app/ui/accountpanel.h"
#include "till/app/ui/mainscreen.h"

#include <QLabel>

namespace qem::till::app {

MainScreenTags::MainScreenTags(TMainScreen& screen, forecourt::driverkit::ForecourtScreen& forecourt)
    : screen_(&screen), forecourt_(forecourt)
{
}

void MainScreenTags::showTagMessage(const std::string& text)
{
    if (screen_)
        screen_->lblTag->setText(QString::fromStdString(text));
}

void MainScreenTags::showAccountMessage(const std::string& text)
{
    if (!screen_)
        return;
    // An empty text clears the label but leaves its visibility alone, so a label once shown here
    // stays shown.
    screen_->lblSmartCard->setText(QString::fromStdString(text));
    // The label is hidden on a till without smart cards; an account's refusal must still be seen.
    if (!text.empty())
        screen_->lblSmartCard->show();
}

void MainScreenTags::showIndicator(const std::string& text)
{
    if (screen_)
        screen_->lblIndicator->setText(QString::fromStdString(text));
}

void MainScreenTags::showClockInWarning(const std::string& text)
{
    if (screen_)
        screen_->showFlashingWarning(QString::fromStdString(text));
}

void MainScreenTags::showAccountPanel(const accounts::tags::AccountPanelView& view, bool visible)
{
    if (screen_)
        screen_->pnlAccounts->showAccount(view, visible);
}

void MainScreenTags::LogPumpMessage(int pump, const std::string& text) { forecourt_.LogPumpMessage(pump, text); }

void MainScreenTags::SignalSoundEvent(int event) { forecourt_.SignalSoundEvent(event); }

}  // namespace qem::till::app
