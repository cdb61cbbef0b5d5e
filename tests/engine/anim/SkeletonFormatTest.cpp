/*
 * Checks the skeleton reader by parsing small JSON texts and looking at the poses, names and
 * errors that come out. The helpers wrap a fragment into a whole file and serve it from memory, so
 * no test touches the disk. Most tests then sample a movement at a chosen time and compare it with
 * a value worked out by hand.
 */
#include "engine/anim/format/SkeletonReader.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

SkeletonData parse(const std::string& text, const std::string& shared = "{}")
{
    const std::map<std::string, std::string> files{{"bones/fx/fire.ExportJson", text}, {"bones/shared.json", shared}};
    // Any other path answers nullopt, as a missing file would. The file's own name matters too:
    // $name stands for fire.
    return readSkeleton("bones/fx/fire.ExportJson", [&](const std::string& path) {
        return files.contains(path) ? std::optional(files.at(path)) : std::nullopt;
    });
}

SkeletonData twoSecondsOf(const std::string& bones)
{
    // Everything before the bones is on the first line, which the test of line numbers relies on.
    return parse(R"({"movements": {"m": {"length": 2, "bones": [)" + bones + "]}}}");
}

TEST(SkeletonFormat, ValuesFollowTheirKeysFormulasAndClocks)
{
    // The clip is 2 s long. Keys without times are spread evenly, so 0, 10, 0 is at 5 after 1.5 s.
    // The key at 50% falls at 1 s, and easing in gives 8 * 0.25 = 2 halfway there. With a delay of
    // 1 the keys fill the remaining second. With a cycle of 0.5 and a delay of 0.1, time 0 is 0.4
    // into the previous cycle, so 10 * 0.4 / 0.5 = 8.
    const struct {
        const char* bone;
        float time;
        float x;
    } cases[] = {
        {R"j("x": "2 + 3*(4-1) - -1")j", 1, 12},
        {R"j("x": "0, 10, 0")j", 1.5f, 5},
        {R"j("x": "1:10, 2:20")j", 0.5f, 10},
        {R"j("x": "0:0, 50%:max(4,8) in")j", 0.5f, 2},
        {R"j("x": "0, 8", "ease": "step")j", 1.9f, 0},
        {R"j("x": "6*wave(1)")j", 0.5f, 6},
        {R"j("x": "0, 10", "delay": 1)j", 1.5f, 5},
        {R"j("x": "0, 10", "cycle": 0.5, "delay": 0.1)j", 0, 8},
        {R"j("turn": 90, "scale": 2, "children": [{"y": 5}])j", 0, 10},
        {R"j("repeat": 4, "x": "i*100/n + $k")j", 0, 79},
        {R"j("each": [{"p": 1}, {"p": 7}], "x": "$p")j", 0, 7},
    };
    for (const auto& [bone, time, x] : cases) {
        // The last pose belongs to the child or to the last copy, whichever the case adds.
        const BonePose last = twoSecondsOf(std::string("{") + bone + "}").movements[0].poseAt(time).back();
        EXPECT_NEAR(last.transform.tx, x, 1e-3) << bone;
    }
}

TEST(SkeletonFormat, ChildrenInheritTintAndShowOnlyDuringTheirParentsLife)
{
    const SkeletonData data = twoSecondsOf(R"({"delay": 0.5, "life": 1, "opacity": 0.5, "color": "#f00, #0000ff",
        "add": true, "children": [{"opacity": 0.5, "picture": "a.png, none, b.png, c.png"}]})");
    const Movement& movement = data.movements[0];
    // The parent lives from 0.5 to 1.5 s, so both times fall just outside. Index 1 is the child.
    EXPECT_FALSE(movement.poseAt(0.4f)[1].shown);
    EXPECT_FALSE(movement.poseAt(1.6f)[1].shown);
    // Four pictures share a life of 1 s, a quarter each. At 0.8 s, 0.3 of it has passed, which is
    // the second, none; at 1 s it is the third.
    EXPECT_EQ(movement.poseAt(0.8f)[1].picture, Bone::kNone);
    const BonePose middle = movement.poseAt(1)[1];
    // Halfway from red to blue, with the two opacities multiplied: 0.5 * 0.5 = 0.25.
    EXPECT_THAT(middle.tint, testing::ElementsAre(0.5f, 0, 0.5f, 0.25f));
    EXPECT_EQ(data.names.at(middle.picture), "b.png");
    EXPECT_TRUE(movement.bones[1].additive);
}

TEST(SkeletonFormat, RandomValuesDifferBetweenCopiesButNotBetweenAxes)
{
    const auto poses = twoSecondsOf(R"j({"repeat": 2, "scale": "rand(1,2)"})j").movements[0].poseAt(0);
    EXPECT_NE(poses[0].transform.a, poses[1].transform.a);
    // Without a turn, a and d are the scales of the two axes, so one draw must serve both.
    EXPECT_EQ(poses[0].transform.a, poses[0].transform.d);
}

TEST(SkeletonFormat, AFileBuildsOnItsIncludesPartsAndFamily)
{
    const SkeletonData data = parse(
        R"({"include": "shared.json", "bones": [{"use": "limb", "params": {"reach": "$far"}}],
            "movements": {"$name": {"tracks": {"arm": {"y": 2}}}, "slow": {"like": "$name", "length": 3}}})",
        R"({"params": {"far": 1}, "family": {"fire": {"far": 30}, "ice": {"far": 50}},
            "parts": {"limb": {"name": "arm", "params": {"reach": 0}, "x": "$reach"}},
            "movements": {"$name": {"length": 1, "loop": true, "tracks": {"arm": {"x": 4}}}}})");
    ASSERT_TRUE(data.find("fire") && data.find("slow"));
    EXPECT_TRUE(data.find("fire")->loop);
    // The family entry for fire sets far to 30 in place of 1, and reach passes it to the part's x.
    // The shared track adds 4 and the file's own track adds the y of 2, so tracks of one name are
    // merged.
    EXPECT_EQ(data.find("fire")->poseAt(0)[0].transform.apply(Vec2()), Vec2(34, 2));
    // At rest no track applies, which leaves the 30 alone.
    EXPECT_EQ(data.rest.poseAt(0)[0].transform.apply(Vec2()), Vec2(30, 0));
}

TEST(SkeletonFormat, FaultsAreRefusedWithTheirLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"rotation": 1})", "unknown key"},
        {R"({"x": "1 +"})", "number is missing"},
        {R"({"x": "0, 1 softly"})", "unknown easing"},
        {R"({"x": "1:0, 0:1"})", "order of time"},
        {R"({"x": "0, t"})", "formula of the time"},
        {R"({"color": "red"})", "colour"},
        {R"({"picture": "$tint.png"})", "unknown parameter"},
        {R"({"use": "nothing"})", "names nothing"},
        {R"({"repeat": 1e9})", "too many bones"},
    };
    for (const auto& [bone, reason] : cases) {
        try {
            twoSecondsOf(std::string("\n") + bone);
            ADD_FAILURE() << bone;
        } catch (const SkeletonError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(reason));
            EXPECT_EQ(error.line, 2) << bone;
        }
    }
    // Faults of a whole movement: a track for a bone that does not exist, a movement that is like
    // itself, and one without a length.
    EXPECT_THROW(parse(R"({"movements": {"m": {"length": 1, "tracks": {"tail": {"x": 1}}}}})"), SkeletonError);
    EXPECT_THROW(parse(R"({"movements": {"m": {"like": "m"}}})"), SkeletonError);
    EXPECT_THROW(parse(R"({"movements": {"m": {"loop": true}}})"), SkeletonError);
}

} // namespace
