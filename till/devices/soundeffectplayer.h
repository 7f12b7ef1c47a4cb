#pragma once
// Plays on the default sound device through Qt's sound effect, which decodes the wave file itself
// and needs no media framework. A file that is missing or cannot be played, or a machine without
// sound, plays nothing and reports nothing.

#include "till/devices/waveplayer.h"

#include <QSoundEffect>

namespace qem::till::devices {

class SoundEffectPlayer final : public WavePlayer {
public:
    SoundEffectPlayer() = default;
    SoundEffectPlayer(const SoundEffectPlayer&) = delete;
    SoundEffectPlayer& operator=(const SoundEffectPlayer&) = delete;

    void play(const std::filesystem::path& file) override;
    void stop() override;

private:
    QSoundEffect effect_;
};

}  // namespace qem::till::devices
