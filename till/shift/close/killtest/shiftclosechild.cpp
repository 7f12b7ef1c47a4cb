// A till that closes its shift on the station QEM_DRIVE_C names, as the test's child:
//
//   qem_shift_close_child restart          finishes what a close left, as every start does; exits
//                                          with 3 when it told of a close that never committed
//   qem_shift_close_child close <k>        the same, then closes the shift; dies at its k-th step
//                                          (SIGKILL from itself; 0: never)
//
// Each step of the close writes one byte to file descriptor 3. The clock stands still, so every
// close of the fixture shift writes the same report.

#include "platform/clock/manualclock.h"
#include "platform/log/errorlog.h"
#include "platform/log/salelog.h"
#include "testing/process/killablechild.h"
#include "till/core/settings/attendfile.h"
#include "till/core/tillsettingsfile.h"
#include "till/shift/close/closefinish.h"
#include "till/shift/close/shiftclose.h"
#include "till/shift/close/tests/shiftstation.h"

#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

using namespace qem;
namespace shift = qem::till::shift::close;

// Takes the place of an operator: the text of a box goes to standard error and the answer returns
// at once, since a child that waited for somebody at a box would hold up the test.
class ErrorStreamPrompter final : public ui::Prompter {
public:
    ui::Answer show(const ui::Message& message) override
    {
        std::cerr << "box: " << message.text << '\n';
        // Yes/no questions are declined, so a close that asks leave to do something does not get
        // it here; boxes with other buttons are just acknowledged.
        return message.buttons == ui::Buttons::YesNo ? ui::Answer::No : ui::Answer::Ok;
    }
    std::optional<std::string> input(const ui::InputRequest&) override { return std::nullopt; }
};

// The host is built with a screen, and the child has none to draw on, so the calls do nothing.
class QuietScreen final : public qem::till::forecourt::driverkit::ForecourtScreen {
public:
    void ShowPumpStatus(qem::till::forecourt::DispenserState, const std::string&, int) override {}
    void LogPumpMessage(int, const std::string&) override {}
    void AddDebugLine(const std::string&) override {}
    void ShowStatusCaption() override {}
    void resetPollProgress() override {}
    void stepPollProgress() override {}
    void SignalSoundEvent(int) override {}
    void ShutDownPos() override {}
};

// Reports no sale to read at a pump. The two coroutines return without awaiting anything, so they
// cannot be held up by the clock that stands still.
class NoSales final : public qem::till::forecourt::driverkit::SaleHandOver {
public:
    bool ReadPumpSale(int) override { return false; }
    qem::till::forecourt::pacing::Task<> CommitSale(int) override { co_return; }
    qem::till::forecourt::pacing::Task<bool> VerifySaleByTotes(int) override { co_return false; }
    void ResetPumpAfterSale(int, const std::string&) override {}
};

// Must stay equal to the constant of the same name in the kill test, which compares the restart's
// exit code with it, and distinct from the 0, 1, 2 and 64 this program also returns.
constexpr int ToldOfUnfinishedClose = 3;

// A negative dieAt means restart: the function returns after finishing what was pending. Zero or
// more goes on to the close; the result is the exit code, 2 when the close ended other than
// Closed.
int closeShift(int dieAt)
{
    qem::clock::ManualClock clock(qem::clock::makeLocalDateTime({2024, 1, 1, 15, 0, 0, 0}));
    int reached = 0;
    // One counter serves both the finishing of a pending close and the close itself, as both get
    // this checkpoint. With dieAt 3 the third call first reports its byte and then kills, so the
    // parent counts three steps. The count is at least 1 when compared, so 0 and -1 do not match.
    const shift::CloseCheckpoint checkpoint = [&](std::string_view) {
        qem::testing::process::reportProgress();
        if (++reached == dieAt)
            ::kill(::getpid(), SIGKILL);
    };
    qem::log::ErrorLog startLog(clock);
    ErrorStreamPrompter startPrompter;
    const bool told = shift::reportUnfinishedClose(startPrompter, [&startLog](const std::string& message) {
                          startLog.WriteErrorLog(message);
                      }).has_value();
    // Comes before the settings are loaded and the host is built, so both start from the station
    // as the finished close left it.
    shift::finishPendingShiftClose(checkpoint);
    if (dieAt < 0)
        return told ? ToldOfUnfinishedClose : 0;

    qem::till::core::settings::TillSettings settings;
    qem::settings::QemPosIniFile file = qem::till::core::tillSettingsFile();
    loadTillSettings(file, settings);
    qem::till::forecourt::PumpStates pumps{};
    NoSales sales;
    QuietScreen screen;
    ErrorStreamPrompter prompter;
    qem::till::forecourt::driverkit::DriverRegistry registry;
    shift::testing::registerReadingDriver(registry);
    qem::till::forecourt::pacing::ClockPacer pacer(clock);
    qem::till::forecourt::driverkit::DriverLinks links;
    qem::till::forecourt::host::TfrmMainProt host(
        qem::till::forecourt::host::HostEnvironment{
            settings, pumps, sales, screen, prompter, clock, pacer, links, {}, false},
        registry);
    host.LoadPumpTable();

    qem::log::ErrorLog errorLog(clock);
    qem::log::SaleLog saleLog(clock);
    qem::till::core::settings::AttendantFile attendants(settings, errorLog);
    shift::NoCloseScreen closeScreen;
    shift::ShiftCloseServices services{settings, &host, attendants, errorLog, saleLog, clock, prompter, {}, checkpoint};
    return shift::testing::closeAtOnce(services, closeScreen) == shift::CloseOutcome::Closed ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool restart = args.size() == 1 && args[0] == "restart";
    const bool close = args.size() == 2 && args[0] == "close";
    if (!restart && !close) {
        std::cerr << "usage: qem_shift_close_child restart | close <die at step, 0 for never>\n";
        return 64;
    }
    try {
        // std::stoi throws on text that does not start with a number; the handler below turns that
        // into exit code 1.
        return closeShift(restart ? -1 : std::stoi(args[1]));
    } catch (const std::exception& failure) {
        std::cerr << "qem_shift_close_child: " << failure.what() << '\n';
        return 1;
    }
}
