#include "engine/audio/Audio.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {

void Audio::playMusic(const std::string& path, bool)
{
    music_ = path;
    musicPaused_ = false;
    started(path);
}
void Audio::stopMusic()
{
    music_.clear();
}
void Audio::pauseMusic()
{
    musicPaused_ = true;
}
void Audio::resumeMusic()
{
    musicPaused_ = false;
}
void Audio::playEffect(const std::string& path, bool)
{
    started(path);
}
void Audio::setMusicVolume(float volume)
{
    musicVolume_ = volume;
}
void Audio::setEffectVolume(float volume)
{
    effectVolume_ = volume;
}

void Audio::started(const std::string& path)
{
    if (!files::exists(path))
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
