// The till's forecourt without its windows, on the station that QEM_DRIVE_C names: the protocol
// host with the makers' drivers polls the road's pump, a PetroTec driver reads its box on its
// timer, and the posting stacks the delivery. Started again after a kill, it goes on from the pump
// file and the posting journal.
//
//   qem_fuel_till_child [petrotec]
//
// Ends with 0 once the pump's delivery is on the stack and the pump is reset (with a PetroTec box,
// a moment later, once the box has had its answer and clear). Every step of the posting writes one
// byte to file descriptor 3, so that a parent can kill it mid-posting.

#include "domain/pumpfile/pumpfile.h"
#include "platform/clock/systemclock.h"
#include "platform/log/errorlog.h"
#include "platform/log/salelog.h"
#include "platform/ui/prompter.h"
#include "testing/process/killablechild.h"
#include "till/core/settings/tillsettings.h"
#include "till/core/tillsettingsfile.h"
#include "till/drivers/agw/driver/agwregistry.h"
#include "till/drivers/gilbarco/driver/gilregistry.h"
#include "till/drivers/petrotec/driver/petroregistry.h"
#include "till/drivers/tokheim/driver/tokregistry.h"
#include "till/drivers/wayne/driver/wayneregistry.h"
#include "till/forecourt/driverkit/forecourtscreen.h"
#include "till/forecourt/driverkit/salehandover.h"
#include "till/forecourt/host/mainprot.h"
#include "till/forecourt/pacing/tests/queuedclockpacer.h"
#include "till/forecourt/posting/killtest/killableposting.h"
#include "till/forecourt/posting/killtest/stationfigures.h"
#include "till/forecourt/posting/postingscreen.h"
#include "till/forecourt/posting/saleposting.h"
#include "till/forecourt/pumpstaterestore.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <iostream>
#include <memory>
#include <string_view>

namespace {

using namespace qem;
namespace killtest = qem::till::forecourt::posting::testing;
namespace pumpkeys = qem::domain::pumpfile::pumpkeys;
using qem::testing::process::reportProgress;

constexpr int childPump = 1;
// Wall time after which a delivery that is still not stacked counts as stuck: the pumps' side is
// served in real time by the parent.
constexpr std::chrono::seconds childMostTime{30};
constexpr std::chrono::milliseconds childSettleTime{500};

std::atomic<bool> posting{false};

// The simulated pumps answer as soon as a byte reaches them, so a tenth of each pause is ample;
// inside the posting each pause is also a kill point.
class PostingMarksClock final : public qem::clock::Clock {
public:
    qem::clock::LocalDateTime now() const override { return system_.now(); }
    void sleepFor(std::chrono::milliseconds duration) override
    {
        if (posting)
            reportProgress();
        system_.sleepFor(std::max(duration / 10, std::chrono::milliseconds(1)));
    }

private:
    qem::clock::SystemClock system_;
};

// Nobody answers a box here: it is written to the error stream and taken as No.
class NoOnePrompter final : public ui::Prompter {
public:
    ui::Answer show(const ui::Message& message) override
    {
        std::cerr << "box: " << message.text << '\n';
        return ui::Answer::No;
    }
    std::optional<std::string> input(const ui::InputRequest& request) override
    {
        std::cerr << "input box: " << request.prompt << '\n';
        return std::nullopt;
    }
};

class ChildScreen final : public qem::till::forecourt::driverkit::ForecourtScreen,
                          public qem::till::forecourt::posting::PostingScreen {
public:
    void ShowPumpStatus(qem::till::forecourt::DispenserState, const std::string&, int) override {}
    void LogPumpMessage(int pump, const std::string& text) override
    {
        std::cerr << "pump " << pump << ": " << text << '\n';
    }
    void AddDebugLine(const std::string&) override {}
    void ShowStatusCaption() override {}
    void resetPollProgress() override {}
    void stepPollProgress() override {}
    void SignalSoundEvent(int) override {}
    void ShutDownPos() override { std::cerr << "poll thread failed\n"; }
    void RaiseSaleSound() override { reportProgress(); }
    void RefreshStackStates() override { reportProgress(); }
    void PrintAutoSaleLine(const std::string&, int, const std::string&, const std::string&) override {}
    void ShowPostingError(int pump, const std::string& text) override
    {
        if (!text.empty())
            std::cerr << "pump " << pump << ": " << text << '\n';
    }
};

// The posting, with a kill point before and after each of its calls.
class MarkedHandOver final : public qem::till::forecourt::driverkit::SaleHandOver {
public:
    bool ReadPumpSale(int pump) override { return marked([&] { return posting_->ReadPumpSale(pump); }); }
    qem::till::forecourt::pacing::Task<> CommitSale(int pump) override
    {
        posting = true;
        reportProgress();
        co_await posting_->CommitSale(pump);
        reportProgress();
        posting = false;
    }
    qem::till::forecourt::pacing::Task<bool> VerifySaleByTotes(int pump) override
    {
        posting = true;
        reportProgress();
        const bool decided = co_await posting_->VerifySaleByTotes(pump);
        reportProgress();
        posting = false;
        co_return decided;
    }
    void ResetPumpAfterSale(int pump, const std::string& reason) override
    {
        marked([&] {
            posting_->ResetPumpAfterSale(pump, reason);
            return true;
        });
    }

    std::unique_ptr<qem::till::forecourt::posting::SalePosting> posting_;

private:
    template <typename Call>
    bool marked(Call call)
    {
        posting = true;
        reportProgress();
        const bool result = call();
        reportProgress();
        posting = false;
        return result;
    }
};

bool stacked()
{
    const auto rows = killtest::readSaleRows("DispData", "Display");
    return std::ranges::any_of(rows, [](const killtest::SaleRow& row) { return std::get<1>(row) == childPump; }) &&
           !qem::domain::pumpfile::PumpFile(childPump).read(pumpkeys::IdleToDisp);
}

int run(bool petrotec)
{
    int argc = 1;
    char name[] = "qem_fuel_till_child";
    char* argv[] = {name, nullptr};
    // The PetroTec driver's receive timer runs on the event loop.
    QCoreApplication application(argc, argv);
    PostingMarksClock clock;
    qem::till::forecourt::pacing::testing::QueuedClockPacer pacer(clock);
    qem::till::core::settings::TillSettings settings;
    auto file = qem::till::core::tillSettingsFile();
    loadTillSettings(file, settings);
    qem::log::ErrorLog errorLog(clock);
    qem::log::SaleLog saleLog(clock);
    NoOnePrompter prompter;
    ChildScreen screen;
    qem::till::forecourt::PumpStates pumps{};
    restorePumpStates(pumps, settings.PumpCount);
    MarkedHandOver sales;

    qem::till::forecourt::driverkit::DriverRegistry registry;
    qem::till::drivers::gilbarco::registerGilbarcoDrivers(registry);
    qem::till::drivers::tokheim::registerTokheimDrivers(registry);
    qem::till::drivers::agw::registerAgwDrivers(registry);
    qem::till::drivers::wayne::registerWayneDrivers(registry);
    qem::till::drivers::petrotec::registerPetroTecDrivers(registry);
    const qem::till::forecourt::driverkit::DriverLinks links;
    qem::till::forecourt::host::TfrmMainProt host(qem::till::forecourt::host::HostEnvironment{.settings = settings,
                                      .pumps = pumps,
                                      .sales = sales,
                                      .screen = screen,
                                      .prompter = prompter,
                                      .clock = clock,
                                      .pacer = pacer,
                                      .links = links,
                                      .writeErrorLog = errorLog.writer(),
                                      .runPollThread = false},
                      registry);
    if (!host.FormCreate())
        return 4;
    sales.posting_ = std::make_unique<qem::till::forecourt::posting::SalePosting>(
        killtest::killablePosting(pumps, screen, clock, pacer, errorLog.writer(), saleLog, nullptr));

    const auto deadline = std::chrono::steady_clock::now() + childMostTime;
    while (std::chrono::steady_clock::now() < deadline) {
        auto polled = host.PollPump(childPump);
        while (!polled.done())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (stacked()) {
            // The box's answer and clear follow the posting.
            const auto settled = std::chrono::steady_clock::now() + childSettleTime;
            while (petrotec && std::chrono::steady_clock::now() < settled)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            return 0;
        }
    }
    std::cerr << "the delivery is not on the stack after " << childMostTime.count() << " s\n";

    return 3;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        return run(argc > 1 && std::string_view(argv[1]) == "petrotec");
    } catch (const std::exception& failure) {
        std::cerr << "qem_fuel_till_child: " << failure.what() << '\n';
        return 1;
    }
}
