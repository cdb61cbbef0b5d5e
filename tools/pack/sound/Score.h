#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

/// One sine wave of a timbre: its frequency as a multiple of the note's, and its strength.
struct Partial {
    double ratio = 1;
    double strength = 1;
};

/// How a note sounds. Times are seconds, intervals semitones.
struct Instrument {
    std::vector<Partial> partials;
    /// The strength of noise filtered around the note's pitch, and how narrow that filter is.
    double noise = 0;
    double resonance = 1;
    double attack = 0.004;
    /// The time in which a held note fades by 60 dB; 0 sustains it.
    double decay = 0;
    double release = 0.08;
    /// How much faster each higher partial fades, per second.
    double damping = 0;
    /// The note starts this far above its pitch and falls onto it at once, like a drum.
    double drop = 0;
    double vibrato = 0;
    double tremolo = 0;
    /// The frequency of vibrato and tremolo.
    double rate = 5.5;
    /// The line that defined it, for cache keys.
    std::string definition;
};

/// Pitches are MIDI numbers; the note slides from the first to the second. Times are seconds.
struct Note {
    double start = 0;
    double length = 0;
    double pitch = 0;
    double endPitch = 0;
};

/// What one instrument plays in a sound.
struct Voice {
    Instrument instrument;
    double gain = 1;
    /// From -1 (left) to 1 (right).
    double pan = 0;
    std::vector<Note> notes;
};

/// One effect or piece of music.
struct Sound {
    /// The output's path in the pack.
    std::string path;
    /// The loudness of its loudest stretch, in dB below full scale.
    double level = -17;
    double reverb = 0.15;
    /// A looping sound lasts exactly `length`; what rings beyond is heard at its start.
    bool loops = false;
    double length = 0;
    std::vector<Voice> voices;
    /// All the text that it depends on, for cache keys.
    std::string definition;
};

/// Reads score files, given as text by source name. Instruments are shared between them. Throws `SourceError`.
std::vector<Sound> readScores(const std::map<std::string, std::string>& files);

} // namespace pack
