/*
 * Runs whole builds in the fixture's folders and checks what they write, leave alone or refuse.
 * buildPack returns true when it had work to do and false when nothing had changed, and throws on
 * a fault, which buildError turns into text. The tests change sources or outputs between builds
 * and look at the difference.
 */
#include "tests/pack/PackFixture.h"
#include "tools/pack/check/Checker.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using BuildTest = PackFixture;

// The colour may itself hold braces, as "{tone}" does: fmt does not read its arguments as format
// text, so the expression reaches the packer intact.
std::string square(std::string_view name, std::string_view color)
{
    return fmt::format(R"(<art><picture name="{}" size="4"><rect width="4" height="4" fill="{}"/></picture></art>)",
                       name, color);
}

TEST_F(BuildTest, RedoesOnlyWhatChangedAndRemovesWhatIsStale)
{
    // Only A uses the tone, so a change of this file must reach A and leave B alone.
    put("art/palette.svg", R"(<art><let tone="#f00"/></art>)");
    put("images/A.sheet/a.svg", square("a.png", "{tone}"));
    put("images/B.sheet/b.svg", square("b.png", "#00f"));
    put("images/notes.txt", "copied");
    ASSERT_TRUE(buildPack(folders));
    EXPECT_FALSE(buildPack(folders));
    EXPECT_EQ(output("images/notes.txt"), "copied");
    const std::string red = output("images/A.png");
    // Set back an hour, the time shows a rewrite of B.png even if both builds fall within one tick
    // of the file clock.
    const auto untouched = fs::last_write_time(folders.output + "/images/B.png") - std::chrono::hours(1);
    fs::last_write_time(folders.output + "/images/B.png", untouched);

    put("art/palette.svg", R"(<art><let tone="#00ff00"/></art>)");
    fs::remove(folders.source + "/images/notes.txt");
    ASSERT_TRUE(buildPack(folders));
    EXPECT_NE(output("images/A.png"), red);
    EXPECT_EQ(fs::last_write_time(folders.output + "/images/B.png"), untouched);
    EXPECT_EQ(output("images/notes.txt"), "");

    // No source changes here, so the next build must notice the missing output itself.
    fs::remove(folders.output + "/images/A.png");
    EXPECT_THAT(checkPack(folders.output), Contains(HasSubstr("images/A.png is missing")));
    ASSERT_TRUE(buildPack(folders));
    EXPECT_NE(output("images/A.png"), "");
}

TEST_F(BuildTest, LeavesAFolderThatIsNoPackAlone)
{
    // A file no build has written makes the folder a stranger's: the build must refuse it and
    // leave the file as it was.
    storeFile(folders.output + "/thesis.txt", "precious");
    EXPECT_THAT(buildError(), HasSubstr("neither empty nor a pack"));
    EXPECT_EQ(output("thesis.txt"), "precious");
}

TEST_F(BuildTest, ABrokenSourceStopsEveryBuildWithFileLineAndReason)
{
    const auto picture = [](std::string_view body) {
        return fmt::format("<art><picture name='p.png' size='8'>\n{}</picture></art>", body);
    };
    // Each fault is on line 2.
    const std::array<std::string, 3> cases[] = {
        {"images/a.svg", picture("<rect x=1/>"), "ATTRIBUTE"},
        {"images/a.svg", picture("<rect x='{nope}'/>"), "no variable \"nope\""},
        {"images/a.svg", picture("<rect x='{1/0}'/>"), "division by zero"},
        {"images/a.svg", picture("<pil/>"), "<pil> is neither SVG nor a template"},
        {"images/a.svg", picture("<rect fill='dark(#fff,1)'/>"), "braces missing"},
        {"images/a.svg", picture("<for a='1 2' b='1'/>"), "differ in length"},
        {"images/a.svg", picture("<reuse picture='p.png'/>"), "reused within itself"},
        {"images/a.svg", "<art><template name='t'>\n<t/></template><t/></art>", "calls itself"},
        {"images/a.svg", "<art>\n<picture name='p.png' size='8' slice='5'/></art>", "insets do not fit"},
        {"images/B.sheet/b.svg", "<art>\n<picture name='taken.png' size='8'/></art>", "also drawn at images/A.sheet"},
        {"images/sparks.plist", "{\n\"life\" 1}", "colon"},
        {"music/a.score", "sound a.mp3\nplay kazoo\nC4", "no instrument \"kazoo\""},
        {"music/a.score", "play sine\nC4 H4", "\"H4\" is not a note"},
        {"music/a.score", "play sine\nC4 D4 | E4 |", "a bar has 1 steps"},
        {"music/a.score", "\ninstrument pipe atack=1", "no option \"atack\""},
    };
    // Takes the name that the B.sheet case then tries to draw a second time.
    put("images/A.sheet/a.svg", square("taken.png", "#000"));
    // Defines the instrument sine, which the cases in a.score play without defining it themselves.
    put("music/0.score", "instrument sine partials=1:1\nsound first.mp3\nplay sine step=.1\nC4");
    for (const auto& [source, text, reason] : cases) {
        put(source, text);
        // A message starts like "Resources/images/a.svg:2: ", followed by the reason.
        EXPECT_THAT(buildError(), testing::AllOf(HasSubstr("Resources/" + source + ":2: "), HasSubstr(reason)));
        EXPECT_NE(buildError(), "") << "a failed build must not count as done";
        // Many cases share a path or a folder, so a source left behind could fail the next case
        // for the wrong reason.
        fs::remove(folders.source + '/' + source);
    }
    // With the broken sources gone the build succeeds, so the two shared ones were not to blame.
    EXPECT_EQ(buildError(), "");
}

} // namespace
} // namespace pack
