/*
 * Opens the window behind each entry of the main menu once the cashier's right to it is confirmed.
 * A choice goes through chooseMainEntry, which answers whether to open, to warn or to do nothing,
 * and an answer to open leads to OpenEntry. Some entries open a window built here, others call a
 * hook from the services.
 */
#include "till/setup/ui/mainmenu.h"
#include "till/setup/ui/windowhelpers.h"

#include "till/accounts/ui/attendantwindow.h"
#include "till/setup/ui/fuelwindow.h"
#include "till/setup/ui/managermenu.h"
#include "till/setup/ui/sundrieswindow.h"
#include "till/setup/ui/technicalmenu.h"

namespace qem::till::setup {

TfrmNewMan::TfrmNewMan(SetupServices& services, const accounts::Attendants& attendants, QWidget* parent)
    : KeyboardMenu(mainMenu(), lang::Language::fromSetting(services.settings.LanguageName), parent),
      services_(services),
      attendants_(attendants)
{
    setObjectName(QStringLiteral("frmNewMan"));
    // Hidden rather than removed, so the numbers of the other entries stay as they are.
    entry(MainMenuEntry::SupportInfo)->hide();
}

void TfrmNewMan::ShowNoRightsWarning() { services_.prompter.information(accounts::noRightsWarningText()); }

void TfrmNewMan::choose(int number, Choice how)
{
    switch (chooseMainEntry(number, how, services_.cashier)) {
    case EntryDecision::NoRights:
        ShowNoRightsWarning();
        break;
    case EntryDecision::Open:
        OpenEntry(number);
        break;
    case EntryDecision::Nothing:
        break;
    }
}

void TfrmNewMan::OpenEntry(int number)
{
    // This can be called without going through choose, so it asks for itself, as if the number key
    // had been pressed. Any answer but Open gives the warning here, even Nothing.
    if (chooseMainEntry(number, Choice::Key, services_.cashier) != EntryDecision::Open) {
        ShowNoRightsWarning();
        return;
    }
    // A hook may be unset; its entry then does nothing.
    const auto open = [this](const WindowHook& hook) {
        if (hook)
            hook(this);
    };
    switch (number) {
    case MainMenuEntry::Manager:
        // The manager menu is handed a callback that hides this menu.
        showModal<TfrmManMenu>(services_, [this] { hide(); }, this);
        break;
    case MainMenuEntry::Sundries:
        showModal<TfrmSundries>(services_, this);
        break;
    case MainMenuEntry::Fuel:
        showModal<TfrmFuel>(services_, this);
        break;
    case MainMenuEntry::Attendants:
        showModal<accounts::TfrmAttendant>(accounts::AttendantWindowServices{services_.settings, services_.prompter,
                                                                             attendants_, services_.enrolment,
                                                                             services_.errorSound,
                                                                             services_.hooks.ReadPumpTag},
                                           this);
        break;
    case MainMenuEntry::Debtors:
        open(services_.hooks.debtors);
        break;
    case MainMenuEntry::Technical:
        showModal<TfrmTechnical>(services_, this);
        break;
    case MainMenuEntry::Reports:
        open(services_.hooks.reports);
        break;
    // Entries without a window, such as the hidden SupportInfo, end here.
    default:
        break;
    }
}

}  // namespace qem::till::setup
