/*
 * Turns the text of an animated property into tracks of timed keys, one track for each channel
 * that the property covers. The text is split at commas, each piece gets a time, and its value is
 * read as a name, a colour or a formula. A lone formula that reads the time is evaluated again at
 * many moments instead. Formulas share the caller's `FormulaScope`, whose seed and `readTime` flag
 * carry over between evaluations, so their order matters.
 */
#include "engine/anim/format/TrackText.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine::tracktext {
namespace {

/// Formulas of the time are turned into this many keys a second.
constexpr float kSampleRate = 60;
// Caps the intervals of one sampled track; a span beyond about 68 seconds (4096 / 60) gets its
// keys further apart.
constexpr int kMostSamples = 4096;

// Maps a key to an inclusive run of channels, so those from `first` to `last` must be neighbours
// in the enum.
struct Property {
    std::string_view key;
    Channel first;
    Channel last;
};

constexpr Property kProperties[] = {
    {"x", Channel::X, Channel::X},
    {"y", Channel::Y, Channel::Y},
    {"z", Channel::Z, Channel::Z},
    {"turn", Channel::Turn, Channel::Turn},
    {"skew", Channel::Skew, Channel::Skew},
    {"scale", Channel::ScaleX, Channel::ScaleY},
    {"sx", Channel::ScaleX, Channel::ScaleX},
    {"sy", Channel::ScaleY, Channel::ScaleY},
    {"opacity", Channel::Opacity, Channel::Opacity},
    {"color", Channel::Red, Channel::Blue},
    {"picture", Channel::Picture, Channel::Picture},
    {"play", Channel::Play, Channel::Play},
};

constexpr std::pair<std::string_view, Ease> kShortCurves[] = {
    {"inout", Ease::InOut},   {"sine", Ease::SineInOut},   {"back", Ease::BackOut},
    {"windup", Ease::BackIn}, {"bounce", Ease::BounceOut}, {"elastic", Ease::ElasticOut},
};

/// A key whose value is still text.
struct Entry {
    float time;
    std::string_view value;
};

std::string_view trimmed(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::vector<std::string_view> splitAtCommas(std::string_view text)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        // The extra round at the end of the text closes the last piece, so an empty text still
        // gives one empty piece. Commas inside brackets do not split: `f(1,2), 3` gives `f(1,2)`
        // and `3`.
        if (at == text.size() || (text[at] == ',' && depth == 0)) {
            pieces.push_back(trimmed(text.substr(start, at - start)));
            start = at + 1;
        } else {
            depth += (text[at] == '(') - (text[at] == ')');
        }
    }
    return pieces;
}

// Numbers without times reach the span's end; names each take an equal share of it.
std::vector<Entry> entries(std::string_view text, bool areNames, FormulaScope& scope)
{
    const std::vector<std::string_view> pieces = splitAtCommas(text);
    const bool timed = text.find(':') != text.npos;
    // With a span of 2, three numbers lie at 0, 1 and 2, while two names start at 0 and 1. The
    // floor of 1 keeps a single number from dividing by zero.
    const float gap = scope.span / std::max(1.0f, static_cast<float>(pieces.size() - (areNames ? 0 : 1)));
    std::vector<Entry> all;
    for (const std::string_view piece : pieces) {
        const std::size_t colon = piece.find(':');
        if (timed && colon == piece.npos)
            throw std::invalid_argument("either every key has a time or none");
        const float time = timed ? number(piece.substr(0, colon), scope) : gap * static_cast<float>(all.size());
        if (!all.empty() && time < all.back().time)
            throw std::invalid_argument("the keys are not in the order of time");
        all.push_back({time, timed ? trimmed(piece.substr(colon + 1)) : piece});
    }
    return all;
}

float readColor(std::string_view& text, Channel channel)
{
    const std::string_view word = text.substr(0, text.find(' '));
    unsigned bits = 0;
    if (!word.starts_with('#') || (word.size() != 4 && word.size() != 7) ||
        std::from_chars(word.data() + 1, word.data() + word.size(), bits, 16).ptr != word.data() + word.size())
        throw std::invalid_argument("a colour is #rgb or #rrggbb");
    text = trimmed(text.substr(word.size()));
    const int width = word.size() == 4 ? 4 : 8;
    const unsigned full = (1u << width) - 1;
    // In `#f80` the width is 4 and `full` is 15. Blue has shift 0 and gives 0 / 15 = 0; a channel
    // two places before it has shift 8 and gives 15 / 15 = 1.
    const int shift = width * (static_cast<int>(Channel::Blue) - static_cast<int>(channel));
    return static_cast<float>(bits >> shift & full) / static_cast<float>(full);
}

float indexOf(std::string_view name, std::vector<std::string>& names)
{
    if (name == "none")
        return Bone::kNone;
    // A new name goes to the end, so its index is the old size and the indices already stored in
    // keys stay valid.
    const auto index = std::ranges::find(names, name) - names.begin();
    if (index == std::ssize(names))
        names.emplace_back(name);
    return static_cast<float>(index);
}

// Every sample starts from the same seed, so a `rand` keeps its value throughout.
std::vector<Track::Key> sampled(std::string_view formula, const FormulaScope& scope)
{
    const int count = static_cast<int>(std::clamp<float>(std::ceil(scope.span * kSampleRate), 1, kMostSamples));
    std::vector<Track::Key> keys;
    // Both ends get a key: a span of 0.5 gives 30 intervals and 31 keys.
    for (int sample = 0; sample <= count; ++sample) {
        FormulaScope moment = scope;
        moment.time = scope.span * static_cast<float>(sample) / static_cast<float>(count);
        keys.push_back({moment.time, number(formula, moment)});
    }
    return keys;
}

std::vector<Track::Key> keys(Channel channel, std::string_view text, Ease usualCurve, FormulaScope& scope,
                             std::vector<std::string>& names)
{
    // Copied before the first pass can move the seed, so that sampling starts from the same state.
    const FormulaScope before = scope;
    // This and the test for colours below rely on the enum's order: plain values, then colours,
    // then names.
    const bool areNames = channel >= Channel::Picture;
    scope.readTime = false;
    std::vector<Track::Key> all;
    for (auto [time, rest] : entries(text, areNames, scope)) {
        if (areNames) {
            all.push_back({time, indexOf(rest, names), Ease::Step});
            continue;
        }
        const float value = channel >= Channel::Red ? readColor(rest, channel) : readFormula(rest, scope);
        all.push_back({time, value, rest.empty() ? usualCurve : curve(rest)});
    }
    if (scope.readTime && all.size() > 1)
        throw std::invalid_argument("a formula of the time cannot be one of several keys");
    // The first pass only finds out that the time was read. Sampling then takes the whole text as
    // one formula, so a curve name after it is refused as left over.
    return scope.readTime ? sampled(text, before) : all;
}

} // namespace

float number(std::string_view text, FormulaScope& scope)
{
    // `readFormula` cuts what it reads off the front of `text`, so whatever remains did not belong
    // to the formula.
    const float value = readFormula(text, scope);
    if (!text.empty())
        throw std::invalid_argument(fmt::format("'{}' is left over", text));
    return value;
}

// Matches exact case: `inout` is found in the short list, `inOut` by `easeNamed`.
Ease curve(std::string_view name)
{
    for (const auto& [known, shape] : kShortCurves)
        if (known == name)
            return shape;
    if (const std::optional<Ease> shape = easeNamed(name))
        return *shape;
    throw std::invalid_argument(fmt::format("unknown easing '{}'", name));
}

bool isProperty(std::string_view key)
{
    return std::ranges::count(kProperties, key, &Property::key) > 0;
}

std::vector<Track> tracks(std::string_view key, std::string_view text, Ease usualCurve, FormulaScope& scope,
                          std::vector<std::string>& names)
{
    const Property* property = std::ranges::find(kProperties, key, &Property::key);
    if (property == std::end(kProperties))
        throw std::invalid_argument(fmt::format("'{}' cannot be animated", key));
    const std::uint32_t seed = scope.seed;
    std::vector<Track> all;
    for (int index = static_cast<int>(property->first); index <= static_cast<int>(property->last); ++index) {
        const auto channel = static_cast<Channel>(index);
        // Each channel starts from the same seed, so a random `scale` gives equal ScaleX and
        // ScaleY.
        scope.seed = seed;
        all.push_back({channel, keys(channel, text, usualCurve, scope, names)});
    }
    return all;
}

} // namespace engine::tracktext
