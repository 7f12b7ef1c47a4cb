/*
 * Ties auto-sale mode to the main screen and the receipt printer. The constructor gives the screen
 * two callbacks, one that enters the mode and one that resumes it on activation. Both lead to the
 * same modal window, and the printing calls back into this class. Each print goes through a
 * short-lived PrintFrame on the sale desk's printer and drawer.
 */
#include "till/app/ui/autosalewiring.h"

#include "platform/text/dateformat.h"
#include "till/accounts/ui/cashierdesk.h"
#include "till/app/tillsaledesk.h"
#include "till/app/ui/mainscreen.h"
#include "till/core/autosale/autosaleprint.h"
#include "till/core/autosale/ui/autosalewindow.h"
#include "till/core/tillsettingsfile.h"

#include <QLabel>
#include <QLineEdit>

namespace qem::till::app {

// mode_ is built from services_ because the parameter has been moved from by then, so services_
// must stay declared before mode_.
TillAutoSales::TillAutoSales(AutoSaleWiringServices services, TMainScreen& screen)
    : services_(std::move(services)), screen_(screen), mode_(services_.settings)
{
    screen.setAutoSaleKeys({.enter = [this] { enter(&screen_); }, .resume = [this] { resume(); }});
}

void TillAutoSales::enter(QWidget* parent)
{
    EnterAutoSaleMode(mode_, services_.prompter,
                      {.PrintShiftSlip = [this] { PrintShiftSlip(); },
                       .showAutoSales = [this, parent] { showAutoSales(parent); }});
    screen_.PluCode->setFocus();
}

void TillAutoSales::resume()
{
    if (!mode_.resume())
        return;
    showAutoSales(&screen_);
    // showAutoSales blocks until its window closes, so the mode hears of the return only
    // afterwards.
    mode_.windowReturned();
}

void TillAutoSales::showAutoSales(QWidget* parent)
{
    accounts::CashierDesk* desk = services_.cashierDesk;
    core::autosale::TfrmAutoSales window({mode_, services_.prompter,
                          {services_.prompter, services_.errorLog,
                           [desk, parent]() -> std::optional<std::string> {
                               return desk ? desk->SupervisorHolding(domain::staff::Right::Six, parent) : std::nullopt;
                           }},
                          [this] { printDropSheet(); }},
                         parent);
    window.exec();
}

void TillAutoSales::printDropSheet()
{
    // One clock reading gives both texts, so date and time cannot fall on either side of midnight.
    const auto now = services_.clock.now();
    const core::autosale::DropSheetHead head{core::tillSettingsFile().read(settings::qempos::Main::TillNumber),
                             screen_.lblShiftNumber->text().toStdString(), screen_.Label8->text().toStdString(),
                             text::dateToStr(now), text::timeToStr(now)};
    domain::printing::PrintFrame(services_.desk.RPrn(), services_.desk.drawer())
        .print(core::autosale::dropSheetJob(), dropSheetLines(head));
}

void TillAutoSales::PrintShiftSlip()
{
    domain::printing::PrintFrame(services_.desk.RPrn(), services_.desk.drawer())
        .print(core::autosale::shiftSlipJob(), core::autosale::shiftSlipLines());
}

void TillAutoSales::PrintAutoSaleLine(const std::string& time, int pump, const std::string& money,
                                      const std::string& attendant)
{
    // With 1 the whole last receipt is printed through F3Click, which also checks the F3 right;
    // any other value prints the single line below.
    if (core::tillSettingsFile().read(settings::qempos::Added::PrintAutoRec) == 1) {
        screen_.F3Click();
        return;
    }
    // autoSaleLine takes the attendant before the money, the reverse of this method's parameters.
    domain::printing::PrintFrame(services_.desk.RPrn(), services_.desk.drawer())
        .print(core::autosale::autoSaleLineJob(),
               {core::autosale::autoSaleLine(time, std::to_string(pump), attendant, money)});
}

}  // namespace qem::till::app
