#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Mixer;

/// One music track and any number of overlapping effects. Without a sound device it keeps its state and is silent.
class Audio {
public:
    Audio();
    ~Audio();

    /// Whoever owns the window opens the device before anything plays. False when there is none.
    bool openDevice();
    void closeDevice();

    /// Starts a track from its beginning, in place of the current one.
    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();

    void playEffect(const std::string& path, bool loop = false);

    /// Volumes run from 0 to 1 and start at 1.
    void setMusicVolume(float volume);
    void setEffectVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    float effectVolume() const { return effectVolume_; }

    /// The path of the track that plays or is paused; empty when there is none.
    const std::string& music() const { return music_; }
    bool musicPaused() const { return musicPaused_; }

    /// Tells an observer of every track and effect that starts.
    void setObserver(std::function<void(const std::string& path)> observer) { observer_ = std::move(observer); }

private:
    void applyVolumes();
    void started(const std::string& path, bool playable);

    std::unique_ptr<Mixer> mixer_;
    std::function<void(const std::string&)> observer_;
    std::string music_;
    bool musicPaused_ = false;
    float musicVolume_ = 1;
    float effectVolume_ = 1;
};

Audio& audio();

} // namespace engine
