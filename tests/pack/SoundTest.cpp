/*
 * Measures sound instead of comparing files: one test counts cycles and energy in synthesised
 * samples, the other builds an MP3 and decodes it with SDL_mixer.
 */
#include "tests/pack/PackFixture.h"
#include "tools/pack/sound/Synthesiser.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <numeric>

namespace pack {
namespace {

using SoundTest = PackFixture;

TEST_F(SoundTest, ANoteHasItsPitchAndTheSoundItsLevel)
{
    // A3 is 220 Hz and twelve semitones up make 440. At tempo 120 a step lasts half a second: the
    // note is held to 1.0 s and the rest runs to 1.5 s, so 1.25 s is silent.
    const auto sounds = readScores({{"a.score", "instrument sine partials=1:1\n"
                                                "sound a.mp3 tempo=120 level=-20 reverb=0\n"
                                                "play sine transpose=12\n A3 - . Bb3"}});
    const Samples left = synthesise(sounds.at(0))[0];
    // Each rise through zero is one cycle, so a full second of them gives the pitch in hertz.
    int cycles = 0;
    for (std::size_t index = 1; index < kSampleRate; ++index)
        cycles += left[index - 1] <= 0 && left[index] > 0;
    EXPECT_NEAR(cycles, 440, 1);
    const double energy = std::inner_product(left.begin(), left.begin() + kSampleRate, left.begin(), 0.0);
    EXPECT_NEAR(10 * std::log10(energy / kSampleRate), -20, 0.2);
    EXPECT_EQ(left[kSampleRate * 5 / 4], 0) << "the rest";
}

TEST_F(SoundTest, ALoopDecodesWithoutPaddingAndItsLastNoteRingsIntoItsStart)
{
    // The loop starts with a rest, so sound at its start can only be C4's release carried over
    // from the end.
    put("music/a.score", "instrument sine partials=1:1 release=.4\nsound a.mp3 loop\nplay sine step=.5\n. C4");
    ASSERT_EQ(buildError(), "");

    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0);
    Mix_Chunk* chunk = Mix_LoadWAV((folders.output + "/music/a.mp3").c_str());
    ASSERT_NE(chunk, nullptr);
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    // Exactly one second in stereo: two steps of .5 with nothing added by the MP3 coding.
    EXPECT_EQ(chunk->alen, std::size_t{kSampleRate} * 2 * sizeof(Sint16));
    EXPECT_GT(*std::max_element(samples, samples + 400), 1000);
    Mix_FreeChunk(chunk);
    Mix_CloseAudio();
}

} // namespace
} // namespace pack
