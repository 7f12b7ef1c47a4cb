// The loop's port, the family's settings, and the small services every exchange uses.

#include "till/drivers/gilbarco/driver/gilprot.h"

#include "domain/pumpfile/pumpfile.h"
#include "domain/pumpfile/pumpvalues.h"
#include "till/core/tillsettingsfile.h"
#include "till/drivers/gilbarco/looptiming.h"

#include <exception>

namespace qem::till::drivers::gilbarco {

namespace {

constexpr int gilDispenserCode = 200;

forecourt::driverkit::PollShape gilPollShape()
{
    return forecourt::driverkit::PollShape{
        .errors = {.warnAt = 15, .giveUpAt = 201, .afterGiveUp = 1, .afterAnswer = 1},
        .warningText = "  Small  Error Set to Standalone or Damaged",
        .givenUpText = " Set to Standalone or Damaged",
        .dispenserCode = gilDispenserCode,
        .beforeTagRead = wait::BeforeTagRead,
        .afterCallTotals = wait::AfterCallTotals,
        .failedPollLine = "Code - 211 - Main Comms Problem",
        .failedCallLine = " Code -(100) Authorise Not Completed",
    };
}

}  // namespace

// The values are filled in by position, so their order here must follow the fields of
// GilbarcoSettings.
GilbarcoSettings readGilbarcoSettings()
{
    const settings::QemPosIniFile file = core::tillSettingsFile();
    return {file.read(settings::qempos::Debug::Sleep1), file.read(settings::qempos::Debug::Sleep2),
            file.read(settings::qempos::Debug::GilTok)};
}

// The base is built before shared_, so the section is taken from the parameter and not from the
// member.
GilProtLoop::GilProtLoop(forecourt::driverkit::DriverContext& context, GilbarcoShared& shared)
    : forecourt::driverkit::PollSkeleton(context,
                                         forecourt::driverkit::LineShape{.baud = DriverBaud, .parity = LoopParity},
                                         gilPollShape(), shared.GilbarcoSection),
      shared_(shared)
{
}

// Does nothing on an open line, even for another port number; closeLine has to come first to
// change ports.
void GilProtLoop::Connect(int port)
{
    if (line_.isOpen())
        return;
    // A port that does not open stays closed: every exchange is skipped and the tile shows "Error".
    if (!line_.open(port))
        voice_.errorLog("Code - 201 - Comms Problem");
}

void GilProtLoop::closeLine()
{
    if (!line_.isOpen())
        return;
    // A failing close is logged and goes no further, so the caller can carry on shutting down.
    try {
        line_.close();
    } catch (const std::exception&) {
        voice_.errorLog("Code - 202 - Comms Problem");
    }
}

void TfrmGilProt::ClosePort()
{
    closeLine();
}

void GilProtLoop::setLineRate(int baud)
{
    line_.setBaud(loopBaud(baud));
}

// Decides the unit of a price on the wire. The price 1.23 is sent as 0123 with the New format and
// as 1230 without it, so a setting that does not match the pump shifts the price tenfold.
bool GilProtLoop::newFormat(int pump) const
{
    return domain::pumpfile::PumpFile(pump).read(domain::pumpfile::pumpkeys::GilbarcoNew);
}

// An empty result makes SendPrice log the missing price and return with the pump's price change
// still pending.
std::optional<text::Currency> GilProtLoop::GetPrice(int level, int pump, int hose) const
{
    return hosePrice(context_.config, level, pump, hose);
}

// The pump's message is written for all reasons, the error log only for some. SendPrice and
// SendPreset pass a text ending in "not sent", and the reason follows after a colon.
void GilProtLoop::refuse(int pump, const std::string& what, Reject reason)
{
    const std::string line = "Pump " + std::to_string(pump) + " " + what + ": " + std::string(describe(reason));
    voice_.pumpMessage(pump, line);
    // A pump that is slow or away is counted by its status; corrupted or unsendable values are kept.
    if (reason != Reject::NoAnswer && reason != Reject::ShortAnswer)
        voice_.errorLog(line);
}

}  // namespace qem::till::drivers::gilbarco
