/*
 * Connects the sale's payment to the account windows. The constructor gathers one account desk and
 * installs three ring-off hooks; when the payment calls a hook, the matching window is built on
 * that desk and run. F9 and the debtor window use the same desk but are opened by direct calls.
 */
#include "till/app/ui/accountwiring.h"

#include "till/accounts/debtors/ui/codwindow.h"
#include "till/accounts/debtors/ui/debringwindow.h"
#include "till/accounts/debtors/ui/debtorswindow.h"
#include "till/accounts/debtors/ui/firmpaywindow.h"
#include "till/accounts/debtors/ui/firmringwindow.h"
#include "till/accounts/debtors/ui/paymentswindow.h"
#include "till/app/mainscreencore.h"
#include "till/app/tillsaledesk.h"
#include "till/app/ui/mainscreen.h"

#include <QLabel>

namespace qem::till::app {

// The services arrive by value, so the first callback binds to the core they refer to and not to
// the parameter, which is gone after construction. The label's text is read at each call, so a
// desk user gets what the screen shows at that moment.
TillAccounts::TillAccounts(TMainScreen& screen, TillSaleDesk& sale, TillAccountServices services)
    : screen_(screen),
      services_(services),
      desk_{sale.sale(),
            sale.payment(),
            services.prompter,
            services.clock,
            services.spooler,
            sale.drawer(),
            services.settings,
            services.session.ActivePeriod,
            [&core = services.core] { return core.GetActivePeriod(); },
            [&screen] { return screen.Label8->text().toStdString(); },
            [&screen](bool onDropPrinter) { screen.printLastReceipt(onDropPrinter); },
            [&sale](const std::string& invoice) { sale.receiptPrinter().TryReprintReceipt(invoice); }}
{
    core::payment::PaymentHooks& hooks = sale.payment().hooks();
    // The hooks keep this object's address, so it must still exist whenever the payment calls one
    // of them.
    hooks.accountRingOff = [this](const core::sale::SaleTempLine& first) { ringOffToAccount(first); };
    hooks.codRingOff = [this] { ringOffToCod(); };
    hooks.ulmaqRingOff = [this] { ringOffToFirm(); };
}

void TillAccounts::ringOffToAccount(const core::sale::SaleTempLine& firstLine)
{
    accounts::debtors::TfrmDebRing ringOff(desk_, services_.attendants, &screen_);
    // Filled before it runs, so the window opens with the sale's first line already in it.
    ringOff.fillFrom(firstLine);
    ringOff.exec();
}

void TillAccounts::ringOffToFirm()
{
    accounts::debtors::TfrmRingOffUlmaq ringOff(desk_, &screen_);
    ringOff.exec();
}

void TillAccounts::ringOffToCod()
{
    // A new window for each ring-off: nothing typed into an earlier one carries over, and it is
    // destroyed on return, before its parent screen.
    accounts::debtors::TFrmCODAccount ringOff(desk_, &screen_);
    ringOff.exec();
}

void TillAccounts::f9Click()
{
    // Read through a reference at every press, so a changed mode applies from the next F9 on.
    if (services_.settings.UlmaqMode) {
        accounts::debtors::TUlmaqPay payment(desk_, &screen_);
        payment.exec();
    } else {
        accounts::debtors::TfrmPayments payment(desk_, &screen_);
        payment.exec();
    }
}

void TillAccounts::showDebtors(QWidget* parent)
{
    // Takes its parent from the caller, unlike the windows above, which belong to the main screen.
    // The enrolment passed on is the shared one, not a new one for this window.
    accounts::debtors::showDebtorWindow(desk_, services_.enrolment, parent);
}

}  // namespace qem::till::app
