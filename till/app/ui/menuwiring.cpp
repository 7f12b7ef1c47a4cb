/*
 * Ties the main screen's menu keys and the pump tag hook to this object through lambdas that
 * capture it, so it must stay alive while they can be called. The forecourt is fetched from the
 * screen at each use and may be null, in which case the key or hook does nothing.
 */
#include "till/app/ui/menuwiring.h"

#include "till/accounts/ui/cashierauthwindow.h"
#include "till/app/ui/mainscreen.h"
#include "till/app/ui/tillforecourt.h"

namespace qem::till::app {

TillMenus::TillMenus(setup::SetupServices services, TMainScreen& screen, accounts::CashierDesk& desk,
                     accounts::DebtorAuthorisation& waiting)
    : services_(std::move(services)),
      screen_(screen),
      desk_(desk),
      waiting_(waiting),
      mainMenu_(new setup::TfrmNewMan(services_, desk.login().attendants(), &screen))
{
    screen.setMenuKeys({.showMainMenu = [this] { showMainMenu(); },
                        .debtorWaiting = [this] { return waiting_.DebtorAuthPending; },
                        .authoriseDebtor = [this] { authoriseDebtor(); }});
    services_.hooks.ReadPumpTag = [this](int pump) {
        if (TillForecourt* forecourt = screen_.forecourt())
            forecourt->readTagForEnrolment(pump);
    };
}

void TillMenus::showMainMenu()
{
    // The QPointer turns null if the menu has been destroyed, and the key is then ignored.
    if (!mainMenu_)
        return;
    mainMenu_->show();
    mainMenu_->raise();
    mainMenu_->activateWindow();
}

void TillMenus::authoriseDebtor()
{
    TillForecourt* forecourt = screen_.forecourt();
    forecourt::posting::CurrentPumpSale* sale = forecourt ? forecourt->currentPumpSale() : nullptr;
    // Without a current sale the request stays pending, so the key can be tried again.
    if (!sale)
        return;
    accounts::CashierAuthTarget target{forecourt->pumps(), *sale, waiting_, [forecourt] { forecourt->tiles().update(); }};
    accounts::TfrmCashierAuth window(target, desk_.session(), desk_.login().attendants(), &screen_);
    window.exec();
    // exec blocks until the window closes; the flag is then cleared however it was closed,
    // cancelling included.
    waiting_.DebtorAuthPending = false;
}

}  // namespace qem::till::app
