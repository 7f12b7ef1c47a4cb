/*
 * Signals an event in two steps that do not depend on each other: first its flag is written to the
 * mailbox, then its wave file is played. Both steps look the number up in one table, and an
 * unknown number ends either step quietly. Ini errors and playback exceptions stop here, so the
 * caller carries on.
 */
#include "till/devices/soundevents.h"

#include "platform/paths/paths.h"

#include <array>
#include <exception>
#include <string>
#include <utility>

namespace qem::till::devices {

std::optional<SoundEvent> soundEvent(int event)
{
    // The rows must stay in the order of the event numbers, since the number is the index plus
    // one: DoError, 3, reads row 2, chord.wav.
    static constexpr std::array<SoundEvent, 7> events{{
        {&qem::settings::mivosnd::Main::DoSale, "C:\\WINDOWS\\Media\\ding.wav"},
        {&qem::settings::mivosnd::Main::DoCall, "C:\\WINDOWS\\Media\\chimes.wav"},
        {&qem::settings::mivosnd::Main::DoError, "C:\\WINDOWS\\Media\\chord.wav"},
        {&qem::settings::mivosnd::Main::EndProgram, "C:\\WINDOWS\\Media\\tada.wav"},
        {&qem::settings::mivosnd::Main::DoDebtor, "C:\\WINDOWS\\Media\\chimes.wav"},
        {&qem::settings::mivosnd::Main::DoGoodScan, "C:\\WINDOWS\\Media\\ding.wav"},
        {&qem::settings::mivosnd::Main::DoBadScan, "C:\\WINDOWS\\Media\\Windows XP Critical Stop.wav"},
    }};
    if (event < 1 || event > static_cast<int>(events.size())) return std::nullopt;
    return events[static_cast<std::size_t>(event - 1)];
}

SoundEvents::SoundEvents(WavePlayer& player, log::ErrorLogWriter writeErrorLog)
    : player_(player), writeErrorLog_(std::move(writeErrorLog))
{
}

void SoundEvents::SignalSoundEvent(int event)
{
    const auto sound = soundEvent(event);
    if (!sound) return;
    try {
        qem::settings::MivoSndIniFile().write(*sound->flag, true);
    } catch (const ini::IniError& error) {
        // The sound program misses one flag; the sale in progress must not.
        if (writeErrorLog_) writeErrorLog_(error.what());
    }
    // Reached after a failed flag write too.
    PlaySoundEvent(event);
}

void SoundEvents::PlaySoundEvent(int event)
{
    if (!soundCardEnabled_) return;
    const auto sound = soundEvent(event);
    if (!sound) return;
    try {
        player_.play(paths::resolve(sound->waveFile));
    } catch (const std::exception&) {
        // A sound that cannot play must not stop the till.
    }
}

}  // namespace qem::till::devices
