#pragma once
// The till's sound events: a flag per event in the mailbox MivoSnd.Ini, which the sound program
// polls, and, when the till has a sound card, the event's wave file.

#include "common/settings/mivosndini.h"
#include "platform/log/errorlogwriter.h"
#include "till/devices/soundeventcodes.h"
#include "till/devices/waveplayer.h"

#include <optional>
#include <string_view>

namespace qem::till::devices {

struct SoundEvent {
    const ini::SettingKey<qem::settings::MivoSndIni, bool>* flag;
    std::string_view waveFile;  // a station path
};

// Nothing for a number outside 1..7.
std::optional<SoundEvent> soundEvent(int event);

class SoundEvents {
public:
    // A mailbox that cannot be written is logged through `writeErrorLog`.
    SoundEvents(WavePlayer& player, log::ErrorLogWriter writeErrorLog);

    // [Main] SoundCard of the till's settings.
    void setSoundCardEnabled(bool enabled) { soundCardEnabled_ = enabled; }

    // Raises the event's flag in the mailbox, then plays its sound. Neither a mailbox that
    // cannot be written nor a sound that cannot play holds up the till.
    void SignalSoundEvent(int event);
    // Plays the event's wave file when the sound card is on, stopping any sound still playing.
    void PlaySoundEvent(int event);

private:
    WavePlayer& player_;
    log::ErrorLogWriter writeErrorLog_;
    bool soundCardEnabled_ = false;
};

}  // namespace qem::till::devices
