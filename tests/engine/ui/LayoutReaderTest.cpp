/*
 * Reads small layouts from strings and checks the widget specs, or the errors, that come out. A
 * map stands in for the disk and holds a theme, a file to include and the layout under test, so no
 * real file is touched. The tests cover which of several keys wins, how repeats and includes fill
 * in names, and whether a fault points at its line.
 */
#include "engine/ui/layout/LayoutReader.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

WidgetSpec read(const std::string& layout)
{
    const std::map<std::string, std::string> files = {
        {"controls/theme.json", R"({ "colors": { "ink": "#102030" }, "styles": {
            "body": { "type": "text", "font": 20, "color": "ink" },
            "big": { "style": "body", "font": 40 },
            "corner": { "right": 5, "top": 5, "size": 10 },
            "titled": { "decor": [ { "if": "title", "text": "{title}" } ] },
            "endless": { "style": "endless" } } })"},
        {"controls/stat.json", R"({ "name": "{stat}_all", "with": { "stat": "hp", "full": 30 },
            "children": [ { "name": "{stat}_bar", "type": "bar", "percent": "{full}" } ] })"},
        {"controls/test.json", layout}};
    // An empty optional means that there is no such file, which the reader turns into an error of
    // its own. It asks for the theme by itself, and looks for "stat.json" under controls/.
    return LayoutReader([&](const std::string& path) -> std::optional<std::string> {
               return files.contains(path) ? std::optional(files.at(path)) : std::nullopt;
           })
        .read("controls/test.json");
}

std::vector<std::string> names(const std::vector<WidgetSpec>& specs)
{
    std::vector<std::string> found;
    found.reserve(specs.size());
    for (const WidgetSpec& spec : specs)
        found.push_back(spec.name);
    return found;
}

} // namespace

TEST(LayoutReader, OwnKeysWinOverStylesAndDisplaceTheirPlace)
{
    const WidgetSpec spec = read(R"({ "style": "big corner", "color": "#ff000080", "left": 7 })");
    // "big" builds on "body" and replaces its font of 20, while the last two digits of the colour,
    // 80, are the alpha of 128.
    EXPECT_EQ(spec.font, 40);
    EXPECT_EQ(spec.color, (Color{255, 0, 0, 128}));
    // A length is a share of the parent and an offset. The entry's "left" pushes out the "right"
    // of "corner", while its "top" of 5 stays, as the full height less 5.
    EXPECT_EQ(spec.placement.x.place, (Length{0, 7}));
    EXPECT_EQ(spec.placement.x.length, (Length{0, 10}));
    EXPECT_EQ(spec.placement.y.place, (Length{1, -5}));
}

TEST(LayoutReader, RepeatsAndIncludesFillInVariables)
{
    const WidgetSpec spec = read(R"({ "children": [
        { "repeat": "10..9", "name": " a{nn}_{i}" },
        { "repeat": 2, "as": "day", "name": "{day}", "children": [ { "repeat": ["x"], "name": "{day}{n}" } ] },
        { "include": "stat.json" },
        { "include": "stat.json", "repeat": [ { "stat": "atk", "full": 70 } ], "children": [ { "name": "extra" } ] } ] })");
    // {n} is the item itself, {nn} pads it to two digits and {i} counts from 0, so "10..9" runs
    // downwards and gives 10_0 and 09_1.
    ASSERT_THAT(names(spec.children), testing::ElementsAre(" a10_0", " a09_1", "1", "2", "hp_all", "atk_all"));
    // The inner repeat has its own {n}, "x", and still sees the outer {day}, which is 2 here.
    EXPECT_THAT(names(spec.children[3].children), testing::ElementsAre("2x"));
    // Children written beside an include are added after those of the included file.
    EXPECT_THAT(names(spec.children[5].children), testing::ElementsAre("atk_bar", "extra"));
    // Without values of its own the include falls back on those under "with"; the next one
    // overrides them with 70.
    EXPECT_EQ(spec.children[4].children[0].percent, 30);
    EXPECT_EQ(spec.children[5].children[0].percent, 70);
}

TEST(LayoutReader, ATitleBelongsToOneWidgetOnly)
{
    const WidgetSpec spec = read(R"({ "style": "titled", "title": "hello", "children": [ { "style": "titled" } ] })");
    ASSERT_EQ(spec.decor.size(), 1u);
    EXPECT_EQ(spec.decor[0].textId, "hello");
    // The child shares the style but not the title, so the condition in its decor fails.
    EXPECT_TRUE(spec.children[0].decor.empty());
}

TEST(LayoutReader, FaultsNameTheirLineAndReason)
{
    const std::pair<const char*, const char*> kFaults[] = {
        {R"({ "colour": "ink" })", "unknown key \"colour\""},
        {R"({ "style": "body bold" })", "unknown style \"bold\""},
        {R"({ "style": "body", "color": "mauve" })", "unknown colour"},
        {R"({ "style": "body", "track": "a.png" })", "takes no \"track\""},
        {R"({ "at": ["half", 3] })", "takes a length"},
        {R"({ "at": [1, 2, 3] })", "cannot take 3 values"},
        {R"({ "x": 1, "left": 2 })", "both place"},
        {R"({ "visible": 0 })", "true or false"},
        {R"({ "name": "a{n}" })", "unknown variable {n}"},
        {R"({ "repeat": "many" })", "\"repeat\" takes"},
        {R"({ "name": "a" }, { "row": 0, "children": [ { "name": "a" } ] })", "used twice"},
        {R"({ "row": 0, "visible": false })", "needs a name"},
        {R"({ "include": "nowhere.json" })", "no file controls/nowhere.json"},
        {R"({ "animations": { "in": { "ghost": [ { "t": 0, "opacity": 0 } ] } } })", "unknown \"ghost\""},
        {R"({ "name": "a" "x": 1 })", "comma"},
    };
    for (const auto& [entry, reason] : kFaults) {
        try {
            read(std::string("{ // a comment\n\"children\": [\n") + entry + "\n] }");
            ADD_FAILURE() << entry << " was accepted";
        } catch (const LayoutError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(reason));
            EXPECT_EQ(*error.origin.file, "controls/test.json") << entry;
            EXPECT_EQ(error.origin.line, 3) << entry;
        }
    }
    // This style names itself, so following it must end in an error and not go on for ever.
    EXPECT_THROW(read(R"({ "style": "endless" })"), LayoutError);
}
