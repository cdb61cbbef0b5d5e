#pragma once

#include <memory>
#include <string>
#include <unordered_map>

struct Mix_Chunk;

namespace engine {

/// The open sound device. Music is streamed; an effect is decoded on its first use and kept.
class Mixer {
public:
    /// Null, with the reason in the log, when there is no device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// These two answer false for a file that cannot be decoded.
    bool playMusic(const std::string& path, bool loop);
    bool playEffect(const std::string& path, bool loop);

    void stopMusic();
    void setMusicPaused(bool paused);
    void setVolumes(float music, float effects);

private:
    struct Track;

    Mixer();

    std::unique_ptr<Track> track_;
    std::unordered_map<std::string, Mix_Chunk*> effects_;
};

} // namespace engine
