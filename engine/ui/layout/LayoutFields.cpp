/*
 * Reads the compound values of a layout: lengths, pairs, colours, animations and placement.
 * readAnimation walks the targets and their key frames, readKeyFrame splits a frame into single
 * properties, and addKey files these in one track per target and property. readPlacement gathers
 * the keys of each axis into an AxisValues, which readSpan turns into a place, a pivot and a
 * length. Malformed input is reported through fail on the value concerned.
 */
#include "engine/ui/layout/LayoutFields.h"

#include <algorithm>
#include <cstdlib>

namespace engine::layoutFields {
namespace {

using Property = LayoutAnimation::Property;

// The keys of one axis, from the side where its coordinates are low to the side where they are high.
struct AxisValues {
    const LayoutValue* place;
    const LayoutValue* low;
    const LayoutValue* high;
    const LayoutValue* length;

    // A length alone gives a size but no place, so it does not count.
    bool places() const { return place || low || high; }
};

// Later steps override earlier ones: an edge beats the place key, and the low edge beats the high
// one. Edges bring their own pivot, so the argument matters for the place key alone.
Span readSpan(const AxisValues& axis, float pivot)
{
    Span span;
    if (axis.length)
        span.length = readLength(*axis.length);
    if (axis.place) {
        span.place = readLength(*axis.place);
        span.pivot = pivot;
    }
    if (axis.high) {
        const Length margin = readLength(*axis.high);
        span.place = {1 - margin.share, -margin.points};
        span.pivot = 1;
    }
    if (axis.low) {
        const Length margin = readLength(*axis.low);
        // With both edges the length is what lies between them, replacing any length read above.
        // Margins of 10 and 20 first give a place of {1, -20}, then a length of {1, -30}: 170
        // points in a parent of 200. The high edge must therefore be read first.
        if (axis.high)
            span.length = {span.place.share - margin.share, span.place.points - margin.points};
        span.place = margin;
        span.pivot = 0;
    }
    return span;
}

// Keys are appended unsorted, so the caller must pass them in rising time. The duration grows to
// the latest key of all tracks.
void addKey(LayoutAnimation& animation, const std::string& target, Property property, LayoutAnimation::Key key)
{
    auto track = std::ranges::find_if(animation.tracks, [&](const LayoutAnimation::Track& candidate) {
        return candidate.target == target && candidate.property == property;
    });
    if (track == animation.tracks.end())
        track = animation.tracks.insert(track, {target, property, {}});
    track->keys.push_back(key);
    animation.duration = std::max(animation.duration, key.time);
}

void readKeyFrame(LayoutAnimation& animation, const std::string& target, const LayoutValue& frame, float time)
{
    Ease curve = Ease::Linear;
    if (const LayoutValue* name = frame.find("ease")) {
        const auto named = easeNamed(name->asString());
        if (!named)
            name->fail("unknown ease \"" + name->string + "\"");
        curve = *named;
    }
    // Each value of the frame shares its time and curve. A move of [10, 20] becomes a key of 10 in
    // the MoveX track and one of 20 in the MoveY track.
    const auto add = [&](Property property, float value) { addKey(animation, target, property, {time, value, curve}); };
    for (const LayoutValue& field : frame.items) {
        if (field.key == "move" || field.key == "scale") {
            const Vec2 pair = readPair(field);
            add(field.key == "move" ? Property::MoveX : Property::ScaleX, pair.x);
            add(field.key == "move" ? Property::MoveY : Property::ScaleY, pair.y);
        } else if (field.key == "rotation" || field.key == "opacity") {
            add(field.key == "rotation" ? Property::Rotation : Property::Opacity, field.asNumber());
        } else if (field.key != "t" && field.key != "ease") {
            field.fail("unknown key \"" + field.key + "\" in a key frame");
        }
    }
}

} // namespace

Length readLength(const LayoutValue& value)
{
    if (value.type == LayoutValue::Type::Number)
        return {0, value.asNumber()};
    const char* text = value.string.c_str();
    char* end = nullptr;
    // For "100%-40" this reads 100 as a share of 1 and stops at the percent sign; the second
    // strtof reads -40 with its sign, giving {1, -40}.
    Length length{std::strtof(text, &end) / 100, 0};
    const bool hasShare = end != text && *end == '%';
    if (end != text)
        ++end;
    if (hasShare && (*end == '+' || *end == '-'))
        length.points = std::strtof(end, &end);
    // hasShare is tested first because for a text such as "40" end has already moved past the
    // terminator and must not be read. Leftover characters, as in "50%-", fail too.
    if (!hasShare || *end != '\0')
        value.fail("\"" + value.key + "\" takes a length such as 40, \"50%\" or \"100%-40\"");
    return length;
}

Vec2 readPair(const LayoutValue& value)
{
    return {value.ofPair(0).asNumber(), value.ofPair(1).asNumber()};
}

Color readColor(const LayoutValue& value, const LayoutValue* named)
{
    // The palette may be null. A name is looked up once, so a palette entry must itself be a
    // colour code and cannot refer to another name.
    const LayoutValue* known = named ? named->find(value.asString()) : nullptr;
    const std::string& text = (known ? *known : value).asString();
    const bool isCode = (text.size() == 7 || text.size() == 9) && text.front() == '#' &&
                        text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!isCode)
        value.fail("unknown colour \"" + text + "\"");
    // Two hex digits make one channel, so "#ff8000" gives 255, 128, 0. Its missing fourth pair
    // starts at the end of the text and becomes 255.
    const auto channel = [&](std::size_t at) {
        return static_cast<std::uint8_t>(at < text.size() ? std::stoi(text.substr(at, 2), nullptr, 16) : 255);
    };
    return {channel(1), channel(3), channel(5), channel(7)};
}

std::shared_ptr<const LayoutAnimation> readAnimation(const LayoutValue& value)
{
    auto animation = std::make_shared<LayoutAnimation>();
    animation->name = value.key;
    for (const LayoutValue& track : value.asObject()) {
        if (track.key == "loop") {
            animation->loops = track.asFlag();
            continue;
        }
        float time = 0;
        for (const LayoutValue& frame : track.asList()) {
            const LayoutValue* stamp = frame.find("t");
            // Time starts at 0 for each target, so negative stamps fail; equal stamps pass.
            if (!stamp || stamp->asNumber() < time)
                frame.fail("every key frame needs a \"t\", in rising order");
            time = stamp->asNumber();
            // An empty target stands for the widget that plays the animation, as playAnimation
            // expects.
            readKeyFrame(*animation, track.key == "self" ? "" : track.key, frame, time);
        }
    }
    return animation;
}

void readPlacement(WidgetSpec& spec, const LayoutValue& keys)
{
    const LayoutValue* fit = keys.find("fit");
    // A "fit" that is not a plain flag is itself the width and wins over "width".
    const LayoutValue* width = fit && fit->type != LayoutValue::Type::Flag ? fit : keys.find("width");
    const AxisValues across{keys.find("x"), keys.find("left"), keys.find("right"), width};
    const AxisValues up{keys.find("y"), keys.find("bottom"), keys.find("top"), keys.find("height")};

    Vec2 pivot{0.5f, 0.5f};
    if (spec.kind == WidgetSpec::Kind::Text || spec.kind == WidgetSpec::Kind::Number) {
        // Exactly one horizontal edge, with no alignment given, aligns the text to that edge:
        // "right" alone gives 1.
        if (!spec.align && !across.low != !across.high)
            spec.align = across.low ? 0.f : 1.f;
        // The pivot normally follows the alignment, so left-aligned text starts at its x. A box
        // with a width at the default place keeps its pivot in the middle, however its text is
        // aligned.
        const bool centredBox = width && across.place && readLength(*across.place) == Span{}.place;
        pivot.x = centredBox ? 0.5f : spec.align.value_or(0.5f);
    }
    pivot = spec.anchor.value_or(pivot);
    spec.placement = {readSpan(across, pivot.x), readSpan(up, pivot.y)};
    spec.placedAcross = across.places();
    spec.placedUp = up.places();
}

} // namespace engine::layoutFields
