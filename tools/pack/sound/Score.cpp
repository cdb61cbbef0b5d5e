/*
 * Parses score text in two passes. The first cuts the lines into statements, each a keyword line
 * with the notes below it; the second feeds them to a `ScoreReader`, instruments first. A sound
 * statement opens a sound, and the play statements after it add voices to it, so their order
 * carries meaning. Along the way each sound gathers the text it depends on, which later serves as
 * its cache key.
 */
#include "tools/pack/sound/Score.h"

#include "tools/pack/SourceError.h"
#include "tools/pack/Text.h"

#include <algorithm>
#include <sstream>

namespace pack {

namespace {

// In seconds, measured to the end of the last step, without release or echo.
constexpr double kLongestSound = 300;

/// The words of one line, without its comment.
struct Line {
    std::string file;
    // Counts from 1 and includes blank lines, so that errors point at the right place.
    int number;
    std::vector<std::string> words;

    // Joining with single blanks keeps comments and spacing out of the cache keys, so editing
    // those does not make a sound again.
    std::string text() const { return fmt::format("{}\n", fmt::join(words, " ")); }
};

/// A line that begins with a keyword, and the lines of notes below it.
struct Statement {
    // Has at least two words, the keyword and a name; `appendStatements` checks this, and later
    // code reads `words[1]` without asking.
    Line head;
    // Filled only for play statements.
    std::vector<Line> body;
};

/// The name=value words of a statement, each of which must be asked for.
class Options {
public:
    // Starts at the third word, after keyword and name. A bare word counts as "1", so "loop" means
    // "loop=1"; if a name is repeated, the last value wins.
    explicit Options(const Line& line)
    {
        for (std::size_t index = 2; index < line.words.size(); ++index) {
            const std::string& word = line.words[index];
            const std::size_t equals = word.find('=');
            values_[word.substr(0, equals)] = equals == std::string::npos ? "1" : word.substr(equals + 1);
        }
    }

    // Takes the option out of the map, so a second request for the same name gives an empty
    // string, just as for an absent one.
    std::string text(const std::string& name)
    {
        auto entry = values_.extract(name);
        return entry ? std::move(entry.mapped()) : "";
    }

    // The limits are inclusive. An empty value, as in "gain=", gives the fallback.
    double number(const std::string& name, double fallback, double least, double most)
    {
        const std::string given = text(name);
        const double value = given.empty() ? fallback : toNumber(given);
        if (value < least || value > most)
            throw BadValue(fmt::format("{} must lie between {} and {}", name, least, most));
        return value;
    }

    // Call this after the last option has been read: what is still in the map was never asked for,
    // which is how misspelt names are found.
    void rejectTheRest() const
    {
        if (!values_.empty())
            throw BadValue(fmt::format("there is no option \"{}\"", values_.begin()->first));
    }

private:
    std::map<std::string, std::string> values_;
};

void appendStatements(const std::string& file, const std::string& text, std::vector<Statement>& statements)
{
    std::istringstream lines(text);
    int number = 0;
    for (std::string raw; std::getline(lines, raw);) {
        Line line{file, ++number, split(raw.substr(0, raw.find("//")))};
        if (line.words.empty())
            continue;
        const bool isHead = line.words[0] == "instrument" || line.words[0] == "sound" || line.words[0] == "play";
        if (isHead && line.words.size() < 2)
            throw SourceError(file, number, "a name is missing");
        // `isHead` was worked out above because the line is moved away here.
        if (isHead)
            statements.push_back({std::move(line), {}});
        else if (!statements.empty() && statements.back().head.words[0] == "play")
            statements.back().body.push_back(std::move(line));
        else
            throw SourceError(file, number, "expected instrument, sound or play");
    }
}

// Options that are not given keep the defaults of `Instrument`. "partials=1:1,2:0.5" gives the
// fundamental and an octave at half its strength. The least values of resonance, attack and
// release stay above zero because the synthesiser divides by them.
Instrument readInstrument(const Line& line)
{
    Options options(line);
    Instrument instrument;
    for (const std::string& partial : split(options.text("partials"), ",")) {
        const std::vector<std::string> pair = split(partial, ":");
        if (pair.size() != 2)
            throw BadValue("a partial is ratio:strength");
        instrument.partials.push_back({toNumber(pair[0]), toNumber(pair[1])});
    }
    instrument.noise = options.number("noise", instrument.noise, 0, 10);
    instrument.resonance = options.number("resonance", instrument.resonance, 0.3, 100);
    instrument.attack = options.number("attack", instrument.attack, 0.0005, 10);
    instrument.decay = options.number("decay", instrument.decay, 0, 60);
    instrument.release = options.number("release", instrument.release, 0.001, 10);
    instrument.damping = options.number("damping", instrument.damping, 0, 1000);
    instrument.drop = options.number("drop", instrument.drop, -48, 48);
    instrument.vibrato = options.number("vibrato", instrument.vibrato, 0, 12);
    instrument.tremolo = options.number("tremolo", instrument.tremolo, 0, 1);
    instrument.rate = options.number("rate", instrument.rate, 0, 200);
    options.rejectTheRest();
    instrument.definition = line.text();
    return instrument;
}

// "C4" is middle C; "F#5" and "Bb3" have accidentals.
double readPitch(const std::string& name)
{
    // The position in this string is the number of semitones above C: D is at 2, E at 4, F at 5
    // and B at 11.
    const std::size_t semitone = std::string_view("C D EF G A B").find(name[0]);
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const auto octave = asNumber(name.substr(accidental == 0 ? 1 : 2));
    if (semitone == std::string_view::npos || !octave)
        throw BadValue(fmt::format("\"{}\" is not a note", name));
    // MIDI numbering puts C4 at 12 * (4 + 1) = 60; "F#5" gives 72 + 5 + 1 = 78 and "Bb3" gives 48
    // + 11 - 1 = 58.
    return 12 * (*octave + 1) + double(semitone) + accidental;
}

/// Reads notes that lie on a grid of equal steps.
struct Sequence {
    // In seconds, already multiplied by the beat.
    double step;
    std::vector<Note> notes;
    int steps = 0;
    // Notes from this index on are still sounding, and each further step lengthens them.
    std::size_t firstHeld = 0;
    int barStart = 0;
    // Zero until a bar with steps in it has ended; that bar sets the measure for the rest.
    int barSteps = 0;

    // "-" holds the last notes, "." is a rest and "|" ends a bar without taking time. With steps
    // of 0.5 s, "C4 - . E4" gives C4 from 0 lasting 1 s and E4 from 1.5 lasting 0.5 s.
    void add(const std::string& word)
    {
        if (word == "|")
            return endBar();
        // Must come before `strike`, so that the index points at the first note of the new chord.
        // After a rest it points past the end, and nothing is lengthened.
        if (word != "-")
            firstHeld = notes.size();
        if (word != "-" && word != ".")
            strike(word);
        for (std::size_t index = firstHeld; index < notes.size(); ++index)
            notes[index].length += step;
        ++steps;
    }

    // "C4+E4" strikes two notes together and "C4>C5" slides. Without a slide, front and back are
    // the same word, so the pitch stays level. Lengths start at 0 and grow in `add`.
    void strike(const std::string& chord)
    {
        for (const std::string& note : split(chord, "+")) {
            const std::vector<std::string> ends = split(note, ">");
            if (ends.empty() || ends.size() > 2)
                throw BadValue(fmt::format("\"{}\" is not a note", note));
            notes.push_back({steps * step, 0, readPitch(ends.front()), readPitch(ends.back())});
        }
    }

    void endBar()
    {
        if (barSteps != 0 && steps - barStart != barSteps)
            throw BadValue(fmt::format("a bar has {} steps, the first had {}", steps - barStart, barSteps));
        barSteps = steps - barStart;
        barStart = steps;
    }
};

/// Turns the statements into sounds, one after the other.
class ScoreReader {
public:
    void define(const Line& line)
    {
        if (!instruments_.emplace(line.words[1], readInstrument(line)).second)
            throw BadValue(fmt::format("instrument \"{}\" is defined twice", line.words[1]));
    }

    void beginSound(const Line& line)
    {
        Options options(line);
        Sound& sound = sounds_.emplace_back();
        // The sound lands beside its score: "theme.mp3" in "music/town.score" becomes
        // "music/theme.mp3".
        sound.path = line.file.substr(0, line.file.rfind('/') + 1) + line.words[1];
        sound.level = options.number("level", sound.level, -60, 0);
        sound.reverb = options.number("reverb", sound.reverb, 0, 1);
        sound.loops = options.number("loop", 0, 0, 1) != 0;
        sound.definition = line.text();
        // Holds for the plays that follow. At the default tempo of 60 a beat is one second, so
        // steps can be read as seconds.
        beat_ = 60 / options.number("tempo", 60, 10, 1000);
        options.rejectTheRest();
    }

    void addVoice(const Statement& play)
    {
        const auto instrument = instruments_.find(play.head.words[1]);
        if (instrument == instruments_.end())
            throw BadValue(fmt::format("there is no instrument \"{}\"", play.head.words[1]));
        if (sounds_.empty())
            throw BadValue("play comes before any sound");
        Options options(play.head);
        Sound& sound = sounds_.back();
        Voice& voice = sound.voices.emplace_back(
            Voice{instrument->second, options.number("gain", 1, 0, 10), options.number("pan", 0, -1, 1), {}});
        // Steps and starting times are given in beats: tempo 120 and step 0.5 make 0.25 s.
        Sequence sequence{options.number("step", 1, 0.001, 64) * beat_, {}};
        double start = options.number("at", 0, 0, 1000) * beat_;
        const double transpose = options.number("transpose", 0, -48, 48);
        const int rounds = int(options.number("repeat", 1, 1, 1000));
        options.rejectTheRest();

        // Includes the instrument's own line, so that changing an instrument renews the sounds
        // that use it.
        sound.definition += voice.instrument.definition + play.head.text();
        for (const Line& line : play.body) {
            sound.definition += line.text();
            for (const std::string& word : line.words)
                atLine(line.file, line.number, [&] { sequence.add(word); });
        }
        // Each round moves on by the full sequence, closing rests included. Eight steps of 0.25 s
        // repeated three times start at 0, 2 and 4 s, and `start` ends at 6.
        for (int round = 0; round < rounds; ++round, start += sequence.steps * sequence.step) {
            for (const Note& note : sequence.notes)
                voice.notes.push_back(
                    {start + note.start, note.length, note.pitch + transpose, note.endPitch + transpose});
        }
        // The voice that ends last sets the length, which for a looping sound is also the loop's
        // period.
        sound.length = std::max(sound.length, start);
        if (voice.notes.empty() || sound.length > kLongestSound)
            throw BadValue(fmt::format("play needs notes, all within {} seconds", kLongestSound));
    }

    std::vector<Sound> takeSounds() { return std::move(sounds_); }

private:
    std::map<std::string, Instrument> instruments_;
    std::vector<Sound> sounds_;
    double beat_ = 1;
};

} // namespace

std::vector<Sound> readScores(const std::map<std::string, std::string>& files)
{
    std::vector<Statement> statements;
    for (const auto& [file, text] : files)
        appendStatements(file, text, statements);
    const auto isA = [](const Statement& statement, std::string_view kind) { return statement.head.words[0] == kind; };
    // Lets a play use an instrument defined further down or in another file. The partition must be
    // stable, since each play belongs to the sound before it.
    std::ranges::stable_partition(statements, [&](const Statement& s) { return isA(s, "instrument"); });

    ScoreReader reader;
    for (auto statement = statements.begin(); statement != statements.end(); ++statement) {
        atLine(statement->head.file, statement->head.number, [&] {
            if (isA(*statement, "instrument"))
                reader.define(statement->head);
            else if (isA(*statement, "play"))
                reader.addVoice(*statement);
            else if (statement + 1 != statements.end() && isA(statement[1], "play"))
                reader.beginSound(statement->head);
            else
                throw BadValue("the sound plays nothing");
        });
    }
    return reader.takeSounds();
}

} // namespace pack
