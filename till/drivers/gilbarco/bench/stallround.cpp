/*
 * Lays out a station of 32 pumps, starts the protocol host on it and times the work that the host
 * does on the main thread. The constructor writes the tables and settings, starts the thread that
 * plays the pumps, then creates the host; the pacer and the host both report their slices into one
 * list. A run drives the main event loop through three rounds, each started by setting pump flags
 * and ended when the drivers have cleared them. A 5 ms heartbeat timer on the same event loop
 * shows how late other timers come meanwhile.
 */
#include "till/drivers/gilbarco/bench/stallround.h"

#include "domain/pumpfile/pumpfile.h"
#include "platform/clock/clock.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "testing/simulators/common/ptyloopserver.h"
#include "till/core/tillsettingsfile.h"
#include "till/drivers/gilbarco/driver/gilregistry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

namespace qem::till::drivers::gilbarco::bench {

namespace {

using namespace std::chrono_literals;

constexpr int stallPresetEvery = 4;  // pumps 1, 5, 9, ... take a preset
constexpr auto stallRoundBound = 10min;
constexpr auto stallHeartbeat = 5ms;

// Nobody answers a box during a benchmark: the host asks one only when it cannot start.
class NoBoxes final : public ui::Prompter {
public:
    ui::Answer show(const ui::Message& message) override { throw std::runtime_error(message.text); }
    std::optional<std::string> input(const ui::InputRequest&) override { return std::nullopt; }
};

// A single static instance, so the reference handed to the host stays valid however long the host
// lives.
NoBoxes& noBoxes()
{
    static NoBoxes prompter;
    return prompter;
}

// Edits a record in place and adds none, so the table must already hold that row.
void setConfigRow(const char* table, int row, const std::vector<std::pair<db::FieldName, std::string>>& fields)
{
    db::Table rows("ConfigData", table);
    rows.open();
    rows.setRecNo(row);
    rows.edit();
    for (const auto& [name, value] : fields)
        rows.fieldByName(name).setAsString(value);
    rows.post();
    rows.close();
}

// Takes a copy, so sorting leaves the caller's list in its order. The rank is cut down to a whole
// index: with 200 values and a share of 0.99, 0.99 * 199 = 197.01 picks index 197. No values give
// zero.
std::chrono::nanoseconds percentile(std::vector<std::chrono::nanoseconds> values, double share)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[at];
}

}  // namespace

StallRound::StallRound() : pacer_([] { return db::transactionOpen(); })
{
    // The tables and ini files come first, since the host is started on them.
    layOutStation();
    for (int pump = 1; pump <= PumpCount; ++pump)
        (pump <= PumpCount / 2 ? loopA_ : loopB_).addPump(pump, true).setPrice(text::Currency::fromDouble(1.00));
    // Started only after the pumps were added: from here on this thread works on both loops.
    server_ = std::thread([this] { serveLoops(); });

    settings_.PumpCount = PumpCount;
    forecourt::driverkit::DriverRegistry registry;
    registerGilbarcoDrivers(registry);
    host_ = std::make_unique<forecourt::host::TfrmMainProt>(
        forecourt::host::HostEnvironment{.settings = settings_,
                        .pumps = pumps_,
                        .sales = sales_,
                        .screen = screen_,
                        .prompter = noBoxes(),
                        .clock = clock::systemClock(),
                        .pacer = pacer_,
                        .links = links_,
                        .writeErrorLog = [this](const std::string& line) { errorLog_.push_back(line); }},
        registry);
    // Both observers feed the same list and are set before FormCreate, so slices reported during
    // start-up count as well.
    const auto observe = [this](std::chrono::nanoseconds slice) { slices_.push_back(slice); };
    pacer_.setSliceObserver(observe);
    host_->setSliceObserver(observe);
    if (!host_->FormCreate())
        throw std::runtime_error("the host did not start");
}

StallRound::~StallRound()
{
    // The host goes first, while its loops are still served and the members it refers to still
    // exist. The thread is then stopped and joined before the ports and loops it uses are
    // destroyed.
    host_.reset();
    stopServing_ = true;
    server_.join();
}

void StallRound::layOutStation()
{
    tables::CreateConfigData();
    tables::CreatePumpConfig();
    tables::CreateGrade();
    tables::CreateTankConfig();
    tables::CreateTotalisers();
    db::Transaction transaction({db::Database::fromAlias("ConfigData")});
    for (int pump = 1; pump <= PumpCount; ++pump) {
        // Pumps 1 to 16 belong to the first interface and 17 to 32 to the second. The constructor
        // splits the simulated pumps in the same way; the two must agree, or the host would look
        // for a pump on the wrong loop.
        const bool loopA = pump <= PumpCount / 2;
        namespace f = field::PumpConf;
        setConfigRow("PumpConf", pump,
                     {{f::PumpType, loopA ? "Gilbarco" : "GilbarcoB"},
                      {f::Interface, loopA ? "1" : "2"},
                      {f::NumberHose, "1"},
                      {f::Hose1, "1"},
                      {f::Region, "1"},
                      {f::CommaLit, "1"}});
        domain::pumpfile::PumpFile(pump).apply(domain::pumpfile::PumpFileChanges()
                                            .set(domain::pumpfile::pumpkeys::GilbarcoNew, true)
                                            .set(domain::pumpfile::pumpkeys::SaleOK, true));
    }
    setConfigRow("Grade", 1, {{field::Grade::Price1, "12.34"}});
    setConfigRow("TankConf", 1, {{field::TankConf::GradeNu, "1"}});
    transaction.commit();
    station_.writeFile("Proto.Ini", "[Interface1]\nPumpType=Gilbarco\nPort=COM 1\nEnabled=1\n"
                                    "[Interface2]\nPumpType=GilbarcoB\nPort=COM 2\nEnabled=1\n");
    station_.writeFile(core::TillSettingsPath, "[Protocol]\nAutoAuth=1\n");
}

void StallRound::serveLoops()
{
    testing::simulators::common::PtyLoopServer serverA(portA_, loopA_,
                                                       testing::simulators::common::HostReads::Concurrently);
    testing::simulators::common::PtyLoopServer serverB(portB_, loopB_,
                                                       testing::simulators::common::HostReads::Concurrently);
    // Both loops take turns on this one thread, and the stop flag is read once per turn.
    while (!stopServing_) {
        serverA.serve(1ms);
        serverB.serve(1ms);
    }
}

void StallRound::serveUntil(const std::function<bool()>& done, const char* round)
{
    QEventLoop loop;
    QElapsedTimer bound;
    bound.start();
    bool late = false;
    QTimer look;
    // The condition is looked at every 20 ms from a timer on the main thread, so a round can end
    // that much after its condition came true. Lateness is tested first: a look past the bound
    // fails the round without asking the condition again.
    look.callOnTimeout([&] {
        late = bound.elapsed() > std::chrono::duration_cast<std::chrono::milliseconds>(stallRoundBound).count();
        if (late || done())
            loop.quit();
    });
    look.start(20);
    loop.exec();
    if (late)
        throw std::runtime_error(std::string(round) + " did not end");
}

StallFigures StallRound::run()
{
    StallFigures figures;
    QElapsedTimer wall;
    wall.start();
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    QElapsedTimer sinceBeat;
    heartbeat.callOnTimeout([&] {
        // A beat 12 ms after the previous one is 7 ms late. An early beat gives a negative value,
        // which the maximum, starting from zero, ignores.
        const auto late = std::chrono::nanoseconds(sinceBeat.nsecsElapsed()) - stallHeartbeat;
        figures.heartbeatLateMost = std::max(figures.heartbeatLateMost, late);
        sinceBeat.restart();
    });
    sinceBeat.start();
    heartbeat.start(stallHeartbeat);

    // SendPrice clears a pump's flag only once the whole block has gone out, so no flag left means
    // that the downloads are through.
    const auto pricesSent = [this] {
        return std::ranges::none_of(pumps_, [](const forecourt::PumpState& pump) { return pump.PumpPriceChange; });
    };
    host_->polling().setPollingEnabled(true);
    // The first cycle sends every pump its price.
    serveUntil([&] { return !host_->FirstPollCycle() && pricesSent(); }, "the price round");

    // Eight pumps, four on each loop. Element 4 is the money amount that SendPreset reads, and
    // 20.00 travels as the digits 02000.
    for (int pump = 1; pump <= PumpCount; pump += stallPresetEvery) {
        pumps_[pump].PumpPreset[4] = 20.00;
        pumps_[pump].PumpPresetPending = true;
    }
    // SendPreset clears the flag after the block is sent and before it authorises the pump, so
    // this round does not wait for the deliveries to end.
    serveUntil(
        [this] {
            return std::ranges::none_of(pumps_, [](const forecourt::PumpState& p) { return p.PumpPresetPending; });
        },
        "the preset round");

    // New prices for the pumps at rest: an authorised pump takes its price after its delivery.
    for (int pump = 1; pump <= PumpCount; ++pump)
        pumps_[pump].PumpPriceChange = (pump - 1) % stallPresetEvery != 0;
    serveUntil(pricesSent, "the second price round");
    // Polling is switched off before the wait; otherwise a new poll could follow the one being
    // waited for.
    host_->polling().setPollingEnabled(false);
    serveUntil([this] { return !host_->pollInProgress(); }, "the last poll");

    figures.slices = slices_.size();
    // Without slices there is no largest element to read, so the figure stays zero.
    figures.longest = slices_.empty() ? std::chrono::nanoseconds{} : *std::ranges::max_element(slices_);
    figures.percentile99 = percentile(slices_, 0.99);
    figures.wall = std::chrono::milliseconds(wall.elapsed());
    return figures;
}

}  // namespace qem::till::drivers::gilbarco::bench
