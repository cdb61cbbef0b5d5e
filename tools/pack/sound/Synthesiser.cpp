/*
 * Renders a sound by adding its notes into a stereo buffer and then working on the whole mix.
 * Notes are built from sine waves and filtered noise, shaped by an envelope and panned. Reverb
 * follows, then the folding of a loop's tail, then the level, and last the trimming of silence.
 * Each of these steps relies on the result of the one before, so their order matters.
 */
#include "tools/pack/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <tuple>

namespace pack {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestFrequency = 16000;
/// e to the minus this is 60 dB down.
constexpr double kFadedOut = 6.9;
// The drop shrinks by a factor of e in each 1/45 s, so after 0.1 s about 1% is left.
constexpr double kDropsPerSecond = 45;
constexpr double kVibratoOnset = 0.25;
// Seconds of room kept after the last release for the reverb to ring out.
constexpr double kEchoTime = 2.5;
constexpr double kLoudnessWindow = 0.3;
constexpr double kPeakCeiling = 0.8;
// 60 dB below full scale.
constexpr float kInaudible = 0.001f;

std::size_t toSamples(double seconds)
{
    return std::size_t(std::lround(seconds * kSampleRate));
}

/// Noise through a state-variable band-pass, which stays stable while its frequency sweeps.
class NoiseBand {
public:
    // Advances the filter by one sample, so call it once per sample, in order. The frequency must
    // stay below half the sample rate, where the tangent runs off to infinity.
    double next(double frequency, double resonance)
    {
        const double white = 2.0 * double(random_()) / double(std::minstd_rand::max()) - 1;
        const double turn = std::tan(std::numbers::pi * frequency / kSampleRate);
        const double band = (bandState_ + turn * (white - lowState_)) / (1 + turn * (turn + 1 / resonance));
        bandState_ = 2 * band - bandState_;
        lowState_ += 2 * turn * band;
        // Evens out the power, which would grow with frequency and resonance.
        return band / std::sqrt(turn * resonance);
    }

private:
    // Has the default seed, so the same score gives the same noise each time.
    std::minstd_rand random_;
    double bandState_ = 0;
    double lowState_ = 0;
};

// Adds slide, drop and vibrato in semitones before turning the sum into hertz: 69 gives 440 and 81
// gives 880. The slide stops at the note's length, so the release keeps the end pitch.
double frequencyAt(const Instrument& instrument, const Note& note, double time)
{
    const double pitch =
        std::lerp(note.pitch, note.endPitch, std::min(1.0, time / note.length)) +
        instrument.drop * std::exp(-time * kDropsPerSecond) +
        instrument.vibrato * std::min(1.0, time / kVibratoOnset) * std::sin(kTurn * instrument.rate * time);
    return std::min(440 * std::exp2((pitch - 69) / 12), kHighestFrequency);
}

// The fade counts from the strike, not from the end of the attack: with a decay of 2 s, about a
// thousandth is left at 2 s. Rise and fall are squared for a softer start and finish. A tremolo of
// 0.5 swings between full and half strength.
double envelopeAt(const Instrument& instrument, const Note& note, double time)
{
    const double rise = std::min(1.0, time / instrument.attack);
    const double fall = 1 - std::clamp((time - note.length) / instrument.release, 0.0, 1.0);
    const double fade = instrument.decay > 0 ? std::exp(-kFadedOut * time / instrument.decay) : 1;
    const double flutter = 1 - instrument.tremolo * (1 - std::cos(kTurn * instrument.rate * time)) / 2;
    return rise * rise * fall * fall * fade * flutter;
}

Samples playNote(const Instrument& instrument, const Note& note)
{
    Samples samples(toSamples(note.length + instrument.release));
    NoiseBand noise;
    // Summed up sample by sample, because computing it from time and the current frequency would
    // make the wave jump whenever the pitch moves.
    double phase = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double time = double(index) / kSampleRate;
        const double frequency = frequencyAt(instrument, note, time);
        double value = instrument.noise > 0 ? instrument.noise * noise.next(frequency, instrument.resonance) : 0;
        for (const Partial& partial : instrument.partials) {
            // Grows with the distance from the fundamental, which itself is not dulled. With
            // damping 2, the partial at ratio 3 fades by e to the minus 4 in one second.
            const double dulling = instrument.damping * std::max(0.0, partial.ratio - 1) * time;
            // Leaves out partials that are too high, and those already 120 dB down, which only
            // cost time.
            if (frequency * partial.ratio < kHighestFrequency && dulling < 2 * kFadedOut)
                value += partial.strength * std::exp(-dulling) * std::sin(phase * partial.ratio);
        }
        samples[index] = float(value * envelopeAt(instrument, note, time));
        phase += kTurn * frequency / kSampleRate;
    }
    return samples;
}

void mixVoice(const Voice& voice, Stereo& mix)
{
    // Keeps the power constant across the panorama: the centre gives both sides 0.71, and -1 gives
    // the left 1 and the right 0.
    const double angle = (voice.pan + 1) * std::numbers::pi / 4;
    const std::array gains = {float(voice.gain * std::cos(angle)), float(voice.gain * std::sin(angle))};
    // Repeated notes are rendered once. Pitches and length suffice as the key because the map
    // serves a single voice and so a single instrument.
    std::map<std::tuple<double, double, double>, Samples> played;
    for (const Note& note : voice.notes) {
        Samples& samples = played[{note.pitch, note.endPitch, note.length}];
        if (samples.empty())
            samples = playNote(voice.instrument, note);
        // There is no bounds check below: `synthesise` makes the mix long enough for the last note
        // and its release.
        const std::size_t start = toSamples(note.start);
        for (std::size_t side = 0; side < mix.size(); ++side) {
            for (std::size_t index = 0; index < samples.size(); ++index)
                mix[side][start + index] += samples[index] * gains[side];
        }
    }
}

// A Schroeder reverberator: damped combs side by side, then all-passes in a row. `spread` sets the two sides apart.
void addReverb(Samples& samples, double amount, std::size_t spread)
{
    constexpr std::size_t kCombDelays[] = {1229, 1373, 1499, 1621, 1777, 1913};
    constexpr std::size_t kAllPassDelays[] = {587, 373, 211};
    // Must stay below 1, or the echoes would never die away.
    constexpr float kFeedback = 0.82f;
    constexpr float kBrightness = 0.6f;
    constexpr float kDiffusion = 0.55f;

    Samples wet(samples.size());
    for (const std::size_t delay : kCombDelays) {
        Samples line(delay + spread);
        float dulled = 0;
        for (std::size_t index = 0; index < samples.size(); ++index) {
            // The line is a ring: this slot still holds what was stored one full delay ago, so it
            // must be read before it is overwritten.
            float& echo = line[index % line.size()];
            wet[index] += echo;
            // A low-pass within the loop, so that each pass round dulls the echo further.
            dulled += (echo - dulled) * kBrightness;
            echo = samples[index] + dulled * kFeedback;
        }
    }
    for (const std::size_t delay : kAllPassDelays) {
        Samples line(delay + spread);
        for (std::size_t index = 0; index < wet.size(); ++index) {
            float& echo = line[index % line.size()];
            const float stored = wet[index] + echo * kDiffusion;
            // Uses the old echo, so the slot may only be replaced afterwards.
            wet[index] = echo - stored * kDiffusion;
            echo = stored;
        }
    }
    // Twice the average of the six combs: an amount of 0.15 gives a gain of 0.05.
    const auto gain = float(amount * 2 / std::size(kCombDelays));
    for (std::size_t index = 0; index < samples.size(); ++index)
        samples[index] += wet[index] * gain;
}

// Adds what rings beyond the end to the start, going round again if need be: with length 100,
// sample 250 lands on 50. `length` must not be zero.
void foldTail(Samples& samples, std::size_t length)
{
    for (std::size_t index = length; index < samples.size(); ++index)
        samples[index % length] += samples[index];
    samples.resize(length);
}

// Finds the window with the most power and scales the mix to bring it to `level`, unless the peak
// would pass the ceiling. At -20 dB the target is 0.1; a loudest stretch of 0.05 asks for a gain
// of 2, but a peak of 0.5 limits it to 1.6.
void setLevel(Stereo& mix, double level)
{
    const std::size_t window = toSamples(kLoudnessWindow);
    const auto powerAt = [&](std::size_t i) { return double(mix[0][i] * mix[0][i] + mix[1][i] * mix[1][i]) / 2; };
    double energy = 0;
    double loudest = 0;
    float peak = 0;
    for (std::size_t index = 0; index < mix[0].size(); ++index) {
        // A running sum: the new sample enters and the one that leaves the window is taken off.
        // Sounds shorter than the window are still divided by its full size, and so count as
        // quieter.
        energy += powerAt(index) - (index >= window ? powerAt(index - window) : 0);
        loudest = std::max(loudest, energy / double(window));
        peak = std::max({peak, std::abs(mix[0][index]), std::abs(mix[1][index])});
    }
    // Silence has no level to reach, and the gain would divide by zero.
    if (loudest == 0)
        return;
    const auto gain = float(std::min(std::pow(10, level / 20) / std::sqrt(loudest), kPeakCeiling / peak));
    for (Samples& samples : mix) {
        for (float& sample : samples)
            sample *= gain;
    }
}

// Shortens both sides together, so that they stay equally long, and leaves at least one sample.
void trimSilence(Stereo& mix)
{
    while (mix[0].size() > 1 && std::abs(mix[0].back()) < kInaudible && std::abs(mix[1].back()) < kInaudible) {
        for (Samples& samples : mix)
            samples.pop_back();
    }
}

} // namespace

Stereo synthesise(const Sound& sound)
{
    constexpr std::size_t kReverbSpread = 31;
    double longestRelease = 0;
    for (const Voice& voice : sound.voices)
        longestRelease = std::max(longestRelease, voice.instrument.release);
    Stereo mix;
    mix.fill(Samples(toSamples(sound.length + longestRelease + kEchoTime)));
    for (const Voice& voice : sound.voices)
        mixVoice(voice, mix);
    for (std::size_t side = 0; side < mix.size(); ++side) {
        // The left side has no spread and the right has 31 samples, so their echoes differ and
        // sound wide.
        addReverb(mix[side], sound.reverb, side * kReverbSpread);
        // Comes after the reverb, so that echoes also carry over into the next round.
        if (sound.loops)
            foldTail(mix[side], toSamples(sound.length));
    }
    // Comes after folding, which can make the start louder, and before trimming, whose threshold
    // refers to the final level.
    setLevel(mix, sound.level);
    if (!sound.loops)
        trimSilence(mix);
    return mix;
}

} // namespace pack
