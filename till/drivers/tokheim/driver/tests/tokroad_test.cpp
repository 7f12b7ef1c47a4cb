// A Tokheim delivery on the demo station from the lifted nozzle through the protocol host's
// PollPump and the till's own posting to the pump's stack; and the same with the till restarted
// after every poll of the collection, which posts the sale once.

#include "tables/fieldnames.h"
#include "till/drivers/tokheim/driver/tests/tokloopfixture.h"

#include "domain/pumpfile/pumpfile.h"
#include "platform/db/table.h"
#include "testing/prompts/scriptedprompter.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/host/mainprot.h"
#include "till/forecourt/posting/tests/postingfixture.h"
#include "till/forecourt/pumpstaterestore.h"

#include <memory>

namespace qem::till::drivers::tokheim {
namespace {

namespace k = domain::pumpfile::pumpkeys;
using qem::till::forecourt::posting::testing::PostingTest;

constexpr int roadPump = 1;

// The posting as the host sees it across restarts of the till: whichever posting is current.
class CurrentPosting final : public forecourt::driverkit::SaleHandOver {
public:
    // Holds a reference to the owning pointer, not to the posting. When a restart replaces the
    // posting, the next call reaches the new one without the host being told.
    explicit CurrentPosting(std::unique_ptr<forecourt::posting::SalePosting>& posting) : posting_(posting) {}
    bool ReadPumpSale(int pump) override { return posting_->ReadPumpSale(pump); }
    forecourt::pacing::Task<> CommitSale(int pump) override { return posting_->CommitSale(pump); }
    forecourt::pacing::Task<bool> VerifySaleByTotes(int pump) override { return posting_->VerifySaleByTotes(pump); }
    void ResetPumpAfterSale(int pump, const std::string& reason) override
    {
        posting_->ResetPumpAfterSale(pump, reason);
    }

private:
    std::unique_ptr<forecourt::posting::SalePosting>& posting_;
};

// Runs the protocol host and the real posting over the simulated loop, with the test making each
// poll. The host is declared last and so is destroyed first, while the port, clock and posting it
// refers to still exist.
class TokheimRoad : public PostingTest {
protected:
    TokheimRoad()
    {
        // The pump's table row, the interface file and the till settings are all written before
        // startTill, because the host is created from them.
        db::Table pumpConf("ConfigData", "PumpConf");
        pumpConf.open();
        pumpConf.setRecNo(roadPump);
        pumpConf.edit();
        pumpConf.fieldByName(field::PumpConf::PumpType).setAsString("Tokheim A");
        // A 4-digit pump holds 22.49 in hundredths.
        pumpConf.fieldByName(field::PumpConf::Region).setAsString("1 - S.A. OVER R10 (Standard)");
        pumpConf.post();
        station.writeFile("Proto.Ini", "[Interface1]\nPumpType=Tokheim Direct A\nPort=COM 2\nEnabled=1\n");
        settings::QemPosIniFile file = core::tillSettingsFile();
        file.write(settings::qempos::Protocol::AutoAuth, true);
        loadTillSettings(file, settings);
        pump.setPrice(text::Currency::fromDouble(22.49));
        // The pump's money total and the total the till remembers from the last sale start at the
        // same 400000.00. A difference would fail the totaliser test at the lifted nozzle, and the
        // pump would not be authorised.
        pump.setTotals(1, 20000.0, text::Currency::fromDouble(400000.00));
        domain::pumpfile::PumpFile(roadPump).write(forecourt::driverkit::saleTotal(1),
                                                   text::Currency::fromDouble(400000.00));
        startTill();
    }

    // Used for the first start and for each restart, so both go through the same registration and
    // FormCreate.
    void startTill()
    {
        // The old host has to go before the new one is built, so that two hosts never hold the
        // same port.
        host.reset();
        forecourt::driverkit::DriverRegistry registry;
        registerTokheimDrivers(registry);
        host = std::make_unique<forecourt::host::TfrmMainProt>(forecourt::host::HostEnvironment{.settings = settings,
                                                              .pumps = pumps,
                                                              .sales = current,
                                                              .screen = screen,
                                                              .prompter = prompter,
                                                              .clock = serving,
                                                              .pacer = drivePacer,
                                                              .links = links,
                                                              .writeErrorLog =
                                                                  [this](const std::string& line) {
                                                                      errorLog.push_back(line);
                                                                  },
                                                              .runPollThread = false},
                                              registry);
        ASSERT_TRUE(host->FormCreate());
    }

    // The till dies and starts again: memory is lost, the files and tables stay.
    void restartTill()
    {
        // The posting fixture restarts first, so the new host is built on the state that restart
        // leaves.
        restart();
        startTill();
    }

    void poll() { host->PollPump(roadPump).result(); }
    // Counts the sales on the stack by the rows of the Display table, so a sale posted twice would
    // give 2.
    int stacked() const { return rowCount("DispData", "Display"); }

    qem::testing::pty::PtyPort device{comm::tPort::COM2};
    qem::testing::simulators::tokheim::LoopSimulator loop{Loop::A};
    // Taken from loop, which must be declared above it, since members are initialised in the order
    // of their declaration.
    SimulatedPump& pump = loop.addPump({.number = roadPump, .type = 156});
    qem::testing::simulators::common::ServingClock serving{device, loop, loop.serveThreshold()};
    forecourt::pacing::ClockPacer drivePacer{serving};
    core::settings::TillSettings settings;
    qem::till::forecourt::driverkit::testing::RecordingScreen screen;
    qem::testing::prompts::ScriptedPrompter prompter;
    forecourt::driverkit::DriverLinks links;
    CurrentPosting current{posting};
    std::unique_ptr<forecourt::host::TfrmMainProt> host;
};

TEST_F(TokheimRoad, ALiftedNozzleEndsAsOneSaleOnThePumpsStack)
{
    // Two polls with the nozzle down let the start-up work finish before the call; the price check
    // below confirms that the pump still holds 22.49.
    poll();
    poll();
    ASSERT_EQ(pump.price(), text::Currency::fromDouble(22.49));
    pump.liftNozzle();
    poll();
    ASSERT_TRUE(pump.authorised());
    pump.deliver(20.0);
    poll();
    pump.hangUp();
    // IdleToDisp stays set until the delivery has been collected. The limit of five polls turns a
    // collection that never finishes into a failed check instead of an endless loop.
    for (int polls = 0; polls < 5 && domain::pumpfile::PumpFile(roadPump).read(k::IdleToDisp); ++polls)
        poll();

    EXPECT_FALSE(domain::pumpfile::PumpFile(roadPump).read(k::IdleToDisp));
    EXPECT_EQ(stacked(), 1);
    EXPECT_EQ(rowCount("TempData", "PumpSale"), 1);
    // 20.0 litres at 22.49 make 449.80, and the money total moves from 400000.00 to 400449.80. The
    // pump file must hold that new total, or the next lifted nozzle would be compared with an old
    // one.
    EXPECT_EQ(moneyOf("DispData", "Display", field::Display::Pump, db::Value::integer(roadPump),
                      field::Display::TotalCurr),
              text::Currency::fromDouble(449.80));
    EXPECT_EQ(domain::pumpfile::PumpFile(roadPump).read(forecourt::driverkit::callTotal(1)),
              text::Currency::fromDouble(400449.80))
        << "the next call compares with this sale";
}

TEST_F(TokheimRoad, ATillRestartedAfterEveryPollOfTheCollectionPostsTheSaleOnce)
{
    poll();
    poll();
    pump.liftNozzle();
    poll();
    ASSERT_TRUE(pump.authorised());
    pump.deliver(20.0);
    poll();
    pump.hangUp();
    // Each restart drops what the till held in memory, so the collection can go on only from what
    // the files and tables recorded. Twelve polls are allowed here, against five in the
    // undisturbed test.
    for (int polls = 0; polls < 12 && domain::pumpfile::PumpFile(roadPump).read(k::IdleToDisp); ++polls) {
        poll();
        restartTill();
    }
    EXPECT_FALSE(domain::pumpfile::PumpFile(roadPump).read(k::IdleToDisp));
    // One row in each table shows that no step was posted again after a restart and that the sale
    // was not lost either.
    EXPECT_EQ(stacked(), 1);
    EXPECT_EQ(rowCount("TempData", "PumpSale"), 1);
}

}  // namespace
}  // namespace qem::till::drivers::tokheim
