/*
 * Plays a generated wave and unusable files with and without an audio device, then compares the
 * list of resources reported missing.
 */
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace engine {
namespace {

using namespace std::string_literals;

/// A second of silence: 8000 one-byte samples.
std::string silentWave()
{
    // The s suffix keeps the zero bytes, at which a plain literal would end as a string.
    return "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0"s +
           std::string(8000, '\x80');
}

TEST(Audio, ADevicePlaysWhatItCanDecodeAndReportsTheRest)
{
    Sandbox::current().useEmptyPack();
    Sandbox::current().put("good.wav", silentWave());
    Sandbox::current().put("bad.wav", "noise");
    Audio sound;
    ASSERT_TRUE(sound.openDevice());
    sound.playMusic("gone.mp3", true);
    sound.playMusic("good.wav", true);
    sound.pauseMusic();
    sound.playMusic("good.wav", false);
    for (int moreThanTheChannels = 0; moreThanTheChannels < 50; ++moreThanTheChannels)
        sound.playEffect("good.wav");
    sound.playEffect("bad.wav");
    EXPECT_FALSE(sound.musicPaused());
    // Names come back in alphabetical order, though gone.mp3 was asked for first; the 50 effects
    // add none.
    EXPECT_THAT(takeMissingResources(), testing::ElementsAre("bad.wav", "gone.mp3"));
}

TEST(Audio, WithoutADeviceMissingSoundsAreStillReported)
{
    // Set before openDevice, where SDL picks its driver, and left set for the process.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    Audio sound;
    EXPECT_FALSE(sound.openDevice());
    sound.playEffect("gone.mp3");
    EXPECT_THAT(takeMissingResources(), testing::ElementsAre("gone.mp3"));
}

} // namespace
} // namespace engine
