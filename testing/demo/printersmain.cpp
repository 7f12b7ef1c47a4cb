// qem-demo-printers STATION: a print scheduler of the demo station's own, run as the user, with the
// queue that the demo till's printers name; its jobs land as files in STATION/Printed. Prints the
// scheduler's socket (for CUPS_SERVER) as its one line of output and serves until SIGINT or SIGTERM.

#include "common/printer/tests/privatecupsd.h"
#include "testing/demo/demoprinters.h"

#include <csignal>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>

namespace {

constexpr std::string_view usage =
    "usage: qem-demo-printers STATION\n"
    "Serves the demo station's print queue until interrupted; its jobs land in STATION/Printed.\n"
    "Prints the scheduler's socket, which the till takes in CUPS_SERVER.\n";

// Blocks the stop signals now, so that none is lost before the wait.
sigset_t stopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv)
{
    namespace demo = qem::testing::demo;
    using qem::printer::testing::PrivateCupsd;
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << usage;
        return 0;
    }
    if (argc != 2 || std::string_view(argv[1]).starts_with("-")) {
        std::cerr << usage;
        return 2;
    }
    const auto cupsd = PrivateCupsd::findCupsd();
    if (!cupsd) {
        std::cerr << "qem-demo-printers: cupsd is not installed (Debian package cups-daemon)\n";
        return 1;
    }
    const sigset_t signals = stopSignals();
    try {
        const std::filesystem::path printed = demo::demoPrintedFolder(std::filesystem::absolute(argv[1]));
        std::filesystem::create_directories(printed);
        PrivateCupsd scheduler(*cupsd, printed);
        scheduler.addCaptureQueue(demo::kDemoPrinter);
        scheduler.setDefaultQueue(demo::kDemoPrinter);
        std::cout << scheduler.server().host << std::endl;
        int signal = 0;
        sigwait(&signals, &signal);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "qem-demo-printers: " << failure.what() << '\n';
        return 1;
    }
}
