#pragma once
// The forecourt on the main screen: the pump tiles and the pump sale lists in place of the
// window's empty tile panels, the pumps' state taken back from their files, the posting of
// finished deliveries and, once the start-up reaches it, the protocol host with its poll thread.
// It is the screen the host, the drivers and the posting report to. Main thread only.

#include "common/printer/rawprinter.h"
#include "platform/clock/clock.h"
#include "platform/log/apperrorlog.h"
#include "platform/log/errorlog.h"
#include "platform/log/salelog.h"
#include "platform/ui/prompter.h"
#include "till/accounts/autosale/debtorautosale.h"
#include "till/accounts/cashierauth.h"
#include "till/accounts/cashiersession.h"
#include "till/accounts/tagenrolment.h"
#include "till/accounts/tags/tagidentification.h"
#include "till/app/tillsession.h"
#include "till/core/settings/tillsettings.h"
#include "till/devices/soundevents.h"
#include "till/forecourt/driverkit/driverlinks.h"
#include "till/forecourt/driverkit/driverregistry.h"
#include "till/forecourt/driverkit/forecourtscreen.h"
#include "till/forecourt/driverkit/salehandover.h"
#include "till/forecourt/host/mainprot.h"
#include "till/forecourt/pacing/timerpacer.h"
#include "till/forecourt/posting/postingscreen.h"
#include "till/forecourt/posting/saleposting.h"
#include "till/forecourt/pumpstate.h"
#include "till/forecourt/service/ui/variancepanel.h"
#include "till/forecourt/ui/pumpdisplay.h"
#include "till/forecourt/ui/pumpsalelistpanel.h"
#include "till/forecourt/ui/pumptilespanel.h"
#include "till/setup/ui/setupservices.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>

#include <functional>
#include <memory>
#include <string>

namespace qem::till::app {

class TMainScreen;
class MainScreenTags;

struct TillForecourtServices {
    const core::settings::TillSettings& settings;
    const accounts::CashierSession& cashier;  // PollingEnabled, CashierName
    const TillSession& session;               // StopPolling
    ui::Prompter& prompter;
    clock::Clock& clock;
    const log::ErrorLog& errorLog;
    const log::AppErrorLog& appErrorLog;
    const log::SaleLog& saleLog;
    devices::SoundEvents& sounds;
    // TMainScreen.GetActivePeriod, for the account transactions of auto sales.
    std::function<int()> GetActivePeriod;
    // Auto-sale mode and its one-line print; unset, the till is never in that mode.
    std::function<bool()> AutoSaleMode;
    std::function<void(const std::string& time, int pump, const std::string& money, const std::string& attendant)>
        PrintAutoSaleLine;
    // The waits of the polls and the posting; unset, the main thread's timers end them, so the
    // screen stays live while the wire waits.
    forecourt::pacing::Pacer* pacer = nullptr;
};

// The tag readers this till is built with.
forecourt::driverkit::TagReaderRegistry tillTagReaderRegistry();

class TillForecourt final : public forecourt::driverkit::ForecourtScreen,
                            public forecourt::posting::PostingScreen,
                            public setup::PriceReload {
public:
    // Call once the main screen's creation has read the settings. Lays the tiles and lists on
    // `screen`, takes the posting flags back from the pump files and shows each pump as its file
    // left it. `shutDownPos` is the main screen's shutdown. All must outlive the forecourt.
    TillForecourt(TillForecourtServices services, TMainScreen& screen, std::function<void()> shutDownPos);
    // Stops the poll thread before the tiles and the posting go.
    ~TillForecourt() override;
    TillForecourt(const TillForecourt&) = delete;
    TillForecourt& operator=(const TillForecourt&) = delete;

    // The identification of the tags read at the pumps, on the main screen's labels and account
    // panel; the drivers reach it through their links. Call before createHost; without it a
    // tag-enabled pump is never authorised. Both must outlive the forecourt.
    void attachTags(accounts::TagEnrolment& enrolment, accounts::DebtorAuthorisation& waiting);
    // Nothing before attachTags.
    accounts::tags::TagIdentification* tags() { return tags_.get(); }

    // The attendant window's "Read Tag": a tag read at `pump` as at its call, for the enrolment that
    // waits for it (whose wait keeps depot mode off). The window stays up until the read has ended.
    void readTagForEnrolment(int pump);

    // The protocol host's start-up, the last window of the till's start. False when the pumps'
    // country codes are missing: the box has been shown and the till must end.
    bool createHost(const forecourt::driverkit::DriverRegistry& registry,
                    const forecourt::driverkit::TagReaderRegistry& tagReaders = tillTagReaderRegistry());

    // Hands the cashier's PollingEnabled and the till's StopPolling to the poll thread; call
    // after whatever may have changed them (the activation's log-in).
    void followPollSwitches();
    // The shutdown's pause of polling: a poll still pending finds it and does nothing.
    void StopPolling();
    // F12: a pre-pay or preset not yet sent to the pump is dropped; the tile shows "Pump <n>".
    void DeAuthorisePump(int pump);

    forecourt::PumpStates& pumps() { return pumps_; }
    // The waits of the polls, and of other work that must take turns with them.
    forecourt::pacing::Pacer& pacer() { return pacer_; }
    // What the menus reach of the forecourt: prices, the pump clear and the hoses; nothing before
    // createHost.
    setup::SetupForecourt* setupForecourt() { return setup_.get(); }
    // The sale being posted, where the tag handling leaves an account for the cashier; nothing
    // before createHost.
    forecourt::posting::CurrentPumpSale* currentPumpSale();
    forecourt::PumpDisplay& display() { return display_; }
    forecourt::PumpTilesPanel& tiles() { return *tiles_; }
    forecourt::PumpSaleListPanel& lists() { return *lists_; }
    QProgressBar& ProgressBar1() { return *progress_; }
    // Nothing before createHost.
    forecourt::host::TfrmMainProt* host() { return host_.get(); }

    // A click on the picture of pump 1 to 16: the totaliser-fix panel when the pump has a
    // variance, then the pump's slip on `RPrn`, the main screen's receipt printer.
    void pumpPictureClicked(int pump, printer::TRAWPrinter& RPrn);
    // PnlVar with the fix of `kind`.
    void showToteFixPanel(forecourt::driverkit::ToteFix kind);
    // Timer4, every 5 s: PnlVar is up exactly while a pump has a variance.
    void Timer4Timer();
    forecourt::service::VariancePanel& PnlVar() { return *PnlVar_; }

    // What the host and the drivers show.
    void ShowPumpStatus(forecourt::DispenserState status, const std::string& text, int pump) override;
    void LogPumpMessage(int pump, const std::string& text) override;
    void AddDebugLine(const std::string& line) override;
    void ShowLineBacklog(int waiting) override;
    void ShowStatusCaption() override;
    void resetPollProgress() override;
    void stepPollProgress() override;
    void SignalSoundEvent(int event) override;
    // The poll thread failed: the main screen's shutdown, then the end of the application.
    void ShutDownPos() override;

    // A price change reaches the engine and every pump.
    void LoadPriceInfo() override;
    void FlagPriceChange() override;

    // What the posting shows.
    void RaiseSaleSound() override;
    void RefreshStackStates() override;
    void PrintAutoSaleLine(const std::string& time, int pump, const std::string& money,
                           const std::string& attendant) override;
    void ShowPostingError(int pump, const std::string& text) override;

private:
    // The host is created before the posting, which takes DebugSaleInfo from the host's start-up.
    class PostingHandOver final : public forecourt::driverkit::SaleHandOver {
    public:
        bool ReadPumpSale(int pump) override;
        forecourt::pacing::Task<> CommitSale(int pump) override;
        forecourt::pacing::Task<bool> VerifySaleByTotes(int pump) override;
        void ResetPumpAfterSale(int pump, const std::string& reason) override;

        std::unique_ptr<forecourt::posting::SalePosting> posting;
    };

    void restorePumps();
    void linkDrivers();
    // Whatever the pump's driver: its depot tags, its account check and the cashier's wait for it
    // end when it shows Idle.
    void pumpShowsIdle(int pump);
    void note(const std::string& line) const;

    TillForecourtServices services_;
    accounts::autosale::DebtorAutoSalePosting accountSales_;
    QPointer<TMainScreen> screen_;
    std::function<void()> shutDownPos_;
    forecourt::PumpStates pumps_{};
    forecourt::PumpDisplay display_;
    QPointer<forecourt::PumpTilesPanel> tiles_;
    QPointer<forecourt::PumpSaleListPanel> lists_;
    QPointer<QProgressBar> progress_;
    QPointer<forecourt::service::VariancePanel> PnlVar_;
    QPointer<QLabel> lblPetrotec_;  // the PetroTec box's backlog: bytes waiting after a read
    forecourt::pacing::TimerPacer timerPacer_;
    forecourt::pacing::Pacer& pacer_;
    forecourt::driverkit::DriverLinks links_;
    PostingHandOver sales_;
    std::unique_ptr<setup::SetupForecourt> setup_;
    std::unique_ptr<MainScreenTags> tagScreen_;
    std::unique_ptr<accounts::tags::TagIdentification> tags_;
    // Where a vehicle's tag leaves its pump for the cashier's authorisation; unset before attachTags.
    accounts::DebtorAuthorisation* waiting_ = nullptr;
    std::unique_ptr<forecourt::host::TfrmMainProt> host_;  // last: its thread stops before anything it reaches goes
};

// The pump driver families this till is built with.
forecourt::driverkit::DriverRegistry tillDriverRegistry();

}  // namespace qem::till::app
