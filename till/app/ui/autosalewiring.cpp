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

namespace qem::till {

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
    mode_.windowReturned();
}

void TillAutoSales::showAutoSales(QWidget* parent)
{
    accounts::CashierDesk* desk = services_.cashierDesk;
    TfrmAutoSales window({mode_, services_.prompter,
                          {services_.prompter, services_.errorLog,
                           [desk, parent]() -> std::optional<std::string> {
                               return desk ? desk->SupervisorHolding(accounts::Right::Six, parent) : std::nullopt;
                           }},
                          [this] { printDropSheet(); }},
                         parent);
    window.exec();
}

void TillAutoSales::printDropSheet()
{
    const auto now = services_.clock.now();
    const DropSheetHead head{tillSettingsFile().read(qempos::Main::TillNumber),
                             screen_.lblShiftNumber->text().toStdString(), screen_.Label8->text().toStdString(),
                             dateToStr(now), timeToStr(now)};
    PrintFrame(services_.desk.RPrn(), services_.desk.drawer()).print(dropSheetJob(), dropSheetLines(head));
}

void TillAutoSales::PrintShiftSlip()
{
    PrintFrame(services_.desk.RPrn(), services_.desk.drawer()).print(shiftSlipJob(), shiftSlipLines());
}

void TillAutoSales::PrintAutoSaleLine(const std::string& time, int pump, const std::string& money,
                                      const std::string& attendant)
{
    if (tillSettingsFile().read(qempos::Added::PrintAutoRec) == 1) {
        screen_.F3Click();
        return;
    }
    PrintFrame(services_.desk.RPrn(), services_.desk.drawer())
        .print(autoSaleLineJob(), {autoSaleLine(time, std::to_string(pump), attendant, money)});
}

}  // namespace qem::till
