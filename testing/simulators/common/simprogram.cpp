/*
 * Turns the command line into options, has the maker's part prepare a station, and serves it in
 * one thread until a signal sets the stop flag. Each turn of the serving loop answers the main
 * line and the side lines and then lets the customer traffic act. The ports stay mapped for as
 * long as the serving function runs, and setup errors are told from other failures by their type,
 * which decides the exit code.
 */
#include "testing/simulators/common/simprogram.h"

#include "common/comm/portmap.h"
#include "testing/simulators/common/ptyloopserver.h"

#include <algorithm>
#include <charconv>
#include <csignal>
#include <exception>
#include <iostream>
#include <random>

namespace qem::testing::simulators::common {

namespace {

// The handler does no more than set this flag, since little else is allowed in a signal handler;
// volatile makes the serving loop read it afresh each turn.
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

// A whole decimal number of at least `least`; nothing for any other text.
std::optional<std::uint64_t> wholeNumber(const std::string& text, std::uint64_t least)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so "12x" yields 12 but is refused
    // because the end was not reached. Empty text, a minus sign and a number beyond 64 bits are
    // refused as well.
    if (error != std::errc() || end != text.data() + text.size() || value < least) return std::nullopt;
    return value;
}

void serve(SimulatedStation& station, const SimOptions& options)
{
    // Declared before the servers, which keep a reference to its line, so it is destroyed after
    // them; its destructor takes the map entry away when serving ends or throws.
    MappedPtyPort port(station.port);
    installStopHandlers();
    TrafficSettings pace = demoTraffic();
    pace.every = options.every;
    ForecourtTraffic traffic(*station.pumps, station.numbers, pace, options.seed.value_or(std::random_device{}()),
                             [](const TrafficEvent& event) { std::cout << trafficLine(event) << std::endl; });
    // The till reads on its own, in its own process.
    std::vector<PtyLoopServer> servers{PtyLoopServer(port.line(), *station.loop, HostReads::Concurrently)};
    // Held by pointer because a mapped port cannot be copied and the servers refer to its pty,
    // which must stay put while this vector grows.
    std::vector<std::unique_ptr<MappedPtyPort>> sidePorts;
    for (const SideLine& side : station.sideLines) {
        sidePorts.push_back(std::make_unique<MappedPtyPort>(side.port));
        servers.emplace_back(sidePorts.back()->line(), *side.device, HostReads::Concurrently);
        std::cout << side.description << " on " << portMapKey(side.port).name << " ("
                  << sidePorts.back()->line().slavePath().string() << ")" << std::endl;
    }

    std::cout << station.description << " on " << portMapKey(station.port).name << " (" << port.line().slavePath().string()
              << "); a customer about every "
              << std::chrono::duration_cast<std::chrono::seconds>(options.every).count() << " s, and none for a "
              << "while every " << std::chrono::duration_cast<std::chrono::minutes>(pace.quietSpells->every).count()
              << " minutes, until no pump has had a customer for "
              << std::chrono::duration_cast<std::chrono::minutes>(pace.quietSpells->rest).count() << " minutes"
              << std::endl;
    // The lines share about 5 ms a turn, so that a quiet one does not hold up the rest: one server
    // waits up to 5 ms, two wait up to 2 ms each, as the division drops the remainder.
    const auto wait = std::chrono::milliseconds(5) / static_cast<int>(servers.size());
    while (!stopRequested) {
        for (PtyLoopServer& server : servers)
            server.serve(wait);
        // Runs between servings on the same thread, so customers do not change a pump while its
        // loop is answering.
        traffic.tick(std::chrono::steady_clock::now());
    }
    std::cout << "Pumps stopped" << std::endl;
}

}  // namespace

SimOptions parseSimOptions(const std::vector<std::string>& arguments)
{
    SimOptions options;
    // Looked for before anything is checked, so help is given even beside an unknown option.
    if (std::ranges::any_of(arguments, [](const std::string& a) { return a == "--help" || a == "-h"; })) {
        options.help = true;
        return options;
    }
    // Arguments are taken in pairs of name and value; when an option is repeated, the last value
    // counts.
    for (std::size_t at = 0; at < arguments.size(); at += 2) {
        const std::string& name = arguments[at];
        if (name != "--every" && name != "--seed") throw SimSetupError("unknown option " + name);
        if (at + 1 == arguments.size()) throw SimSetupError(name + " needs a value");
        const std::string& value = arguments[at + 1];
        if (name == "--every") {
            const auto secondsApart = wholeNumber(value, 1);
            // Checked while still a plain number, before the conversion to milliseconds could
            // overflow.
            if (!secondsApart || *secondsApart > 24 * 3600)
                throw SimSetupError("--every takes whole seconds from 1 to 86400, not \"" + value + "\"");
            options.every = std::chrono::seconds(*secondsApart);
        } else {
            options.seed = wholeNumber(value, 0);
            if (!options.seed) throw SimSetupError("--seed takes a whole number, not \"" + value + "\"");
        }
    }
    return options;
}

std::string simUsage(const std::string& program)
{
    return "usage: " + program +
           " [--every SECONDS] [--seed N]\n"
           "Plays the pumps of the station that QEM_DRIVE_C names, on the port its till opens, with customers\n"
           "coming and going, until interrupted. Every few minutes the customers stop coming until the\n"
           "forecourt has stood empty for a while, so that the till can close its shift.\n"
           "  --every SECONDS  a customer about every SECONDS (" +
           std::to_string(std::chrono::duration_cast<std::chrono::seconds>(TrafficSettings{}.every).count()) +
           " when not given)\n"
           "  --seed N         the customers' random seed (a fresh one each run when not given)\n"
           "  -h, --help       prints this and does nothing else\n";
}

MappedPtyPort::MappedPtyPort(comm::tPort port) : port_(port)
{
    try {
        // Built in the body so that a failure can be rethrown as a setup error naming the port,
        // which ends the program with code 2 instead of 1.
        pty_.emplace(port);
    } catch (const std::exception& failure) {
        throw SimSetupError("cannot map " + std::string(portMapKey(port).name) + " to a pty: " + failure.what());
    }
}

MappedPtyPort::~MappedPtyPort()
{
    // An exception leaving a destructor would end the program, so failures of the map file stop
    // here.
    try {
        settings::SerialPortsIniFile map;
        // A port that someone pointed elsewhere meanwhile is theirs now.
        if (map.read(portMapKey(port_)) == pty_->slavePath().string())
            map.remove(portMapKey(port_));
    } catch (const std::exception&) {
        // Nothing more to do at exit; the next simulator maps the port afresh.
    }
}

int runSimulator(const std::string& program, const std::vector<std::string>& arguments,
                 const std::function<SimulatedStation()>& prepare)
{
    SimOptions options;
    // Parsed in a block of its own, so that the usage text follows a wrong option but not a
    // setting that prepare rejects.
    try {
        options = parseSimOptions(arguments);
    } catch (const SimSetupError& failure) {
        std::cerr << program << ": " << failure.what() << '\n' << simUsage(program);
        return 2;
    }
    if (options.help) {
        std::cout << simUsage(program);
        return 0;
    }
    try {
        SimulatedStation station = prepare();
        serve(station, options);
        // Must stand before the general handler, which would also catch this derived type and
        // return 1.
        return 0;
    } catch (const SimSetupError& failure) {
        std::cerr << program << ": " << failure.what() << '\n';
        return 2;
    } catch (const std::exception& failure) {
        std::cerr << program << ": " << failure.what() << '\n';
        return 1;
    }
}

}  // namespace qem::testing::simulators::common
