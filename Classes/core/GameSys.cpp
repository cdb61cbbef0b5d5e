/*
 * Builds paths in the writable folder and passes sound requests to the audio engine, remembering
 * the looping track so that a repeated request does not restart it.
 */
#include "core/GameSys.h"

#include "engine/audio/Audio.h"
#include "engine/base/Files.h"

#include <sys/stat.h>

namespace {

constexpr const char* kNoLoopingMusic = "0";
constexpr float kVolumeWhenOn = 0.5f;

} // namespace

GameSys* GameSys::getInstance()
{
    static GameSys instance;
    return &instance;
}

std::string GameSys::getWriteResDir(const std::string& name)
{
    return engine::files::writableRoot() + name;
}

void GameSys::playBackMusic(const std::string& name, bool loop)
{
    if (name == currentMusic_)
        return;
    // A track played once is not remembered by name, so asking for it again plays it again. While
    // a track loops, a request for the same name is ignored even with `loop` false.
    currentMusic_ = loop ? name : kNoLoopingMusic;
    engine::audio().playMusic(getMusicResDir(name), loop);
}

void GameSys::stopBackMusic()
{
    currentMusic_ = kNoLoopingMusic;
    engine::audio().stopMusic();
}

void GameSys::playEffect(const std::string& name, bool loop)
{
    engine::audio().playEffect(getMusicResDir(name), loop);
}

void GameSys::setBackMusicOn(bool on)
{
    engine::audio().setMusicVolume(on ? kVolumeWhenOn : 0);
}

void GameSys::setEffectOn(bool on)
{
    engine::audio().setEffectVolume(on ? kVolumeWhenOn : 0);
}

bool gameCreateDir(const std::string& path)
{
    struct stat info {};
    // mkdir also fails when the path exists; stat then accepts a folder but not a plain file.
    return mkdir(path.c_str(), 0777) == 0 || (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
}
