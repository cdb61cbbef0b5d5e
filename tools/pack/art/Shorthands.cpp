/*
 * Turns values such as blur(2) in the fill, stroke and filter attributes into SVG gradients and
 * filters. A value is parsed into calls, the name is looked up in a table, and the XML built from
 * it is appended to the definitions, while the attribute becomes a url(#...) reference. A gradient
 * is one call; a filter may chain several, each working on the result of the one before. Equal
 * values share one definition for as long as the object lives.
 */
#include "tools/pack/art/Shorthands.h"

#include "tools/pack/SourceError.h"
#include "tools/pack/Text.h"

#include <algorithm>

namespace pack {

namespace {

using Arguments = const std::vector<std::string>&;

struct Call {
    std::string name;
    std::vector<std::string> arguments;
};

// Cuts at each closing bracket, then at the opening one, so shadow(1,2,3,red) becomes the name
// shadow with four arguments. Brackets therefore cannot nest inside an argument.
std::vector<Call> parseCalls(std::string_view text)
{
    std::vector<Call> calls;
    for (const std::string& piece : split(text, ")")) {
        const std::size_t open = piece.find('(');
        if (open == std::string::npos)
            throw BadValue(fmt::format("cannot read \"{}\"; are braces missing around an expression?", text));
        calls.push_back({piece.substr(0, open), split(piece.substr(open + 1), ",")});
    }
    return calls;
}

struct Gradient {
    std::string_view name;
    std::string_view tag;
    std::string_view geometry;
};

constexpr Gradient kGradients[] = {
    {"linear", "linearGradient", R"(x2="0" y2="1")"},
    {"across", "linearGradient", ""},
    {"radial", "radialGradient", ""},
    {"ball", "radialGradient", R"(cx=".36" cy=".3" r=".78")"},
};

std::string gradientXml(std::string_view text, std::string_view id)
{
    // The value has passed isShorthand(), so it holds a "(" and there is at least one call for
    // front() to read.
    const std::vector<Call> calls = parseCalls(text);
    const auto* gradient = std::ranges::find(kGradients, calls.front().name, &Gradient::name);
    if (calls.size() != 1 || gradient == std::end(kGradients))
        throw BadValue(fmt::format("\"{}\" is no paint; are braces missing around an expression?", text));
    Arguments stops = calls.front().arguments;
    std::string xml;
    for (std::size_t index = 0; index < stops.size(); ++index) {
        const std::vector<std::string> words = split(stops[index]);
        // Stops without an offset of their own are spread by index: three get 0, 0.5 and 1. The
        // lower bound of 1 keeps a single stop from dividing zero by zero.
        const std::string evenly = numberText(double(index) / std::max(1.0, double(stops.size()) - 1));
        xml += fmt::format(R"(<stop stop-color="{}" offset="{}"/>)", words[0], words.size() > 1 ? words[1] : evenly);
    }
    return fmt::format(R"(<{0} id="{1}" {2}>{3}</{0}>)", gradient->tag, id, gradient->geometry, xml);
}

// In the functions below, "in" names the filter's result so far, and the last primitive gives the new one.

std::string colored(const std::string& shape, const std::string& color)
{
    // The empty feOffset only gives the shape a name, because the flood that follows becomes the
    // latest result. With an empty shape, as tint passes, it picks up the preceding result, which
    // is "in".
    return shape + fmt::format(R"(<feOffset result="shape"/><feFlood flood-color="{}"/>)"
                               R"(<feComposite in2="shape" operator="in"/>)",
                               color);
}

std::string behind(const std::string& shape, const std::string& color)
{
    return colored(shape, color) + R"(<feComposite in="in" operator="over"/>)";
}

std::string blurred(double deviation)
{
    return fmt::format(R"(<feGaussianBlur in="in" stdDeviation="{}"/>)", deviation);
}

std::string scaledAlpha(double slope, double intercept)
{
    return fmt::format(R"(<feComponentTransfer><feFuncA type="linear" slope="{}" intercept="{}"/>)"
                       "</feComponentTransfer>",
                       slope, intercept);
}

// A blur cut off sharply in its tail grows the shape evenly and rounds its corners.
std::string outline(Arguments arguments)
{
    constexpr double kDeviationPerWidth = 0.7;
    constexpr double kAlphaAtEdge = 0.08;
    const double width = toNumber(arguments[1]);
    const double slope = std::max(9.0, 5 * width);
    // The intercept puts alpha 0.08 of the blur at one half, whatever the slope. For width 3 the
    // slope is 15 and the intercept -0.7, and 15 * 0.08 - 0.7 = 0.5. Widths below 1.8 use slope 9.
    return behind(blurred(width * kDeviationPerWidth) + scaledAlpha(slope, 0.5 - kAlphaAtEdge * slope), arguments[0]);
}

std::string shadow(Arguments arguments)
{
    const std::string moved =
        fmt::format(R"(<feOffset dx="{}" dy="{}"/>)", toNumber(arguments[0]), toNumber(arguments[1]));
    return behind(blurred(toNumber(arguments[2])) + moved, arguments[3]);
}

struct Filter {
    std::string_view name;
    std::size_t arguments;
    std::string (*primitives)(Arguments);
};

// The count beside each name is what lets its function index the arguments without a check, so the
// two must change together.
constexpr Filter kFilters[] = {
    {"outline", 2, outline},
    {"shadow", 4, shadow},
    {"glow", 2, [](Arguments a) { return behind(blurred(toNumber(a[1]) / 2) + scaledAlpha(2, 0), a[0]); }},
    {"blur", 1, [](Arguments a) { return blurred(toNumber(a[0])); }},
    {"grey", 0, [](Arguments) { return std::string(R"(<feColorMatrix type="saturate" values="0"/>)"); }},
    {"tint", 1, [](Arguments a) { return colored("", a[0]) + R"(<feComposite in2="in" operator="atop"/>)"; }},
};

std::string filterXml(std::string_view text, std::string_view id)
{
    std::string xml;
    for (const Call& call : parseCalls(text)) {
        const auto* filter = std::ranges::find(kFilters, call.name, &Filter::name);
        if (filter == std::end(kFilters))
            throw BadValue(fmt::format("there is no filter {}()", call.name));
        if (call.arguments.size() != filter->arguments)
            throw BadValue(fmt::format("{}() takes {} arguments", call.name, filter->arguments));
        // An feOffset without distances copies its input under the name "in". For the first call
        // that is the drawing itself, for later calls the result of the previous filter.
        xml += R"(<feOffset result="in"/>)" + filter->primitives(call.arguments);
    }
    // The region is boundless so that no glow is cut off; the renderer limits it to the picture.
    return fmt::format(R"(<filter id="{}" filterUnits="userSpaceOnUse" x="-5000" y="-5000" width="10000" )"
                       R"(height="10000" color-interpolation-filters="sRGB">{}</filter>)",
                       id, xml);
}

bool isShorthand(const std::string& value)
{
    // The excluded prefixes are SVG's own notations with brackets, which must stay as written;
    // "rgb" also covers rgba().
    return value.find('(') != std::string::npos && !value.starts_with("url(") && !value.starts_with("rgb") &&
           !value.starts_with("hsl");
}

} // namespace

void Shorthands::lower(Element& element)
{
    for (auto& [name, value] : element.attributes) {
        if ((name != "fill" && name != "stroke" && name != "filter") || !isShorthand(value))
            continue;
        // The size is read before the insertion, so the first id is shorthand0. A repeated value
        // finds its entry and adds no second definition.
        const auto [entry, isNew] = ids_.emplace(value, fmt::format("shorthand{}", ids_.size()));
        if (isNew)
            definitions_ += name == "filter" ? filterXml(value, entry->second) : gradientXml(value, entry->second);
        value = fmt::format("url(#{})", entry->second);
    }
}

} // namespace pack
