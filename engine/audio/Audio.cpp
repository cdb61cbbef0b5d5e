/*
 * Keeps the music and volume state and passes requests on to the mixer while a device is open.
 * Both kinds of start go through `started`, which reports an unplayable file and then tells the
 * observer, with or without a device.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {

Audio::Audio() = default;

// Defined here because `unique_ptr` needs the complete `Mixer` to destroy it, and the header only
// declares that class.
Audio::~Audio() = default;

bool Audio::openDevice()
{
    if (!mixer_)
        mixer_ = Mixer::open();
    // Volumes set before the device opened reach it here; a track recorded in the meantime is not
    // started.
    applyVolumes();
    return mixer_ != nullptr;
}

void Audio::closeDevice()
{
    mixer_.reset();
}

void Audio::playMusic(const std::string& path, bool loop)
{
    music_ = path;
    musicPaused_ = false;
    // Without a mixer, the file's existence stands in for being playable.
    started(path, mixer_ ? mixer_->playMusic(path, loop) : files::exists(path));
}

void Audio::stopMusic()
{
    music_.clear();
    if (mixer_)
        mixer_->stopMusic();
}

void Audio::pauseMusic()
{
    musicPaused_ = true;
    if (mixer_)
        mixer_->setMusicPaused(true);
}

void Audio::resumeMusic()
{
    musicPaused_ = false;
    if (mixer_)
        mixer_->setMusicPaused(false);
}

void Audio::playEffect(const std::string& path, bool loop)
{
    started(path, mixer_ ? mixer_->playEffect(path, loop) : files::exists(path));
}

void Audio::setMusicVolume(float volume)
{
    musicVolume_ = volume;
    applyVolumes();
}

void Audio::setEffectVolume(float volume)
{
    effectVolume_ = volume;
    applyVolumes();
}

void Audio::applyVolumes()
{
    if (mixer_)
        mixer_->setVolumes(musicVolume_, effectVolume_);
}

void Audio::started(const std::string& path, bool playable)
{
    if (!playable)
        reportMissing(path);
    if (observer_)
        observer_(path);
}

Audio& audio()
{
    static Audio instance;
    return instance;
}

} // namespace engine
