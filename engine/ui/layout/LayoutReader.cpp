/*
 * Reads a layout file into a tree of WidgetSpec. read loads the theme and the root file and
 * registers their styles; readEntry then gathers an entry's layers, merges their keys from weakest
 * to strongest, and turns the result into a spec. Children and decoration go through readEntries,
 * which calls readEntry again for each wanted repetition. colors_ and styles_ point into the
 * parsed files held by sources_, so those must stay in place while a layout is read.
 */
#include "engine/ui/layout/LayoutReader.h"

#include "engine/ui/layout/LayoutMerge.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace engine {
namespace {

constexpr const char* kFolder = "controls/";
constexpr const char* kTheme = "controls/theme.json";
// Nested entries, styles and includes all add to the depth checked against this, so deep nesting
// of children uses it up as well as a cycle.
constexpr int kDeepest = 40;

// Keys that say how to read an entry rather than what the widget is.
bool isDirective(std::string_view key)
{
    constexpr std::string_view kDirectives[] = {"style", "styles", "include", "with", "if", "repeat", "as", "step"};
    return std::ranges::find(kDirectives, key) != std::end(kDirectives);
}

// Entries below a widget are substituted when their turn comes, since they may bring variables of their own.
LayoutValue ownKeys(const LayoutValue& layer, const LayoutVariables& variables)
{
    LayoutValue keys;
    keys.origin = layer.origin;
    for (const LayoutValue& member : layer.items) {
        if (member.key == "children" || member.key == "decor")
            keys.items.push_back(member);
        else if (!isDirective(member.key))
            keys.items.push_back(substitute(member, variables));
    }
    return keys;
}

// The condition names a variable. A missing one counts as false, as does one with number 0, an
// empty string and no items.
bool isWanted(const LayoutValue& entry, const LayoutVariables& variables)
{
    const LayoutValue* condition = entry.find("if");
    if (!condition)
        return true;
    const auto found = variables.find(condition->asString());
    return found != variables.end() &&
           (found->second.number != 0 || !found->second.string.empty() || !found->second.items.empty());
}

void requireDistinctNames(const std::vector<WidgetSpec>& siblings, std::set<std::string_view>& seen)
{
    for (const WidgetSpec& sibling : siblings) {
        // A ruler's children share the set of names with the ruler's siblings, and the ruler's own
        // name is not checked.
        if (sibling.isRuler())
            requireDistinctNames(sibling.children, seen);
        else if (!sibling.name.empty() && !seen.insert(sibling.name).second)
            throw LayoutError(sibling.origin, "the name \"" + sibling.name + "\" is used twice under one parent");
    }
}

// Searches children at any depth, but not decoration.
bool holdsName(const WidgetSpec& owner, const std::string& name)
{
    return std::ranges::any_of(owner.children,
                               [&](const WidgetSpec& child) { return child.name == name || holdsName(child, name); });
}

// Runs for each entry as it is read, so one call need compare just the names directly under its
// parent. An empty animation target means the widget itself and needs no search.
void checkTree(const WidgetSpec& spec)
{
    std::set<std::string_view> names;
    requireDistinctNames(spec.children, names);
    for (const auto& animation : spec.animations)
        for (const LayoutAnimation::Track& track : animation->tracks)
            if (!track.target.empty() && !holdsName(spec, track.target))
                throw LayoutError(spec.origin, "\"" + animation->name + "\" moves an unknown \"" + track.target + "\"");
}

} // namespace

LayoutReader::LayoutReader(FileSource files) : files_(std::move(files)) {}

WidgetSpec LayoutReader::read(const std::string& path)
{
    const LayoutOrigin start{std::make_shared<const std::string>(path), 1};
    const LayoutValue& theme = source(kTheme, start);
    const LayoutValue& root = source(path, start);
    colors_ = theme.find("colors");
    styles_.clear();
    // Names registered later win, so the root file can redefine a style of the theme.
    addStyles(theme);
    addStyles(root);
    return readEntry(root, {}, 0);
}

const LayoutValue& LayoutReader::source(const std::string& path, const LayoutOrigin& user)
{
    if (const auto known = sources_.find(path); known != sources_.end())
        return known->second;
    const std::optional<std::string> text = files_(path);
    if (!text)
        throw LayoutError(user, "there is no file " + path);
    // The right side runs first, so a file that fails to parse leaves no empty entry behind in
    // sources_.
    return sources_[path] = LayoutValue::parse(path, *text);
}

void LayoutReader::addStyles(const LayoutValue& root)
{
    if (const LayoutValue* styles = root.find("styles"))
        for (const LayoutValue& style : styles->asObject())
            styles_[style.key] = &style;
}

// Lists what an entry is made of, weakest first: its include, its styles, itself.
void LayoutReader::collectLayers(const LayoutValue& entry, LayoutVariables& variables,
                                 std::vector<const LayoutValue*>& layers, int depth)
{
    entry.asObject();
    if (depth > kDeepest)
        entry.fail("styles or includes refer to each other without end");
    if (const LayoutValue* defaults = entry.find("with"))
        for (const LayoutValue& variable : defaults->asObject())
            if (!variables.contains(variable.key))
                variables[variable.key] = substitute(variable, variables);

    if (const LayoutValue* include = entry.find("include")) {
        const LayoutValue& root = source(kFolder + substitute(*include, variables).asString(), include->origin);
        // Styles of an included file stay registered for whatever is read after it, and replace
        // earlier ones of the same name.
        addStyles(root);
        collectLayers(root, variables, layers, depth + 1);
    }
    if (const LayoutValue* style = entry.find("style")) {
        // Style names are separated by spaces and the later wins: in "big red", the keys of red
        // lie over those of big. A style may bring an include and styles of its own, which come
        // before it.
        std::istringstream names(substitute(*style, variables).asString());
        for (std::string name; names >> name;) {
            const auto found = styles_.find(name);
            if (found == styles_.end())
                style->fail("unknown style \"" + name + "\"");
            collectLayers(*found->second, variables, layers, depth + 1);
        }
    }
    layers.push_back(&entry);
}

// The variables are a copy, so what an entry adds reaches its children and decoration but not its
// siblings.
WidgetSpec LayoutReader::readEntry(const LayoutValue& entry, LayoutVariables variables, int depth)
{
    // The entry's own "with" overrides inherited variables and is set before collectLayers, so it
    // also beats the defaults of styles and includes. The whole object is substituted first, so
    // its members do not see one another.
    if (const LayoutValue* with = entry.find("with"))
        for (const LayoutValue& variable : substitute(*with, variables).items)
            variables[variable.key] = variable;
    std::vector<const LayoutValue*> layers;
    collectLayers(entry, variables, layers, depth);

    LayoutValue keys;
    keys.origin = entry.origin;
    // Starts after all layers are collected, so even the weakest is substituted with the complete
    // set of variables.
    for (const LayoutValue* layer : layers)
        mergeLayoutKeys(keys, ownKeys(*layer, variables));

    WidgetSpec spec = readWidgetSpec(keys, colors_);
    spec.children = readEntries(keys.find("children"), variables, depth + 1);
    // Order matters: the children are read with the inherited title, while the decoration sees
    // this entry's own title, or none if it has none.
    variables.erase("title");
    if (const LayoutValue* title = keys.find("title"))
        variables["title"] = *title;
    spec.decor = readEntries(keys.find("decor"), variables, depth + 1);
    checkTree(spec);
    return spec;
}

std::vector<WidgetSpec> LayoutReader::readEntries(const LayoutValue* list, const LayoutVariables& variables, int depth)
{
    std::vector<WidgetSpec> specs;
    if (!list)
        return specs;
    for (const LayoutValue& entry : list->asList()) {
        float index = 0;
        for (const LayoutVariables& copy : repetitions(entry, variables)) {
            // Skipped copies do not advance the index, so they leave no gap: with a step of [0,
            // -50] and the second of three copies unwanted, the others are shifted by 0 and -50.
            if (!isWanted(entry, copy))
                continue;
            WidgetSpec& spec = specs.emplace_back(readEntry(entry, copy, depth));
            if (const LayoutValue* step = entry.find("step")) {
                // The step is added to the points of the place; its share of the parent stays as
                // it was.
                spec.placement.x.place.points += index * step->ofPair(0).asNumber();
                spec.placement.y.place.points += index * step->ofPair(1).asNumber();
            }
            ++index;
        }
    }
    return specs;
}

} // namespace engine
