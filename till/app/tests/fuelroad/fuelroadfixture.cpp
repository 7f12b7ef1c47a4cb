/*
 * Builds a till over a temporary demo station, drives its windows by keys and clicks, and reads
 * back what was booked and printed. The constructor writes the station and its settings, startTill
 * then wires core, screen, sale desk, auto-sale mode, forecourt and menus together, and stopTill
 * takes them down, screen first. The parts hold references to one another, so the order of
 * building and of taking down matters. The polling helpers move a delivery from the simulated pump
 * to the stack, and ringUpAndPayCash moves it from the stack to a paid sale.
 */
#include "till/app/tests/fuelroad/fuelroadfixture.h"

#include "domain/pumpfile/pumpfile.h"
#include "platform/db/value.h"
#include "testing/qtapp/whenmodal.h"
#include "till/accounts/ui/cashierdesk.h"
#include "till/app/mainscreencore.h"
#include "till/app/tests/tillstation.h"
#include "till/app/tillsaledesk.h"
#include "till/app/ui/autosalewiring.h"
#include "till/app/ui/forecourtwiring.h"
#include "till/app/ui/mainscreen.h"
#include "till/app/ui/menuwiring.h"
#include "till/app/ui/tillforecourt.h"
#include "till/core/payment/ui/paymentwindow.h"
#include "till/core/payment/ui/tenderdialog.h"
#include "till/core/pumpsale/ui/ringwindow.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/posting/killtest/stationfigures.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace qem::till::app::fuelroad {

namespace {

using qem::testing::qtapp::whenModalShown;

constexpr const char* roadSlipModel = "Epson TM - U 200";

// Reads the text with the database's own money parser and keeps the raw units, so the price does
// not pass through a double.
text::Currency moneyOf(const char* text) { return text::Currency::fromRaw(db::parseMoney(text).units); }

}  // namespace

// Given to the set-up menus in place of a real setter, so a test that works through them cannot
// change the machine's clock.
class FuelRoadTill::NoClockSetter final : public clock::setting::ClockSetter {
public:
    void setUtc(clock::setting::UtcTime) override {}
};

// The clock stands at a fixed local time, so dates and times in the results do not depend on the
// day of the run. The station is laid out first and the test's own settings are written over it.
FuelRoadTill::FuelRoadTill(std::string_view pumpMaker, std::optional<std::string_view> tagReader)
    : testing::ScreenParts(clock::makeLocalDateTime({2026, 3, 1, 14, 5, 9, 0}))
{
    testing::layOutDemoStation(station, pumpMaker, tagReader);
    auto file = core::tillSettingsFile();
    file.write(settings::qempos::Main::InvoiceNumber, std::to_string(FirstInvoice));
    file.write(settings::qempos::Printers::Receipt, "Slip");
    file.write(settings::qempos::Printers::PType1, roadSlipModel);
    // The spooler must know a printer by the same name as the receipt setting above, since the
    // jobs are captured under it.
    spooler.addPrinter("Slip");
}

// The pacer is declared after the screen and would be destroyed before it. Stopping the till here
// takes the screen down while the pacer still exists.
FuelRoadTill::~FuelRoadTill() { stopTill(); }

// The loop is declared before the pump reference, so it is ready when addPump is called and the
// reference binds to the loop's own pump.
FuelRoadTest::FuelRoadTest() : FuelRoadTill("gilbarco"), pump(loop.addPump(RoadPump, true)) {}

FuelRoadTest::FuelRoadTest(std::string_view tagReader)
    : FuelRoadTill("gilbarco", tagReader), pump(loop.addPump(RoadPump, true))
{
}

// Can be called again within a test: the till that is running is taken down first, while the
// station's files and the settings stay as they are.
void FuelRoadTill::startTill(clock::Clock* forecourtClock, forecourt::pacing::Pacer* forecourtPacer, bool withMenus)
{
    stopTill();
    // The cashier desk comes before the screen is wired, because the sale and the auto-sale mode
    // below are given its pointer. Without menus that pointer is null.
    if (withMenus) {
        clockSetter_ = std::make_unique<NoClockSetter>();
        cashierDesk_ = std::make_unique<accounts::CashierDesk>(
            cashier, accounts::LoginServices{clock, prompter, errorLog, appErrorLog, attendantFile_, settings});
    }
    core_ = std::make_unique<MainScreenCore>(
        settings, session, cashier, MainScreenServices{prompter, errorLog, appErrorLog, saleLog, clock, launcher, sounds});
    // The callback only sets the cashier's name, so the test is logged in as MANAGER without a
    // password window.
    screen_ = std::make_unique<TMainScreen>(*core_, settings, cashier, [this] { cashier.CashierName = "MANAGER"; });
    desk_ = std::make_unique<TillSaleDesk>(
        settings, SaleDeskServices{spooler, clock, prompter, sounds, errorLog, appErrorLog});
    screen_->attachSale(*desk_, cashier, cashierDesk_.get());
    autoSales_ = std::make_unique<TillAutoSales>(
        AutoSaleWiringServices{settings, prompter, clock, errorLog, *desk_, cashierDesk_.get()}, *screen_);
    // Without a clock no forecourt is attached, and forecourt() must then not be called.
    if (forecourtClock) {
        // Made even when the test brings its own pacer; the choice between the two falls in the
        // services below. By now stopTill has removed the screen that used an earlier one.
        forecourtPacer_.emplace(*forecourtClock);
        auto& forecourt = attachForecourt(*screen_, *desk_,
                                          TillForecourtServices{settings, cashier, session, prompter, *forecourtClock,
                                                                errorLog, appErrorLog, saleLog, sounds,
                                                                [this] { return core_->GetActivePeriod(); },
                                                                [this] { return autoSales_->AutoSaleMode(); },
                                                                [this](const std::string& time, int pump,
                                                                       const std::string& money,
                                                                       const std::string& attendant) {
                                                                    autoSales_->PrintAutoSaleLine(time, pump, money,
                                                                                                  attendant);
                                                                },
                                                                forecourtPacer ? forecourtPacer : &*forecourtPacer_});
        forecourt.attachTags(enrolment_, debtorAuthorisation_);
        // A failure here returns from startTill at once, before the menus are built and the screen
        // is shown.
        ASSERT_TRUE(forecourt.createHost(tillDriverRegistry()));
    }
    if (withMenus)
        menus_ = std::make_unique<TillMenus>(
            setup::SetupServices{
                .settings = settings,
                .cashier = cashier,
                .enrolment = enrolment_,
                .prompter = prompter,
                .clock = clock,
                .clockSetter = *clockSetter_,
                .errorLog = errorLog,
                .saleLog = saleLog,
                .errorSound = {},
                .forecourt = [this]() -> setup::SetupForecourt* {
                    // Looked up at each call and not stored, so the menus get null when the till
                    // runs without a forecourt.
                    return screen_->forecourt() ? screen_->forecourt()->setupForecourt() : nullptr;
                },
                .activePeriod = [this] { return session.ActivePeriod; },
                .periodChanged = {},
                .shiftLabel = {},
                .ShowStatusCaption = {},
                .closeTill = {},
                .hooks = {},
            },
            *screen_, *cashierDesk_, debtorAuthorisation_);
    // The hook links the manager menu to the auto-sale mode and can be set only once the menus
    // exist.
    if (menus_)
        menus_->services().hooks.autoSale = [this](QWidget* parent) { autoSales_->enter(parent); };
    // The field gets the focus last, after the screen is shown and activated, so that the
    // activation cannot take it away again.
    screen_->show();
    screen_->FormActivate();
    screen_->PluCode->setFocus();
}

void FuelRoadTill::stopTill()
{
    // The screen goes first because it was given references to the core, the desk and the cashier
    // desk; the core goes last. Resetting an empty pointer does nothing, so this may run before
    // any start or twice.
    screen_.reset();
    autoSales_.reset();
    menus_.reset();
    cashierDesk_.reset();
    desk_.reset();
    core_.reset();
}

TillForecourt& FuelRoadTill::forecourt() { return *screen_->forecourt(); }

void FuelRoadTill::pollRoadPump() { forecourt().host()->PollPump(RoadPump); }

// Expects a pump that is already authorised. One poll sees the delivery, further polls after the
// hang-up let the till read the sale, and a last one sees the pump idle.
void FuelRoadTest::deliverToIdle(double litres)
{
    pump.deliver(litres);
    pollRoadPump();
    pump.hangUp();
    // The flag is read from a fresh PumpFile before each poll, and the polls stop as soon as it
    // clears. After five the helper goes on regardless, so a test that depends on the sale must
    // check for it.
    for (int polls = 0; polls < 5 && domain::pumpfile::PumpFile(RoadPump).read(domain::pumpfile::pumpkeys::IdleToDisp);
         ++polls)
        pollRoadPump();
    pump.returnToIdle();
    pollRoadPump();
}

// Enter on the code field does two jobs: with a pump number typed it opens the ring window, and
// with the sale rung up it opens the payment window.
void FuelRoadTill::ringUpAndPayCash(int pumpNumber, const char* tendered)
{
    QTest::keyClicks(screen_->PluCode, QString::number(pumpNumber));
    QTest::keyClick(screen_->PluCode, Qt::Key_Return);
    auto* ring = screen_->findChild<core::pumpsale::TfrmRing*>();
    ASSERT_NE(ring, nullptr) << "the pump number opens the ring window";
    ASSERT_TRUE(ring->isVisible());
    ASSERT_GE(ring->DBGrid1->rowCount(), 1);
    ring->DBGrid1->selectRow(0);
    QTest::keyClick(ring->DBGrid1, Qt::Key_Return);  // Enter presses OK
    // The ring window must have closed, or the next Enter would not start the payment.
    ASSERT_FALSE(ring->isVisible());

    // The cash window opens from the payment window's button, so its handler is set inside the
    // other, and both are in place before the Enter that starts the payment.
    whenModalShown<core::payment::TfrmPayment>([tendered](core::payment::TfrmPayment& payment) {
        whenModalShown<core::payment::TfrmCash>([tendered](core::payment::TfrmCash& cash) {
            cash.edTendered->setText(tendered);
            cash.BitBtn2->click();
        });
        payment.btnOk1->click();
    });
    QTest::keyClick(screen_->PluCode, Qt::Key_Return);
}

void FuelRoadTill::expectStackedOnce(double litres, text::Currency money)
{
    const auto stacked = forecourt::posting::testing::readSaleRows("DispData", "Display");
    // The count is asserted before the first row is touched, so an empty stack fails cleanly and a
    // delivery stacked twice is caught.
    ASSERT_EQ(stacked.size(), 1U);
    EXPECT_EQ(std::get<1>(stacked[0]), RoadPump);
    EXPECT_DOUBLE_EQ(std::get<3>(stacked[0]), litres);
    EXPECT_EQ(std::get<4>(stacked[0]), money.raw());
}

forecourt::posting::testing::PlannedDelivery FuelRoadTill::delivery(double litres, const std::string& attendant)
{
    const text::Currency price = moneyOf(RoadPrice);
    // Rounds the amount to a whole multiple of 100 raw units, halves away from zero: a product of
    // 1234567 becomes 12345.67, then 12346, then 1234600.
    const text::Currency money =
        text::Currency::fromRaw(std::llround(static_cast<double>(price.raw()) * litres / 100.0) * 100);
    return {RoadPump, 1, litres, price, money, attendant};
}

// Matches the start of the title and keeps the spooler's order. The jobs are copied, so the result
// stays as it is when more are printed.
std::vector<qem::printer::testing::CapturedJob> FuelRoadTill::jobsTitled(const std::string& prefix) const
{
    std::vector<qem::printer::testing::CapturedJob> found;
    for (const auto& job : spooler.jobs())
        if (job.title.starts_with(prefix))
            found.push_back(job);
    return found;
}

}  // namespace qem::till::app::fuelroad
