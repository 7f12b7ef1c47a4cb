/*
 * Turns a chosen menu number into a price window, a hook supplied by the services or the till's
 * month end. choose() asks chooseManagerEntry() whether the entry may open and only then lets
 * run() dispatch it. The back-office flag, read once at construction, both hides the month-end
 * entry and feeds that check, so the two agree for the life of the menu.
 */
#include "till/setup/ui/managermenu.h"
#include "till/setup/ui/windowhelpers.h"

#include "till/core/tillsettingsfile.h"
#include "till/setup/monthend.h"
#include "till/setup/ui/pricewindows.h"
#include "till/setup/ui/progresswindow.h"

namespace qem::till::setup {

TfrmManMenu::TfrmManMenu(SetupServices& services, std::function<void()> leaveMenus, QWidget* parent)
    : KeyboardMenu(managerMenu(), lang::Language::fromSetting(services.settings.LanguageName), parent),
      services_(services),
      leaveMenus_(std::move(leaveMenus)),
      backOfficeRunsMonthEnd_(core::tillSettingsFile().read(settings::qempos::Main::QemBack))
{
    setObjectName(QStringLiteral("frmManMenu"));
    if (backOfficeRunsMonthEnd_) {
        entry(ManagerMenuEntry::EndOfMonth)->hide();
        entry(ManagerMenuEntry::EndOfMonth)->setEnabled(false);
    }
}

void TfrmManMenu::choose(int number, Choice how)
{
    if (chooseManagerEntry(number, backOfficeRunsMonthEnd_) != EntryDecision::Open)
        return;
    // A click on auto-sale closes this menu and then the main menu before run(), because the hook
    // would otherwise start with both menus still up.
    if (number == ManagerMenuEntry::AutoSale && how == Choice::Click) {
        reject();
        if (leaveMenus_)
            leaveMenus_();
    }
    run(number);
    if (how == Choice::Ok)
        accept();
}

void TfrmManMenu::run(int number)
{
    const MenuHooks& hooks = services_.hooks;
    // Hooks get the menu's own parent, not the menu, which a click on auto-sale has already
    // rejected by the time the hook runs.
    const auto open = [this](const WindowHook& hook) {
        if (hook)
            hook(parentWidget());
    };
    switch (number) {
    case ManagerMenuEntry::SetFuelPrice:
        showModal<TfrmPrice>(services_, this);
        break;
    case ManagerMenuEntry::PresetFuelPrice:
        showModal<TfrmPrePrice>(services_, this);
        break;
    case ManagerMenuEntry::AutoSale:
        open(hooks.autoSale);
        break;
    case ManagerMenuEntry::PaymentTypes:
        open(hooks.payTypes);
        break;
    case ManagerMenuEntry::CashFloat:
        open(hooks.cashFloat);
        break;
    case ManagerMenuEntry::ReceiptMessage:
        open(hooks.receiptMessage);
        break;
    case ManagerMenuEntry::ShiftOptions:
        open(hooks.shiftOptions);
        break;
    case ManagerMenuEntry::EndOfMonth:
        EndOfMonth();
        break;
    default:
        break;
    }
}

void TfrmManMenu::EndOfMonth()
{
    ProgressWindow progress(this);
    // Without an activePeriod callback the month end is run with period 0; the new period is
    // passed on only when the outcome is Changed.
    const int period = services_.activePeriod ? services_.activePeriod() : 0;
    const MonthEndResult result = runTillMonthEnd(period, {services_.prompter, services_.errorLog, progress});
    if (result.outcome == MonthEndOutcome::Changed && services_.periodChanged)
        services_.periodChanged(result.period);
}

}  // namespace qem::till::setup
