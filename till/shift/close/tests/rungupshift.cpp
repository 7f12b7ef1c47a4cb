/*
 * Puts a station through a shift by working simulated pumps and keying sales, then closes it. The
 * fixture's constructor copies the demo station and commits the opening figures before it builds
 * the Till, which loads its settings from that copy. A delivery is polled until the pump's sale is
 * stacked; ringing up moves the stacked sale into an OpenSale, and payWhole completes it under an
 * invoice number. Each pump needs a poll before its first delivery, because that is when it gets
 * its price. The close runs on the same settings, host and clock as the sales did.
 */
#include "till/shift/close/tests/rungupshift.h"

#include "domain/pumpfile/pumpfile.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "platform/log/errorlog.h"
#include "platform/log/salelog.h"
#include "platform/text/convert.h"
#include "tables/fieldnames.h"
#include "testing/demo/demostationcopy.h"
#include "testing/demo/rowwriter.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/pty/ptyport.h"
#include "testing/simulators/common/servingclock.h"
#include "testing/simulators/gilbarco/loopsimulator.h"
#include "till/core/pumpsale/pumpring.h"
#include "till/core/sale/invoicecounter.h"
#include "till/core/sale/opensale.h"
#include "till/core/sale/receiptvoid.h"
#include "till/core/sale/salecompletion.h"
#include "till/core/sale/tests/salestation.h"
#include "till/core/settings/attendfile.h"
#include "till/core/tillsettingsfile.h"
#include "till/drivers/gilbarco/driver/gilregistry.h"
#include "till/forecourt/host/tests/hostfixture.h"
#include "till/forecourt/posting/saleposting.h"
#include "till/forecourt/posting/tests/postingfixture.h"
#include "till/shift/close/tests/rungupshifttill.h"
#include "till/shift/close/tests/shiftstation.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace qem::till::shift::close::testing {
namespace {

using qem::testing::demo::appendRows;
using qem::testing::demo::editRow;

// An amount as the tables store it.
db::Value stored(std::string_view amount) { return ::qem::testing::demo::money(amount); }

// A double, as the stock row's key is written. Its thirteen digits are well inside the range a
// double holds exactly, so the bar code survives the trip.
constexpr double ColaBarCode = 6001234567890;
constexpr const char* Attendant = "JOHN";

// The money figures are litres at the pump's price and must move with them: 5000 x 22.49 =
// 112450.00, and the pump's own extra litre makes 112472.49. After the 20 litres delivered, the
// till's figures for pump 1 should come to 5020 litres and 112899.80.
struct PumpOpening {
    int pump;
    double mechanical;
    double electronicLitres;
    const char* electronicMoney;
    double pumpLitres;  // the pump's own totaliser, a litre ahead of the till's on pump 1
    const char* pumpMoney;
};

// Hose 1 of each pump before the shift's deliveries: 20 litres at 22.49 on pump 1, 10 at 22.13
// on pump 2.
constexpr PumpOpening Openings[] = {
    {1, 1000.0, 5000.0, "112450.00", 5001.0, "112472.49"},
    {2, 700.0, 2990.0, "66168.70", 2990.0, "66168.70"},
    {3, 0.0, 0.0, "0", 0.0, "0"},
    {4, 0.0, 0.0, "0", 0.0, "0"},
};

// The shift's log-in, the totalisers it opened with, pump 2's hose 1 on tank 2, JOHN's tag at
// pumps 1 and 2, and the shop's cola without VAT, chocolate bar at 23.00 and cigarettes at 45.00
// with it.
void openShift()
{
    namespace l = field::Login;
    appendRows("TempData", "Login",
               {{{l::Username, "MANAGER"}, {l::InDate, "2024/01/01"}, {l::InTime, "07:00:00 AM"}, {l::LoggedIn, true}}});
    namespace t = field::Totalise;
    // The opening and the running mechanical totaliser start equal, so nothing counts as dispensed
    // yet. The pumpLitres and pumpMoney figures are not stored here; they go to the simulated
    // pumps when the Till is built.
    for (const auto& opening : Openings)
        editRow("ConfigData", "Totalise", opening.pump,
                {{t::OpMTote1, opening.mechanical},
                 {t::MTote1, opening.mechanical},
                 {t::AddEToteL1, opening.electronicLitres},
                 {t::AddEToteC1, stored(opening.electronicMoney)}});
    // A lifetime money totaliser of nine integer digits, which the report prints whole.
    editRow("ConfigData", "Totalise", 2, {{t::AddEToteL2, 410.0}, {t::AddEToteC2, stored("123456789.01")}});
    editRow("ConfigData", "PumpConf", 1, {{field::PumpConf::TagEnable, true}});
    editRow("ConfigData", "PumpConf", 2, {{field::PumpConf::Hose1, 2}, {field::PumpConf::TagEnable, true}});

    namespace s = field::Stock;
    appendRows("PermData", "Stock",
               {{{s::Plunumber, ColaBarCode}, {s::Description, "COLA 2L"}, {s::Group, "COLD"},
                 {s::UnitPrice, stored("21.85")}, {s::Vat, stored("0")}, {s::SellingPrice, stored("21.85")},
                 {s::Quantity, 24.0}}});
    appendRows("PermData", "Stock",
               {{{s::Plunumber, 701.0}, {s::Description, "CIGARETTES 20S"}, {s::Group, "TOBACCO"},
                 {s::UnitPrice, stored("39.13")}, {s::Vat, stored("5.87")}, {s::SellingPrice, stored("45.00")},
                 {s::Quantity, 40.0}}});
    // This row comes with the demo station, so it is edited where the other two are added. In all
    // three, UnitPrice and Vat add up to SellingPrice, here 20.00 + 3.00 = 23.00 and for the
    // cigarettes 39.13 + 5.87 = 45.00.
    editRow("PermData", "Stock", 203.0,
            {{s::UnitPrice, stored("20.00")}, {s::Vat, stored("3.00")}, {s::SellingPrice, stored("23.00")}});
}

}  // namespace

RungUpShiftFixture::Till::Till()
{
    settings::QemPosIniFile file = core::tillSettingsFile();
    loadTillSettings(file, settings);
    // Between the log-in at 07:00 AM and the close at 03:00 PM, so the sales fall inside the
    // shift.
    clock.manual.set(clock::makeLocalDateTime({2024, 1, 1, 8, 0, 0, 0}));
    for (const auto& opening : Openings)
        loop.addPump(opening.pump, true).setTotalisers(opening.pumpLitres, text::strToCurr(opening.pumpMoney));
    // Stands in for the tag reader: whichever pump is asked about, JOHN is written to its pump
    // file as the attendant and the read succeeds at once. It is set before the host is given the
    // links.
    links.ReadPumpTag = [](int pump) -> forecourt::pacing::Task<bool> {
        domain::pumpfile::PumpFile(pump).write(domain::pumpfile::pumpkeys::Attendant, std::string(Attendant));
        co_return true;
    };
    forecourt::driverkit::DriverRegistry registry;
    drivers::gilbarco::registerGilbarcoDrivers(registry);
    // With the poll thread off, a pump is polled when the fixture calls poll, so the test decides
    // what the host sees and in what order. Error lines from the host join those from the posting
    // in forecourtErrors.
    host = std::make_unique<forecourt::host::TfrmMainProt>(
        forecourt::host::HostEnvironment{.settings = settings,
                        .pumps = pumps,
                        .sales = posting,
                        .screen = forecourtScreen,
                        .prompter = prompter,
                        .clock = clock,
                        .pacer = pacer,
                        .links = links,
                        .writeErrorLog = [this](const std::string& line) { forecourtErrors.push_back(line); },
                        .runPollThread = false},
        registry);
    EXPECT_TRUE(host->FormCreate());
    core::sale::SaleHooks hooks;
    hooks.GetCurrentStack = [](int pump) { return static_cast<int>(core::pumpsale::pumpStack(pump).size()); };
    // Filled in last because saleSettings copies values out of settings, which must be loaded by
    // then.
    saleEnvironment.emplace(core::sale::SaleEnvironment{saleSettings(), saleDevices, std::move(hooks), prompter,
                                                        clock, log::ErrorLog(clock)});
}

RungUpShiftFixture::RungUpShiftFixture()
{
    qem::testing::demo::copyDemoStation(station.root(), "demo");
    {
        // The log-in lives in TempData, the totalisers and pump configuration in ConfigData and
        // the stock in PermData, so one transaction spans all three and the opening figures are
        // committed together.
        db::Transaction transaction({db::Database::fromAlias("TempData"), db::Database::fromAlias("ConfigData"),
                                     db::Database::fromAlias("PermData")});
        openShift();
        transaction.commit();
    }
    // Set before any sale, so that invoice numbers count from a known start and not from whatever
    // the demo station held.
    core::tillSettingsFile().write(settings::qempos::Main::InvoiceNumber, std::string("1"));
    till_ = std::make_unique<Till>();
}

// Defined here and not in the header because unique_ptr needs the complete Till to delete it, and
// the header just declares that type.
RungUpShiftFixture::~RungUpShiftFixture() = default;

// Waits for the poll to finish, so the next step of a test sees its effects.
void RungUpShiftFixture::poll(int pump) { till_->host->PollPump(pump).result(); }

void RungUpShiftFixture::deliver(int pumpNumber, double litres)
{
    auto& pump = till_->loop.pump(pumpNumber);
    // The host learns of each change at the pump through the poll that follows it. Lifting the
    // nozzle and polling brings the tag read and the authorisation; without that, there would be
    // no delivery to go on with.
    pump.liftNozzle();
    poll(pumpNumber);
    ASSERT_TRUE(pump.authorised()) << "pump " << pumpNumber << " authorised on JOHN's tag";
    pump.deliver(litres);
    poll(pumpNumber);
    pump.hangUp();
    // IdleToDisp stays set until the sale is stacked. The loop stops at the first poll that finds
    // it cleared and gives up after five, so a pump that gets stuck fails the check below instead
    // of hanging the test.
    for (int polls = 0;
         polls < 5 && domain::pumpfile::PumpFile(pumpNumber).read(domain::pumpfile::pumpkeys::IdleToDisp); ++polls)
        poll(pumpNumber);
    pump.returnToIdle();
    poll(pumpNumber);
    ASSERT_FALSE(domain::pumpfile::PumpFile(pumpNumber).read(domain::pumpfile::pumpkeys::IdleToDisp))
        << "pump " << pumpNumber << "'s sale is stacked";
}

namespace {

// The pump's oldest stacked sale into the open sale.
void ringOldestSale(core::sale::OpenSale& sale, core::pumpsale::PumpRing& ring, int pump)
{
    // Keying a pump's number adds no line by itself; it answers RingPump, and the sale then comes
    // in through TakePumpSale under its own number on the stack.
    ASSERT_EQ(sale.BitBtn1Click(std::to_string(pump)).outcome, core::sale::EntryOutcome::RingPump);
    const auto stack = core::pumpsale::pumpStack(pump);
    ASSERT_FALSE(stack.empty()) << "pump " << pump;
    ASSERT_EQ(ring.TakePumpSale(std::to_string(stack.front().Number), "MANAGER").outcome,
              core::pumpsale::TakeOutcome::Taken);
}

}  // namespace

void RungUpShiftFixture::ringUp(core::sale::OpenSale& sale, const std::vector<int>& pumps,
                                const std::vector<std::string>& codes)
{
    core::pumpsale::PumpRing ring(sale, {});
    for (const int pump : pumps) {
        // Exactly one sale must be waiting. A leftover from an earlier delivery would be the older
        // one and would be rung up in place of the delivery just made.
        ASSERT_EQ(core::pumpsale::pumpStack(pump).size(), 1U) << "pump " << pump;
        // A failed ASSERT returns only from the function it stands in, so the caller has to check
        // for it to stop as well.
        ASSERT_NO_FATAL_FAILURE(ringOldestSale(sale, ring, pump));
    }
    for (const auto& code : codes)
        ASSERT_EQ(sale.BitBtn1Click(code).outcome, core::sale::EntryOutcome::ShopLines) << code;
}

// The invoice number is read anew for each payment and copied before completion, so the caller
// gets the number this receipt was paid under. CalCulateSales has to come before the tender, which
// is the running total in full.
std::string RungUpShiftFixture::payWhole(core::sale::OpenSale& sale, const char* payType)
{
    sale.ReceiptData.Invoice = core::sale::ReadInvoiceNumber();
    const std::string invoice = sale.ReceiptData.Invoice;
    sale.CalCulateSales();
    EXPECT_TRUE(
        core::sale::SaleCompletion(sale).completeWithTender(payType, sale.totals.runningTotal, text::Currency{}));
    return invoice;
}

void RungUpShiftFixture::ringUpAndPayCash(const std::vector<int>& pumps, const std::vector<std::string>& codes)
{
    core::sale::OpenSale sale(*till_->saleEnvironment);
    sale.cashierLabel = "MANAGER";
    ASSERT_NO_FATAL_FAILURE(ringUp(sale, pumps, codes));
    payWhole(sale, "Cash");
}

void RungUpShiftFixture::ringUpACardSaleVoidedAndPaidInCash()
{
    for (const auto& opening : Openings)
        poll(opening.pump);
    ASSERT_NO_FATAL_FAILURE(deliver(1, 20.0));
    core::sale::OpenSale sale(*till_->saleEnvironment);
    sale.cashierLabel = "MANAGER";
    ASSERT_NO_FATAL_FAILURE(ringUp(sale, {1}, {"203"}));
    const std::string card = payWhole(sale, "Card");
    // The void is given the card receipt's invoice number. Nothing is keyed again afterwards: the
    // cash payment relies on the open sale holding the voided lines, 20 x 22.49 + 23.00 = 472.80,
    // and takes an invoice number of its own.
    ASSERT_EQ(core::sale::VoidSale(sale, card), core::sale::ReceiptVoidOutcome::Voided);
    payWhole(sale, "Cash");
    EXPECT_EQ(till_->forecourtErrors, std::vector<std::string>{});
}

// Rings off one sale per call, starting from pump 1 each time; calling it until it returns false
// empties every stack.
bool RungUpShiftFixture::ringOffStackedSale()
{
    for (int pump = 1; pump <= till_->settings.PumpCount; ++pump) {
        if (core::pumpsale::pumpStack(pump).empty())
            continue;
        core::sale::OpenSale sale(*till_->saleEnvironment);
        sale.cashierLabel = "MANAGER";
        core::pumpsale::PumpRing ring(sale, {});
        ringOldestSale(sale, ring, pump);
        payWhole(sale, "Cash");
        return true;
    }
    return false;
}

// Three cash receipts come out of this: fuel at 449.80 + 221.30 = 671.10, two colas at 43.70, and
// five chocolate bars with four packs of cigarettes at 115.00 + 180.00 = 295.00. The shift takes
// 1009.80 in all, so a change to any quantity or price here moves the figures of the close.
void RungUpShiftFixture::ringUpTheShift()
{
    for (const auto& opening : Openings)
        poll(opening.pump);  // the first polls send the pumps their prices
    ASSERT_EQ(till_->loop.pump(2).price(), text::strToCurr("22.13")) << "pump 2's hose 1 draws UNLEADED 93";
    ASSERT_NO_FATAL_FAILURE(deliver(1, 20.0));
    ASSERT_NO_FATAL_FAILURE(deliver(2, 10.0));
    ASSERT_NO_FATAL_FAILURE(ringUpAndPayCash({1, 2}, {}));
    // Cast to a whole number first, as to_string on a double would add a decimal point and six
    // zeros to the code keyed in.
    const std::string cola = std::to_string(static_cast<long long>(ColaBarCode));
    ASSERT_NO_FATAL_FAILURE(ringUpAndPayCash({}, {cola, cola}));
    ASSERT_NO_FATAL_FAILURE(ringUpAndPayCash({}, {"203", "203", "203", "203", "203", "701", "701", "701", "701"}));
    EXPECT_EQ(till_->forecourtErrors, std::vector<std::string>{});
}

CloseOutcome RungUpShiftFixture::close(CloseScreen& screen)
{
    Till& t = *till_;
    // The clock is moved on before the close starts. Both logs in the services were built on this
    // same clock, so they follow it.
    t.clock.manual.set(clock::makeLocalDateTime({2024, 1, 1, 15, 0, 0, 0}));
    ShiftCloseServices services{t.settings, t.host.get(), t.attendants, t.errorLog, t.saleLog, t.clock, t.prompter, {}, {}};
    return closeAtOnce(services, screen);
}

}  // namespace qem::till::shift::close::testing
