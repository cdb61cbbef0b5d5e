/*
 * Merges one layer of layout keys into those gathered from weaker layers. mergeLayoutKeys first
 * spells out the layer's shorthands, then lets displaceOlderPlace erase gathered keys that the
 * layer contradicts on each axis, and at last copies the layer's keys over. That order matters,
 * because conflicts are found by the spelled-out names and the erasing must not hit new keys.
 */
#include "engine/ui/layout/LayoutMerge.h"

#include <fmt/format.h>

#include <initializer_list>

namespace engine {
namespace {

// The keys that place a widget along one axis.
struct AxisKeys {
    const char* place;
    const char* near;
    const char* far;
    const char* length;
};

constexpr AxisKeys kAxes[] = {{"x", "left", "right", "width"}, {"y", "top", "bottom", "height"}};

// A shorthand with fewer values than keys repeats them; a key that the layer spells out itself wins.
void spellOut(LayoutValue& layer, const char* shorthand, std::initializer_list<const char*> keys)
{
    const LayoutValue* found = layer.find(shorthand);
    if (!found)
        return;
    // Copied, because found points into the layer, from which the shorthand is erased below.
    const std::vector<LayoutValue> values = found->type == LayoutValue::Type::List ? found->items : std::vector{*found};
    // The values must divide the keys evenly: an "inset" of [10, 20] gives left 10, top 20, right
    // 10, bottom 20, while three values fail.
    if (values.empty() || keys.size() % values.size() != 0)
        found->fail(fmt::format("\"{}\" cannot take {} values", shorthand, values.size()));
    layer.erase(shorthand);

    std::size_t index = 0;
    for (const char* key : keys) {
        if (!layer.find(key))
            layer.set(key, values[index % values.size()]);
        ++index;
    }
}

void displaceOlderPlace(LayoutValue& gathered, const LayoutValue& layer, const AxisKeys& axis)
{
    const bool place = layer.find(axis.place);
    const bool near = layer.find(axis.near);
    const bool far = layer.find(axis.far);
    const bool length = layer.find(axis.length);
    if (place && (near || far))
        layer.fail(fmt::format("\"{}\" and \"{}\" both place the widget", axis.place, near ? axis.near : axis.far));
    if (near && far && length)
        layer.fail(fmt::format("\"{}\" and \"{}\" already give the {}", axis.near, axis.far, axis.length));

    // Two older edges stretch the widget. A single new edge then replaces its counterpart and the
    // stretching stays; without stretching, a new edge drops the opposite one, so the widget moves
    // instead.
    const bool stretched = gathered.find(axis.near) && gathered.find(axis.far);
    const bool keepsStretching = stretched && !length;
    if (near || far)
        gathered.erase(axis.place);
    if (place || (far && !keepsStretching))
        gathered.erase(axis.near);
    // A new length ends the stretching and keeps the near edge: left 10 and right 10 under a width
    // of 200 leave left 10 and width 200.
    if (place || (near && !keepsStretching) || (stretched && length))
        gathered.erase(axis.far);
}

} // namespace

void mergeLayoutKeys(LayoutValue& gathered, LayoutValue layer)
{
    spellOut(layer, "at", {"x", "y"});
    spellOut(layer, "size", {"width", "height"});
    spellOut(layer, "inset", {"left", "top", "right", "bottom"});
    spellOut(layer, "wrap", {"width"});
    for (const AxisKeys& axis : kAxes)
        displaceOlderPlace(gathered, layer, axis);

    for (LayoutValue& member : layer.items) {
        const LayoutValue* older = gathered.find(member.key);
        // These lists add up, older items first; any other key is replaced whole.
        if (older && (member.key == "children" || member.key == "decor" || member.key == "animations"))
            member.items.insert(member.items.begin(), older->items.begin(), older->items.end());
        // Copied before the move, which may empty the member's key.
        const std::string key = member.key;
        gathered.set(key, std::move(member));
    }
}

} // namespace engine
