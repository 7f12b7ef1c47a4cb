// The loop's port, and the small services every exchange uses.

#include "till/drivers/gilbarco/driver/gilprot.h"

#include "till/drivers/gilbarco/looptiming.h"
#include "till/forecourt/pumpfile.h"

#include <exception>
#include <stdexcept>

namespace qem::gilbarco {

GilProtLoop::GilProtLoop(DriverContext& context, GilbarcoLinks links)
    : context_(context), links_(std::move(links)), line_(context.clock), saleLog_(context.clock)
{
}

void GilProtLoop::Connect(int port)
{
    if (line_.isOpen())
        return;
    // A port that does not open stays closed: every exchange is skipped and the tile shows "Error".
    if (!line_.open(port))
        writeErrorLog("Code - 201 - Comms Problem");
}

void GilProtLoop::closeLine()
{
    if (!line_.isOpen())
        return;
    try {
        line_.close();
    } catch (const std::exception&) {
        writeErrorLog("Code - 202 - Comms Problem");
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

void GilProtLoop::RaiseSound(int event)
{
    try {
        context_.screen.SignalSoundEvent(event);
    } catch (...) {
        // A sound that cannot play must not stop the poll.
    }
}

void GilProtLoop::writeErrorLog(const std::string& line)
{
    if (context_.writeErrorLog)
        context_.writeErrorLog(line);
}

bool GilProtLoop::newFormat(int pump) const
{
    return PumpFile(pump).read(pumpkeys::GilbarcoNew);
}

std::optional<Currency> GilProtLoop::GetPrice(int level, int pump, int hose) const
{
    try {
        const auto& config = context_.config;
        return config.GradePrice[level][config.TankGrade[config.HoseTank[pump][hose]]];
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

void GilProtLoop::refuse(int pump, const std::string& what, Reject reason)
{
    const std::string line = "Pump " + std::to_string(pump) + " " + what + ": " + std::string(describe(reason));
    context_.screen.LogPumpMessage(pump, line);
    // A pump that is slow or away is counted by its status; corrupted or unsendable values are kept.
    if (reason != Reject::NoAnswer && reason != Reject::ShortAnswer)
        writeErrorLog(line);
}

}  // namespace qem::gilbarco
