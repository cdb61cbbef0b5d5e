/*
 * Checks faults in layouts at two stages: a bad style stops the build itself, while references to
 * missing pictures, texts or bones pass the build and are reported by checkPack on the finished
 * pack.
 */
#include "tests/pack/PackFixture.h"
#include "tools/pack/check/Checker.h"

using namespace pack;

using LayoutsTest = PackFixture;

TEST_F(LayoutsTest, ABrokenIncludeStopsTheBuildAtItsOwnLine)
{
    put("controls/theme.json", "{}");
    // The fault lies in the included file, so the message must name part.json and its line, not
    // the view.
    put("controls/part.json", "{\n\"style\": \"fancy\" }");
    put("controls/view.ExportJson", R"({ "children": [ { "include": "part.json" } ] })");
    EXPECT_EQ(buildError(), "Resources/controls/part.json:2: unknown style \"fancy\"");
}

TEST_F(LayoutsTest, TheCheckerReportsEachDanglingReferenceOnce)
{
    put("controls/theme.json", R"({ "styles": { "titled": { "decor": [ { "text": "{title}" } ] } } })");
    put("string/ch_text.json", R"({ "known": "Known" })");
    put("images/known.png", "");
    // The repeated picture is still one fault, and "unwritten" becomes a text id only through the
    // style's {title}.
    put("controls/view.ExportJson", R"({ "children": [ { "text": "known" }, { "picture": "known.png" },
        { "repeat": 3, "picture": "lost.png" },
        { "style": "titled", "title": "unwritten" },
        { "bones": "ghost", "movement": "float" } ] })");
    ASSERT_EQ(buildError(), "");

    std::vector<std::string> faults = checkPack(folders.output);
    // checkPack covers the whole pack, so faults outside the layouts are dropped before the exact
    // comparison.
    std::erase_if(faults, [](const std::string& fault) { return !fault.starts_with("controls/"); });
    EXPECT_THAT(faults, testing::ElementsAre("controls/view.ExportJson:2: unknown picture \"lost.png\"",
                                             "controls/view.ExportJson:3: unknown text id \"unwritten\"",
                                             testing::StartsWith("controls/view.ExportJson:4: bones/ghost")));
}
