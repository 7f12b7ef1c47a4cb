// qem-gilbarco-sim [--every SECONDS] [--seed N]: plays the Gilbarco pumps of the station that
// QEM_DRIVE_C names, on the port its till opens, with customers coming and going, until
// SIGINT or SIGTERM.

#include "testing/simulators/gilbarco/ptyloopserver.h"
#include "testing/simulators/gilbarco/traffic/forecourttraffic.h"
#include "testing/simulators/gilbarco/traffic/simsetup.h"

#include "common/comm/portmap.h"

#include <csignal>
#include <exception>
#include <iostream>
#include <random>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) { stopRequested = 1; }

void installStopHandlers()
{
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace qem::testing::gilbarco;
    try {
        const SimOptions options = parseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
        const SimLoop settings = readSimLoop();
        LoopSimulator loop;
        addPumps(loop, settings);
        MappedPtyPort port(settings.port);
        installStopHandlers();

        TrafficSettings pace;
        pace.every = options.every;
        std::vector<int> pumps;
        for (const SimPump& pump : settings.pumps) pumps.push_back(pump.number);
        ForecourtTraffic traffic(loop, pumps, pace, options.seed.value_or(std::random_device{}()),
                                 [](const TrafficEvent& event) { std::cout << trafficLine(event) << std::endl; });
        // The till reads on its own, in its own process.
        PtyLoopServer server(port.line(), loop, HostReads::Concurrently);

        std::cout << "Gilbarco pumps 1 to " << pumps.size() << " on " << qem::portMapKey(settings.port) << " ("
                  << port.line().slavePath().string() << "); a customer about every "
                  << std::chrono::duration_cast<std::chrono::seconds>(options.every).count() << " s" << std::endl;
        while (!stopRequested) {
            server.serve(std::chrono::milliseconds(5));
            traffic.tick(std::chrono::steady_clock::now());
        }
        std::cout << "Pumps stopped" << std::endl;
        return 0;
    } catch (const SimSetupError& failure) {
        std::cerr << "qem-gilbarco-sim: " << failure.what() << '\n';
        return 2;
    } catch (const std::exception& failure) {
        std::cerr << "qem-gilbarco-sim: " << failure.what() << '\n';
        return 1;
    }
}
