#include "till/forecourt/driverkit/drivervoice.h"

namespace qem::till::forecourt::driverkit {

DriverVoice::DriverVoice(DriverContext& context) : context_(context), saleLog_(context.clock) {}

void DriverVoice::errorLog(const std::string& line) noexcept
{
    try {
        if (context_.writeErrorLog)
            context_.writeErrorLog(line);
    } catch (...) {
        // A log that cannot be written must not stop the forecourt.
    }
}

void DriverVoice::errorLogOnce(const std::string& key, const std::string& line) noexcept
{
    try {
        if (!told_.insert(key).second)
            return;
    } catch (...) {
        return;
    }
    errorLog(line);
}

void DriverVoice::saleLog(int pump, const std::string& comment, double amount, double litres, double price) noexcept
{
    saleLog_.WriteSaleLog(pump, comment, amount, litres, price);
}

void DriverVoice::pumpHoseLog(int pump, int hose, const std::string& text) noexcept
{
    saleLog_.WritePumpHoseLog(pump, hose, text);
}

void DriverVoice::saleLogText(const std::string& text) noexcept
{
    saleLog_.WriteSaleLogText(text);
}

void DriverVoice::pumpMessage(int pump, const std::string& text) noexcept
{
    try {
        context_.screen.LogPumpMessage(pump, text);
    } catch (...) {
        // The message list is a technician's aid only.
    }
}

void DriverVoice::debugLine(const std::string& line) noexcept
{
    try {
        context_.screen.AddDebugLine(line);
    } catch (...) {
        // As above.
    }
}

void DriverVoice::show(int pump, DispenserState state, const std::string& text) noexcept
{
    try {
        context_.screen.ShowPumpStatus(state, text, pump);
    } catch (...) {
        // The next poll shows the pump again.
    }
}

void DriverVoice::notice(int pump, const std::string& text) noexcept
{
    try {
        if (context_.links.ShowPumpNotice)
            context_.links.ShowPumpNotice(pump, text);
    } catch (...) {
        // As above.
    }
}

void DriverVoice::lineBacklog(int waiting) noexcept
{
    try {
        context_.screen.ShowLineBacklog(waiting);
    } catch (...) {
        // The label is a technician's aid only.
    }
}

void DriverVoice::sound(int event) noexcept
{
    try {
        context_.screen.SignalSoundEvent(event);
    } catch (...) {
        // A sound that cannot play must not stop the poll.
    }
}

}  // namespace qem::till::forecourt::driverkit
