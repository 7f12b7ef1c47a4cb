#pragma once
// Plays wave files, one at a time: a new sound stops the one still playing.

#include <QSoundEffect>

#include <filesystem>

namespace qem::till::core {

class WavePlayer {
public:
    virtual ~WavePlayer() = default;
    // Returns at once while the sound plays.
    virtual void play(const std::filesystem::path& file) = 0;
    virtual void stop() = 0;
};

// Plays on the default sound device through Qt's sound effect, which decodes the wave file itself
// and needs no media framework. A file that is missing or cannot be played, or a machine without
// sound, plays nothing and reports nothing.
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

}  // namespace qem::till::core
