/*
 * Builds a station holding the fixture shift and starts a till over it on demand. The constructor
 * writes the station and registers the reading driver; startTill then reads the settings before it
 * makes the host that uses them. A test can therefore change the station's files up to the first
 * call of services, which starts the till if needed.
 */
#include "till/shift/close/tests/closefixture.h"

#include "platform/text/lines.h"
#include "till/core/tillsettingsfile.h"

#include <algorithm>

namespace qem::till::shift::close::testing {
namespace {
// "2024/01/01  03:00:01 PM  ": the stamp in front of every Error.Log line.
constexpr std::size_t TimeStampWidth = 25;
}  // namespace

ShiftCloseFixture::ShiftCloseFixture()
{
    buildShiftStation(station.root());
    // The pointer stays null until the registry makes a driver.
    registerReadingDriver(registry, [this](ReadingDriver& made) { driver = &made; });
}

void ShiftCloseFixture::startTill()
{
    settings::QemPosIniFile file = core::tillSettingsFile();
    loadTillSettings(file, settings);
    host = std::make_unique<forecourt::host::TfrmMainProt>(
        forecourt::host::HostEnvironment{
            settings, pumps, sales, forecourtScreen, prompter, clock, *pollPacer, driverLinks, {}, false},
        registry);
    host->LoadPumpTable();
}

ShiftCloseServices& ShiftCloseFixture::services()
{
    if (!host)
        startTill();
    // Rebuilt on every call, which ends the object an earlier call returned.
    services_.emplace(ShiftCloseServices{settings, host.get(), attendants, errorLog, saleLog, clock, prompter, links,
                                         checkpoint});
    return *services_;
}

std::vector<std::string> ShiftCloseFixture::errorMessages() const
{
    std::vector<std::string> messages;
    const std::string log = station.readFile("C:\\QemPos\\Error.Log");
    // Clamped because substr throws when a line is shorter than the stamp.
    for (const auto line : text::splitLines(log))
        messages.emplace_back(line.substr(std::min(line.size(), TimeStampWidth)));
    return messages;
}

}  // namespace qem::till::shift::close::testing
