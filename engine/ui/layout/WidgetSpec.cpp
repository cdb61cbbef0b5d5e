/*
 * Turns the merged keys of one widget into a checked WidgetSpec. The kind is settled first, from
 * "type" or from a telltale key; then each key is looked up in kKeys, tested against the kind and
 * passed to its reader, which writes one or more fields. Placement, the ban on widget keys for
 * rulers and the check of "play" follow, as they need the keys as a whole. Keys without a reader
 * are accepted here and left to other code.
 */
#include "engine/ui/layout/WidgetSpec.h"

#include "engine/ui/layout/LayoutFields.h"

#include <algorithm>

namespace engine {
namespace {

using namespace layoutFields;
using Flow = WidgetSpec::Flow;
using Kind = WidgetSpec::Kind;
using enum WidgetSpec::Kind;

// What a key's reader is handed.
struct Reading {
    WidgetSpec& spec;
    const LayoutValue& value;
    const LayoutValue* colors;
};

void assign(std::string& field, const Reading& in)
{
    field = in.value.asText();
}

void assign(float& field, const Reading& in)
{
    field = in.value.asNumber();
}

void assign(int& field, const Reading& in)
{
    field = static_cast<int>(in.value.asNumber());
}

void assign(bool& field, const Reading& in)
{
    field = in.value.asFlag();
}

void assign(Vec2& field, const Reading& in)
{
    field = readPair(in.value);
}

void assign(Size& field, const Reading& in)
{
    field = {readPair(in.value).x, readPair(in.value).y};
}

void assign(Color& field, const Reading& in)
{
    field = readColor(in.value, in.colors);
}

void assign(PictureMode& field, const Reading& in)
{
    using enum PictureMode;
    field = readChoice<PictureMode>(in.value, {{"fit", Fit}, {"cover", Cover}, {"stretch", Stretch}});
}

void assign(ScrollDirection& field, const Reading& in)
{
    using enum ScrollDirection;
    field = readChoice<ScrollDirection>(in.value, {{"vertical", Vertical}, {"horizontal", Horizontal}, {"both", Both}});
}

// Fills an optional through the overload for its inner type. The field stays empty when its key is
// absent, so "not given" can be told from a given zero or false.
template <class T>
void assign(std::optional<T>& field, const Reading& in)
{
    T value{};
    assign(value, in);
    field = value;
}

// The type of the member pointer picks the assign overload, so a plain field needs only a row in
// kKeys as long as its type has one.
template <auto Field>
void into(const Reading& in)
{
    assign(in.spec.*Field, in);
}

// If an entry has several flow keys, the last one read sets both flow and gap.
template <Flow Direction>
void readLine(const Reading& in)
{
    in.spec.flow = Direction;
    in.spec.gap = readPair(in.value);
}

void readGrid(const Reading& in)
{
    const auto& numbers = in.value.asList();
    // The size is tested first, so numbers[0] exists when it is read. [4, 10] gives four columns
    // with 10 for both gaps, because back() is then the second number; [4, 10, 20] gives gaps of
    // 10 and 20.
    if (numbers.size() < 2 || numbers.size() > 3 || numbers[0].asNumber() < 1)
        in.value.fail("\"grid\" takes the number of columns and one or two gaps");
    in.spec.flow = Flow::Grid;
    in.spec.columns = static_cast<int>(numbers[0].asNumber());
    in.spec.gap = {numbers[1].asNumber(), numbers.back().asNumber()};
}

void readJustify(const Reading& in)
{
    // "spread" shares 0.5 with "center"; only the flag below tells them apart.
    in.spec.justify = readChoice<float>(in.value, {{"start", 0}, {"center", 0.5f}, {"end", 1}, {"spread", 0.5f}});
    in.spec.spreads = in.value.string == "spread";
}

void readAlign(const Reading& in)
{
    in.spec.align = readChoice<float>(in.value, {{"left", 0}, {"center", 0.5f}, {"right", 1}});
}

void readVerticalAlign(const Reading& in)
{
    in.spec.verticalAlign = readChoice<float>(in.value, {{"bottom", 0}, {"center", 0.5f}, {"top", 1}});
}

void readOutline(const Reading& in)
{
    // A plain colour gets a width of 3. A list is taken as colour and width, so it must hold
    // exactly two values.
    const bool hasWidth = in.value.type == LayoutValue::Type::List;
    in.spec.outlineColor = readColor(in.value.ofPair(0), in.colors);
    in.spec.outline = hasWidth ? in.value.ofPair(1).asNumber() : 3;
}

void readFit(const Reading& in)
{
    // Any value that is no flag switches this on, as true does; only false leaves it off. The type
    // test comes first because asFlag() throws on other types.
    in.spec.singleLine = in.value.type != LayoutValue::Type::Flag || in.value.asFlag();
}

void readTextId(const Reading& in)
{
    const std::string id = in.value.asText();
    // Splits at the first colon: "menu:12" gives category "menu" and id "12", "a:b:c" gives "a"
    // and "b:c". Without a colon the whole value is the id.
    const std::size_t colon = id.find(':');
    in.spec.textCategory = colon == std::string::npos ? "" : id.substr(0, colon);
    in.spec.textId = colon == std::string::npos ? id : id.substr(colon + 1);
}

void readBones(const Reading& in)
{
    const std::string& name = in.value.asString();
    // Adds folder and extension where the name lacks them: "hero" becomes "bones/hero.ExportJson".
    in.spec.bones =
        (name.starts_with("bones/") ? "" : "bones/") + name + (name.ends_with(".ExportJson") ? "" : ".ExportJson");
}

void readAnimations(const Reading& in)
{
    for (const LayoutValue& animation : in.value.asObject())
        in.spec.animations.push_back(readAnimation(animation));
}

// A key, how it is read (null: elsewhere) and the kinds that take it (none: all).
struct Key {
    std::string_view name;
    void (*read)(const Reading&);
    std::vector<Kind> kinds = {};
};

using Spec = WidgetSpec;

// A key missing here is an error, so "repeat" and "as" must be gone from the merged keys by now.
// "caption", "text" and "placeholder" all write textId, which works because no kind takes two of
// them.
const Key kKeys[] = {
    {"type", nullptr},
    {"x", nullptr},
    {"y", nullptr},
    {"left", nullptr},
    {"right", nullptr},
    {"top", nullptr},
    {"bottom", nullptr},
    {"width", nullptr},
    {"height", nullptr},
    {"children", nullptr},
    {"decor", nullptr},
    {"title", nullptr},
    {"name", into<&Spec::name>},
    {"anchor", into<&Spec::anchor>},
    {"scale", into<&Spec::scale>},
    {"rotation", into<&Spec::rotation>},
    {"z", into<&Spec::z>},
    {"tag", into<&Spec::tag>},
    {"opacity", into<&Spec::opacity>},
    {"tint", into<&Spec::tint>},
    {"visible", into<&Spec::visible>},
    {"enabled", into<&Spec::enabled>},
    {"bright", into<&Spec::bright>},
    {"touch", into<&Spec::touch>},
    {"row", readLine<Flow::Row>},
    {"column", readLine<Flow::Column>},
    {"grid", readGrid},
    {"justify", readJustify},
    {"align", readAlign},
    {"valign", readVerticalAlign},
    {"pad", into<&Spec::pad>},
    {"animations", readAnimations},
    {"play", into<&Spec::play>},
    {"picture", into<&Spec::picture>, {Panel, Image, Button, Number, Bar, Slider, Scroll, Field}},
    {"mode", into<&Spec::mode>, {Panel, Image, Button}},
    {"fill", into<&Spec::fill>, {Panel}},
    {"clip", into<&Spec::clips>, {Panel}},
    {"pressed", into<&Spec::pressed>, {Button}},
    {"disabled", into<&Spec::disabled>, {Button}},
    {"caption", readTextId, {Button}},
    {"icon", into<&Spec::icon>, {Button}},
    {"iconSize", into<&Spec::iconSize>, {Button}},
    {"lift", into<&Spec::lift>, {Button}},
    {"touchShare", into<&Spec::touchShare>, {Button}},
    {"dimColor", into<&Spec::dimColor>, {Button}},
    {"text", readTextId, {Text}},
    {"value", into<&Spec::value>, {Button, Text, Number, Field}},
    {"font", into<&Spec::font>, {Button, Text, Number, Field}},
    {"color", into<&Spec::color>, {Button, Text, Field}},
    {"outline", readOutline, {Button, Text, Field}},
    {"fit", readFit, {Text, Number}},
    {"chars", into<&Spec::chars>, {Number}},
    {"advance", into<&Spec::advance>, {Number}},
    {"digits", into<&Spec::digits>, {Number}},
    {"track", into<&Spec::track>, {Bar, Slider}},
    {"percent", into<&Spec::percent>, {Bar, Slider}},
    {"reverse", into<&Spec::reverse>, {Bar}},
    {"thumb", into<&Spec::thumb>, {Slider, Scroll}},
    {"direction", into<&Spec::direction>, {Scroll}},
    {"inner", into<&Spec::inner>, {Scroll}},
    {"placeholder", readTextId, {Field}},
    {"limit", into<&Spec::limit>, {Field}},
    {"multiline", into<&Spec::multiline>, {Field}},
    {"bones", readBones, {Effect}},
    {"movement", into<&Spec::movement>, {Effect}},
};

Kind kindOf(const LayoutValue& keys)
{
    if (const LayoutValue* type = keys.find("type"))
        return readChoice<Kind>(*type, {{"panel", Panel},
                                        {"image", Image},
                                        {"button", Button},
                                        {"text", Text},
                                        {"number", Number},
                                        {"bar", Bar},
                                        {"slider", Slider},
                                        {"scroll", Scroll},
                                        {"field", Field},
                                        {"effect", Effect}});
    // The order decides when several are present: "caption" beside "picture" makes a button,
    // "fill" beside "picture" a panel. "value" alone makes a text, so a number, a field or a
    // button without a caption has to state its type.
    constexpr std::pair<const char*, Kind> kTelltales[] = {{"caption", Button}, {"text", Text},  {"value", Text},
                                                           {"clip", Panel},     {"fill", Panel}, {"picture", Image},
                                                           {"bones", Effect}};
    for (const auto& [key, kind] : kTelltales)
        if (keys.find(key))
            return kind;
    return Panel;
}

// A ruler makes no widget, so whatever would change one would be lost without a word.
void rejectWidgetKeys(const LayoutValue& keys)
{
    // The keys are searched rather than the spec, so a key that repeats its default is refused
    // too. The error points at the first hit in this order.
    for (const char* key : {"visible", "enabled", "touch", "scale", "rotation", "opacity", "z", "tag", "clip", "decor"})
        if (const LayoutValue* value = keys.find(key))
            value->fail("a row, column or grid needs a name to take \"" + value->key + "\"");
}

} // namespace

WidgetSpec readWidgetSpec(const LayoutValue& keys, const LayoutValue* colors)
{
    WidgetSpec spec;
    spec.origin = keys.origin;
    // Must come before the loop, which checks the keys against the kind in whatever order they
    // were written.
    spec.kind = kindOf(keys);
    for (const LayoutValue& value : keys.items) {
        const Key* key = std::ranges::find(kKeys, value.key, &Key::name);
        if (key == std::end(kKeys))
            value.fail("unknown key \"" + value.key + "\"");
        if (!key->kinds.empty() && std::ranges::find(key->kinds, spec.kind) == key->kinds.end())
            keys.fail("this kind of widget takes no \"" + value.key + "\"");
        if (key->read)
            key->read({spec, value, colors});
    }
    readPlacement(spec, keys);

    // isRuler() depends on name, picture, fill and play, so its answer is right only once the loop
    // has read them all.
    if (spec.isRuler())
        rejectWidgetKeys(keys);
    // "play" may be written before "animations", so the match waits until both are in.
    const auto isPlayed = [&spec](const auto& animation) { return animation->name == spec.play; };
    if (!spec.play.empty() && std::ranges::none_of(spec.animations, isPlayed))
        keys.fail("there is no animation \"" + spec.play + "\" to play");
    return spec;
}

} // namespace engine
