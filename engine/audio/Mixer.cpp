/*
 * Plays one streamed music track and up to 24 simultaneous effects through SDL_mixer. A mixer
 * comes from `open` once the device is running, and its destructor closes the device again.
 * Decoded effects stay cached by path until then.
 */
#include "engine/audio/Mixer.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

// Clamps before scaling to SDL's 0 to 128, so 0.5 gives 64 and 1.5 gives 128.
int toLevel(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

Mix_Chunk* decodeEffect(const std::string& path)
{
    SDL_RWops* file = SDL_RWFromFile(files::fullPath(path).c_str(), "rb");
    if (!file)
        return nullptr;
    // Closed here, because the mixer leaves a file of an unknown format open.
    Mix_Chunk* effect = Mix_LoadWAV_RW(file, SDL_FALSE);
    SDL_RWclose(file);
    return effect;
}

} // namespace

/// The music file that is being streamed.
struct Mixer::Track {
    Mix_Music* music = nullptr;

    ~Track() { Mix_FreeMusic(music); }
};

std::unique_ptr<Mixer> Mixer::open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0)
        return std::unique_ptr<Mixer>(new Mixer);
    log("no sound: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

Mixer::Mixer()
{
    Mix_AllocateChannels(kEffectChannels);
}

Mixer::~Mixer()
{
    // Music and effects are freed before the library closes; `track_` left to its own destructor
    // would go only after `Mix_Quit`.
    stopMusic();
    Mix_HaltChannel(kAllChannels);
    for (const auto& [path, effect] : effects_)
        Mix_FreeChunk(effect);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::playMusic(const std::string& path, bool loop)
{
    stopMusic();
    track_ = std::make_unique<Track>();
    track_->music = Mix_LoadMUS(files::fullPath(path).c_str());
    // `Mix_PlayMusic` counts plays, so 1 means once; `Mix_PlayChannel` below counts repeats, so 0
    // means once there.
    if (!track_->music || Mix_PlayMusic(track_->music, loop ? kForever : 1) != 0)
        return false;
    // A pause left by the previous track must not carry over to this one.
    Mix_ResumeMusic();
    return true;
}

bool Mixer::playEffect(const std::string& path, bool loop)
{
    // A failed decode stays in the map as null, so later calls answer false without trying the
    // file again.
    const auto [entry, isNew] = effects_.try_emplace(path);
    if (isNew)
        entry->second = decodeEffect(path);
    if (!entry->second)
        return false;
    // With every channel busy the effect that has played longest gives way.
    const int freeChannel = Mix_GroupAvailable(kAllChannels);
    Mix_PlayChannel(freeChannel >= 0 ? freeChannel : Mix_GroupOldest(kAllChannels), entry->second, loop ? kForever : 0);
    return true;
}

void Mixer::stopMusic()
{
    Mix_HaltMusic();
    track_.reset();
}

void Mixer::setMusicPaused(bool paused)
{
    if (paused)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

void Mixer::setVolumes(float music, float effects)
{
    Mix_VolumeMusic(toLevel(music));
    Mix_Volume(kAllChannels, toLevel(effects));
}

} // namespace engine
