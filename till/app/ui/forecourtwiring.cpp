/*
 * Creates the main screen's forecourt and connects it to the sale desk and the keys. Tile clicks,
 * the desk's stack hooks and the key callbacks all end in the one TillForecourt that the screen
 * owns. The cashier's own pump work opens modal windows whose callbacks read settings, cashier and
 * forecourt at the moment they are called.
 */
#include "till/app/ui/forecourtwiring.h"

#include "till/app/tillsaledesk.h"
#include "till/app/ui/mainscreen.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/manual/authorisemethod.h"
#include "till/forecourt/manual/ui/manualsalewindow.h"
#include "till/forecourt/manual/ui/prepaywindow.h"

#include <memory>
#include <utility>

namespace qem::till::app {

namespace {

// What the cashier's own work on the pumps (Ctrl+F10, F10) needs of the till.
struct CounterPumpWork {
    // Holds references only, so whatever they name must outlive the key callbacks that keep this
    // object.
    TMainScreen& screen;
    TillForecourt& forecourt;
    const core::settings::TillSettings& settings;
    const accounts::CashierSession& cashier;
    ui::Prompter& prompter;
    clock::Clock& clock;
    const log::ErrorLog& errorLog;

    void manualFuelSale() const
    {
        forecourt::manual::TfrmManual manual({.prompter = prompter,
                           .clock = clock,
                           .writeErrorLog = errorLog.writer(),
                           .PumpCount = [this] { return settings.PumpCount; },
                           .CashierName = [this] { return cashier.CashierName; },
                           .RefreshStackStates = [this] { forecourt.RefreshStackStates(); }},
                          settings.PumpCount, &screen);
        manual.exec();
    }

    void manualAuthorise() const
    {
        // The settings file is asked anew at each press. The dialogs run one after another: the
        // next opens when the one before it closes, and the flag tells the shared window class
        // which of its forms to take.
        for (const forecourt::manual::AuthoriseDialog dialog :
             forecourt::manual::f10Dialogs(core::tillSettingsFile())) {
            forecourt::manual::TfrmPrePay prePay(prePayEnvironment(),
                                                 dialog == forecourt::manual::AuthoriseDialog::PrePay, &screen);
            prePay.exec();
        }
    }

    forecourt::manual::PrePayEnvironment prePayEnvironment() const
    {
        return {.prompter = prompter,
                .pumps = forecourt.pumps(),
                .writeErrorLog = errorLog.writer(),
                .PumpCount = [this] { return settings.PumpCount; },
                .sendsPresets =
                    [this](int pump) {
                        // The host is looked up at each call because the forecourt is created
                        // without one. With no host, or no driver for the pump's protocol, the
                        // answer is false. `pump` indexes the pump list directly and must be in
                        // range.
                        auto* host = forecourt.host();
                        const forecourt::driverkit::PumpDriver* driver =
                            host ? host->pumpDriverOf(forecourt.pumps()[pump].PumpProtocol) : nullptr;
                        return driver && driver->SendsPresets();
                    },
                .ShowPrePay = [this](const std::string& kind, int pump,
                                     const std::string& text) { forecourt.display().ShowPrePay(kind, pump, text); }};
    }
};

}  // namespace

TillForecourt& attachForecourt(TMainScreen& screen, TillSaleDesk& desk, TillForecourtServices services)
{
    // These references are taken before `services` is moved from. The key callbacks use them long
    // after this call, so they must name the till's own objects.
    const auto& settings = services.settings;
    const auto& cashier = services.cashier;
    auto& prompter = services.prompter;
    auto& clock = services.clock;
    const auto& errorLog = services.errorLog;
    auto& forecourt = screen.createForecourt(std::move(services));
    // Smart-card pre-pays take the card's word for its balance; the till pre-pays as without them.
    if (core::tillSettingsFile().read(settings::qempos::Added::SmartCards))
        errorLog.WriteErrorLog("SmartCards is set: smart-card pre-pay is not offered, the pre-pay takes money as usual");
    // Shared by the two manual key callbacks, so it lives as long as the screen holds either of
    // them.
    auto counter = std::make_shared<const CounterPumpWork>(
        CounterPumpWork{screen, forecourt, settings, cashier, prompter, clock, errorLog});
    // The tiles panel is also the connection's context, so the connection ends with it and the
    // captured forecourt is not called after its tiles are gone.
    QObject::connect(&forecourt.tiles(), &forecourt::PumpTilesPanel::pumpPictureClicked, &forecourt.tiles(),
                     [&forecourt, &desk](int pump) { forecourt.pumpPictureClicked(pump, desk.RPrn()); });
    desk.hooks().GetCurrentStack = [&forecourt](int pump) { return forecourt.display().GetCurrentStack(pump); };
    desk.hooks().RefreshStackStates = [&forecourt] { forecourt.RefreshStackStates(); };
    screen.setForecourtKeys({.dropPreset = [&forecourt](int pump) { forecourt.DeAuthorisePump(pump); },
                             .toggleSaleLists = [&forecourt] { forecourt.lists().CollapseButtonClick(); },
                             .manualFuelSale = [counter] { counter->manualFuelSale(); },
                             .manualAuthorise = [counter] { counter->manualAuthorise(); }});
    return forecourt;
}

}  // namespace qem::till::app
