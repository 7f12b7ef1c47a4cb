#pragma once
// The road of one fuel sale on the demo station: pump 1 answers behind COM1, a pseudo-terminal
// stands in for the port, and the till's main screen rings the delivery up and takes the payment.
// The receipt printer is the capture spooler's "Slip". FuelRoadTill is the till's side for pumps of
// any maker; FuelRoadTest puts pump 1 on the Gilbarco loop.

#include "common/printer/tests/capturespooler.h"
#include "testing/pty/ptyport.h"
#include "testing/simulators/gilbarco/loopsimulator.h"
#include "testing/station/tempstation.h"
#include "till/app/tests/screenparts.h"
#include "till/accounts/cashierauth.h"
#include "till/accounts/tagenrolment.h"
#include "till/core/settings/attendfile.h"
#include "till/forecourt/pacing/pacer.h"
#include "till/forecourt/posting/killtest/deliveryplan.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qem::till::accounts {
class CashierDesk;
}

namespace qem::till::app {

class MainScreenCore;
class TillForecourt;
class TillMenus;
class TillAutoSales;
class TillSaleDesk;
class TMainScreen;

namespace fuelroad {

inline constexpr int RoadPump = 1;
inline constexpr int FirstInvoice = 1041;
// Pump 1's hose 1 draws UNLEADED 95 from tank 1 at the demo's price.
inline constexpr const char* RoadPrice = "22.49";

class FuelRoadTill : public qem::testing::station::StationTest, protected testing::ScreenParts {
protected:
    // `pumpMaker`: the demo station's pumps (testing/demo/demopumps.h).
    // `tagReader`: the pumps read tags on it (testing/demo/demotags.h).
    explicit FuelRoadTill(std::string_view pumpMaker, std::optional<std::string_view> tagReader = std::nullopt);
    ~FuelRoadTill() override;

    // The till's main screen with its sale, logged in as MANAGER; with `forecourtClock` also its
    // forecourt and protocol host pausing on that clock (each pause waited at once, unless
    // `forecourtPacer` paces them); `withMenus`, the F7 menus and their log-in. Polling stays off:
    // the test polls.
    void startTill(clock::Clock* forecourtClock = nullptr, forecourt::pacing::Pacer* forecourtPacer = nullptr,
                   bool withMenus = false);
    void stopTill();
    TMainScreen& screen() { return *screen_; }
    TillForecourt& forecourt();
    TillAutoSales& autoSales() { return *autoSales_; }
    // Only when started `withMenus`.
    TillMenus& menus() { return *menus_; }
    // What a maintenance window's "Read Tag" waits on.
    accounts::TagEnrolment& enrolment() { return enrolment_; }

    // One poll of the road's pump by the host.
    void pollRoadPump();

    // Types the pump number and Enter, takes the stack's first delivery in the ring window, then
    // pays the sale in cash with `tendered` on the payment and cash windows.
    void ringUpAndPayCash(int pump, const char* tendered);

    // The road pump's delivery is on the stack once.
    static void expectStackedOnce(double litres, text::Currency money);
    // The delivery as the posting books it: `litres` of the road's grade at its price.
    static forecourt::posting::testing::PlannedDelivery delivery(double litres, const std::string& attendant);
    std::vector<qem::printer::testing::CapturedJob> jobsTitled(const std::string& prefix) const;

    qem::printer::testing::CaptureSpooler spooler;

private:
    class NoClockSetter;

    core::settings::AttendantFile attendantFile_{settings, errorLog};
    accounts::TagEnrolment enrolment_{settings};
    accounts::DebtorAuthorisation debtorAuthorisation_;
    std::unique_ptr<NoClockSetter> clockSetter_;
    std::unique_ptr<accounts::CashierDesk> cashierDesk_;
    std::unique_ptr<TillMenus> menus_;
    std::unique_ptr<MainScreenCore> core_;
    std::unique_ptr<TillSaleDesk> desk_;
    std::unique_ptr<TillAutoSales> autoSales_;
    std::unique_ptr<TMainScreen> screen_;
    std::optional<forecourt::pacing::ClockPacer> forecourtPacer_;
};

class FuelRoadTest : public FuelRoadTill {
protected:
    FuelRoadTest();
    // The demo station's pumps read tags on `tagReader`.
    explicit FuelRoadTest(std::string_view tagReader);

    // The authorised pump delivers `litres`, hangs up and is back at Idle, polled throughout.
    void deliverToIdle(double litres);

    qem::testing::pty::PtyPort device{comm::tPort::COM1};
    qem::testing::simulators::gilbarco::LoopSimulator loop;
    qem::testing::simulators::gilbarco::SimulatedPump& pump;
};

}  // namespace fuelroad
}  // namespace qem::till::app
