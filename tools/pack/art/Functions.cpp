/*
 * Implements the functions of art expressions, which take and return text. callFunction finds the
 * name in a table and checks the number of arguments before the call, so the functions index their
 * arguments without checking. Colours are worked on as four channels from 0 to 255 in floating
 * point and are rounded only when colorText writes them.
 */
#include "tools/pack/art/Functions.h"

#include "tools/pack/SourceError.h"
#include "tools/pack/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace pack {

namespace {

using Arguments = const std::vector<std::string>&;
using Color = std::array<double, 4>;

constexpr double kDegree = std::numbers::pi / 180;
// Shades lean to plum rather than black, which keeps outlines and shadows warm.
constexpr Color kShade = {26, 8, 22, 255};
constexpr Color kWhite = {255, 255, 255, 255};

Color toColor(const std::string& text)
{
    // For empty text this wraps around to a huge number, but the test for '#' fails first and the
    // text is rejected.
    const std::size_t digits = text.size() - 1;
    if (!text.starts_with('#') || (digits != 3 && digits != 4 && digits != 6 && digits != 8) ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw BadValue(fmt::format("\"{}\" is not a colour like #rrggbb", text));
    const std::size_t width = digits <= 4 ? 1 : 2;
    Color color = kWhite;
    // A single digit stands for itself doubled, which is times 17: "8" becomes 136, or 88 in hex.
    // Thus "#f80" gives 255, 136, 0, and alpha keeps its initial 255.
    for (std::size_t channel = 0; channel < digits / width; ++channel)
        color[channel] = std::stoi(text.substr(1 + channel * width, width), nullptr, 16) * (width == 1 ? 17 : 1);
    return color;
}

// Mixing can leave the range when a share is below 0 or above 1, hence the clamp. The text has
// eight digits here, so a final "ff" is the alpha, and an opaque colour is cut to six.
std::string colorText(const Color& color)
{
    std::string text = "#";
    for (const double channel : color)
        text += fmt::format("{:02x}", std::lround(std::clamp(channel, 0.0, 255.0)));
    return text.ends_with("ff") ? text.substr(0, 7) : text;
}

// A share of 0 gives the first colour and 1 the second; alpha is mixed like the other channels.
Color mix(Color from, const Color& to, double share)
{
    for (std::size_t channel = 0; channel < from.size(); ++channel)
        from[channel] = std::lerp(from[channel], to[channel], share);
    return from;
}

std::string towards(Color target, Arguments arguments)
{
    const Color color = toColor(arguments[0]);
    // The target takes over the colour's own alpha, so only the hue and brightness move:
    // light("#000", 0.5) gives "#808080".
    target[3] = color[3];
    return colorText(mix(color, target, toNumber(arguments[1])));
}

std::string withAlpha(Arguments arguments)
{
    Color color = toColor(arguments[0]);
    // The share replaces any alpha the colour had: 0.5 gives 127.5, written as 80.
    color[3] = 255 * toNumber(arguments[1]);
    return colorText(color);
}

// The same seed gives the same number on every machine, so pictures never change by themselves.
std::string seededRandom(Arguments arguments)
{
    // Seeds count to four decimals, so 1.5 becomes 15000 and closer seeds can coincide. The
    // arithmetic below is unsigned and wraps by definition, which makes it repeatable.
    auto bits = std::uint64_t(std::llround(toNumber(arguments[0]) * 1e4));
    for (int round = 0; round < 3; ++round)
        bits = (bits ^ (bits >> 29)) * 0xbf58476d1ce4e5b9 + 0x9e3779b97f4a7c15;
    // The upper half of the bits is used, and the result runs from 0 to 0.9999.
    return numberText(double((bits >> 32) % 10000) / 1e4);
}

// The index wraps around, so a short list can colour a long loop.
std::string pick(Arguments arguments)
{
    // The count is signed so that negative indices wrap too: with three choices, -1 leaves a
    // remainder of -1, becomes 2 and picks the last. The table demands two arguments, so the count
    // is at least 1.
    const auto count = long(arguments.size()) - 1;
    return arguments[std::size_t(1 + (long(toNumber(arguments[0])) % count + count) % count)];
}

struct Function {
    std::string_view name;
    std::size_t leastArguments;
    std::string (*apply)(Arguments);
};

// Angles are in degrees, and sqrt takes a negative number as zero. The number is the least count
// of arguments; surplus ones are ignored except by pick, which treats them as choices.
constexpr Function kFunctions[] = {
    {"min", 2, [](Arguments a) { return numberText(std::min(toNumber(a[0]), toNumber(a[1]))); }},
    {"max", 2, [](Arguments a) { return numberText(std::max(toNumber(a[0]), toNumber(a[1]))); }},
    {"abs", 1, [](Arguments a) { return numberText(std::abs(toNumber(a[0]))); }},
    {"floor", 1, [](Arguments a) { return numberText(std::floor(toNumber(a[0]))); }},
    {"round", 1, [](Arguments a) { return numberText(std::round(toNumber(a[0]))); }},
    {"sqrt", 1, [](Arguments a) { return numberText(std::sqrt(std::max(0.0, toNumber(a[0])))); }},
    {"sin", 1, [](Arguments a) { return numberText(std::sin(toNumber(a[0]) * kDegree)); }},
    {"cos", 1, [](Arguments a) { return numberText(std::cos(toNumber(a[0]) * kDegree)); }},
    {"rand", 1, seededRandom},
    {"pick", 2, pick},
    {"light", 2, [](Arguments a) { return towards(kWhite, a); }},
    {"dark", 2, [](Arguments a) { return towards(kShade, a); }},
    {"mix", 3, [](Arguments a) { return colorText(mix(toColor(a[0]), toColor(a[1]), toNumber(a[2]))); }},
    {"alpha", 2, withAlpha},
};

} // namespace

std::string callFunction(std::string_view name, const std::vector<std::string>& arguments)
{
    for (const Function& function : kFunctions) {
        if (function.name != name)
            continue;
        if (arguments.size() < function.leastArguments)
            throw BadValue(fmt::format("{}() needs {} arguments", name, function.leastArguments));
        return function.apply(arguments);
    }
    throw BadValue(fmt::format("there is no function {}()", name));
}

} // namespace pack
