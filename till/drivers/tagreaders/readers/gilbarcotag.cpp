/*
 * Reads a tag by sending the pole one address byte and decoding what has arrived after a set wait.
 * ReadTag takes the line's turn, loads the settings, clears old input, then sends, waits and
 * reads; the base class turns the outcome into a tag or a logged refusal. The port has to be
 * opened beforehand through Connect, as a read on a closed port gives an empty tag.
 */
#include "till/drivers/tagreaders/readers/gilbarcotag.h"

#include "domain/tagframes/poleframes.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/tagnumber.h"

#include <charconv>
#include <exception>

namespace qem::till::drivers::tagreaders {

namespace pole = domain::tagframes::pole;

constexpr std::chrono::milliseconds poleDefaultWait{110};

// Outside the anonymous namespace: the read's coroutine frame holds one.
struct PoleSettings {
    bool showTag = false;
    pole::CheckRule checkRule = pole::CheckRule::WhenSent;
    std::chrono::milliseconds wait = poleDefaultWait;
};

namespace {

// GilSleep is kept as typed in the technical menu: a text that is no number waits as unset.
std::chrono::milliseconds poleWait(const std::string& text)
{
    // The whole text has to be one number: "250" waits 250 ms, while "250ms", " 250", an empty
    // text or a number too large for int gives 110 ms.
    int milliseconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), milliseconds);
    return error == std::errc() && end == text.data() + text.size() ? std::chrono::milliseconds(milliseconds)
                                                                      : poleDefaultWait;
}

PoleSettings readPoleSettings()
{
    const settings::QemPosIniFile file = core::tillSettingsFile();
    // The values fill PoleSettings by position, so their order must follow the order of its
    // fields.
    return {file.read(settings::qempos::Debug::ShowGTag),
            file.read(settings::qempos::Debug::CRC) ? pole::CheckRule::Required : pole::CheckRule::WhenSent,
            poleWait(file.read(settings::qempos::Debug::GilSleep))};
}

}  // namespace

TfrmGilbarcoTag::TfrmGilbarcoTag(forecourt::driverkit::DriverContext& context)
    : TagReaderDevice(context, forecourt::driverkit::LineShape{.baud = comm::TBaud::b4800}, "Gilbarco tag pole")
{
}

void TfrmGilbarcoTag::ClosePort()
{
    try {
        line_.close();
    } catch (const std::exception&) {
        // The port is given back to the loop either way.
    }
}

forecourt::pacing::Task<std::string> TfrmGilbarcoTag::ReadTag(int pump)
{
    // Held until the coroutine ends, so the turn also covers the pause between request and reply.
    const auto turn = co_await line_.turn();
    const PoleSettings settings = readPoleSettings();
    // Bytes left from earlier traffic would otherwise be read as the start of this reply.
    line_.drain();
    std::string tag;
    if (line_.isOpen()) {
        const forecourt::PumpState& state = context_.pumps[pump];
        const auto address = pole::addressByte(state.PumpTagHead, state.PumpTagAddress);
        // Worked out before anything is sent: an address that makes no byte is refused and the
        // line stays quiet. This way out also skips the debug line.
        if (!address) {
            refuse(pump, address.reason());
            co_return tag;
        }
        line_.send(*address);
        co_await line_.pause(settings.wait);
        const Bytes reply = line_.read(pole::ReplyBytes);
        // Silence is the pole's answer that no tag is presented.
        tag = reply.empty() ? noTag(pump) : taken(pump, pole::decodeReply(reply, settings.checkRule));
    }
    // Written for an empty tag too, so silence, a refused reply and a closed port each leave a
    // debug line.
    if (settings.showTag)
        voice_.debugLine(std::to_string(pump) + "  " + forecourt::maskedTag(tag));
    co_return tag;
}

void registerGilbarcoTagReader(forecourt::driverkit::TagReaderRegistry& registry)
{
    registerReader<TfrmGilbarcoTag>(registry, forecourt::driverkit::TagReaderKind::GilbarcoTag);
}

}  // namespace qem::till::drivers::tagreaders
