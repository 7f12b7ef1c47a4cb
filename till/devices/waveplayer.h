#pragma once
// Plays wave files, one at a time: a new sound stops the one still playing.

#include <filesystem>

namespace qem::till::devices {

class WavePlayer {
public:
    virtual ~WavePlayer() = default;
    // Returns at once while the sound plays.
    virtual void play(const std::filesystem::path& file) = 0;
    virtual void stop() = 0;
};

}  // namespace qem::till::devices
