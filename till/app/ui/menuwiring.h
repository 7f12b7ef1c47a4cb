#pragma once
// The till's menus on the main screen: F7 opens the main menu once the supervisor check has
// passed, and F9 the cashier's authorisation of an account waiting at a pump.

#include "till/accounts/cashierauth.h"
#include "till/accounts/ui/cashierdesk.h"
#include "till/setup/ui/mainmenu.h"
#include "till/setup/ui/setupservices.h"

#include <QPointer>

namespace qem::till::app {

class TMainScreen;

class TillMenus {
public:
    // Creates the main menu, hidden, and ties the keys to it. All must outlive the menus but
    // `services`, which they keep.
    TillMenus(setup::SetupServices services, TMainScreen& screen, accounts::CashierDesk& desk,
              accounts::DebtorAuthorisation& waiting);

    setup::SetupServices& services() { return services_; }
    setup::TfrmNewMan* mainMenu() const { return mainMenu_; }

private:
    void showMainMenu();
    void authoriseDebtor();

    setup::SetupServices services_;
    TMainScreen& screen_;
    accounts::CashierDesk& desk_;
    accounts::DebtorAuthorisation& waiting_;
    QPointer<setup::TfrmNewMan> mainMenu_;
};

}  // namespace qem::till::app
