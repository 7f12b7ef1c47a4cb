#include "testing/simulators/gilbarco/traffic/simsetup.h"

#include "common/comm/portmap.h"
#include "common/comm/portsetting.h"
#include "platform/ini/inifile.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/host/protoini.h"
#include "till/forecourt/pumpfile.h"

#include <charconv>
#include <exception>

namespace qem::testing::gilbarco {

namespace {

constexpr int kSimInterface = 1;
constexpr int kPumpsOnOneLoop = 16;

// A whole decimal number of at least `least`; nothing for any other text.
std::optional<std::uint64_t> wholeNumber(const std::string& text, std::uint64_t least)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least) return std::nullopt;
    return value;
}

}  // namespace

SimOptions parseSimOptions(const std::vector<std::string>& arguments)
{
    SimOptions options;
    for (std::size_t at = 0; at < arguments.size(); at += 2) {
        const std::string& name = arguments[at];
        if (name != "--every" && name != "--seed") throw SimSetupError("unknown option " + name);
        if (at + 1 == arguments.size()) throw SimSetupError(name + " needs a value");
        const std::string& value = arguments[at + 1];
        if (name == "--every") {
            const auto secondsApart = wholeNumber(value, 1);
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

SimLoop readSimLoop()
{
    const InterfaceSection section = readInterfaceSection(kSimInterface);
    if (section.PumpType != "Gilbarco")
        throw SimSetupError("interface 1 of Proto.Ini is not a Gilbarco loop (PumpType \"" + section.PumpType + "\")");
    const auto port = portFromSetting(section.Port);
    if (!port) throw SimSetupError("interface 1 of Proto.Ini names no port COM 1 to COM 8 (\"" + section.Port + "\")");

    const int pumpCount = tillSettingsFile().read(qempos::Main::PumpNumber);
    if (pumpCount < 1) throw SimSetupError("C:\\QemPos\\QemPos.Ini [Main] PumpNumber names no pump");
    SimLoop loop{*port, {}};
    for (int number = 1; number <= std::min(pumpCount, kPumpsOnOneLoop); ++number)
        loop.pumps.push_back({number, PumpFile(number).read(pumpkeys::GilbarcoNew)});
    return loop;
}

void addPumps(LoopSimulator& loop, const SimLoop& settings)
{
    for (const SimPump& pump : settings.pumps) loop.addPump(pump.number, pump.newFormat);
}

MappedPtyPort::MappedPtyPort(tPort port) : port_(port)
{
    try {
        pty_.emplace(port);
    } catch (const std::exception& failure) {
        throw SimSetupError("cannot map " + portMapKey(port) + " to a pty: " + failure.what());
    }
}

MappedPtyPort::~MappedPtyPort()
{
    try {
        IniFile map(PortMapFile);
        // A port that someone pointed elsewhere meanwhile is theirs now.
        if (map.readString(PortMapSection, portMapKey(port_)) == pty_->slavePath().string())
            map.deleteKey(PortMapSection, portMapKey(port_));
    } catch (const std::exception&) {
        // Nothing more to do at exit; the next simulator maps the port afresh.
    }
}

}  // namespace qem::testing::gilbarco
