/*
 * Turns a chosen menu entry into a modal window, the end of the till or a pump clear.
 * chooseTechnicalEntry rules on each choice first, and only Open reaches the switch. The windows
 * get the same services the menu holds by reference, so those services must outlive the menu.
 */
#include "till/setup/ui/technicalmenu.h"
#include "till/setup/ui/windowhelpers.h"

#include "till/forecourt/pacing/taskwait.h"

#include "till/setup/ui/backupwindow.h"
#include "till/setup/ui/technicalwindows.h"


namespace qem::till::setup {

TfrmTechnical::TfrmTechnical(SetupServices& services, QWidget* parent)
    : KeyboardMenu(technicalMenu(), lang::Language::fromSetting(""), parent), services_(services)
{
    setObjectName(QStringLiteral("frmTechnical"));
}

void TfrmTechnical::choose(int number, Choice how)
{
    if (chooseTechnicalEntry(number, how) != EntryDecision::Open)
        return;
    switch (number) {
    case TechnicalMenuEntry::ExitToWindows:
        closeTill(false);
        break;
    case TechnicalMenuEntry::RestartWindows:
        closeTill(true);
        break;
    case TechnicalMenuEntry::DateAndTime:
        showModal<TfrmDateTime>(services_, this);
        break;
    case TechnicalMenuEntry::BackupData:
        showModal<TfrmBackup>(services_, this);
        break;
    case TechnicalMenuEntry::MechanicalTotals:
        showModal<TfrmMechTote>(services_, this);
        break;
    case TechnicalMenuEntry::DebugInfo:
        showModal<TfrmDebug>(services_, this);
        break;
    case TechnicalMenuEntry::ClearPump:
        clearPump();
        break;
    default:
        break;
    }
}

void TfrmTechnical::closeTill(bool stopPolling)
{
    // The menu is accepted before the hook is called; with no hook set, the choice just closes the
    // menu.
    accept();
    if (services_.closeTill)
        services_.closeTill(stopPolling);
}

void TfrmTechnical::clearPump()
{
    // The forecourt is asked for anew on each clear, and both a missing hook and a null answer
    // count as no pumps.
    SetupForecourt* forecourt = services_.forecourt ? services_.forecourt() : nullptr;
    if (!forecourt)
        return;  // a till without pumps has none to clear
    // Must stay alive until the wait below returns, as the running clear belongs to it.
    PumpClear clear(forecourt->pumpClear, services_.prompter, services_.errorLog, services_.saleLog);
    auto clearing = clear.run();
    // The posting and the hose reset wait on the forecourt's pacer; the menu takes no keys meanwhile.
    awaitServingEvents(clearing);
}

}  // namespace qem::till::setup
