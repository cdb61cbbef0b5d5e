/*
 * Checks how pictures are found, cached and released, using one sheet and one loose file that the
 * fixture writes into an empty pack. Names resolve through the index or as paths, a held Picture
 * keeps its texture alive, and textureBytes shows what remains after a purge. The picture cache is
 * shared, so the base fixture clears it before and after each test.
 */
#include "engine/base/Log.h"
#include "tests/engine/gfx/TestPictures.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

class Pictures : public PictureTest {
protected:
    Pictures()
    {
        put("images/Pets.png", Image(64, 32));
        put("images/loose.png", Image(20, 10));
        Sandbox::current().put("images/Pets.plist", R"({"texture": "Pets.png", "frames":
            {"face/a.png": {"rect": [4, 2, 16, 8], "slice": [1, 2, 3, 4]}}})");
        Sandbox::current().put("images/index.json", R"({"face/a.png": "images/Pets.plist"})");
    }
};

TEST_F(Pictures, AreFoundHoweverTheyWerePacked)
{
    EXPECT_TRUE(pictures::exists("face/a.png"));
    EXPECT_FALSE(pictures::isSheetLoaded("images/Pets.plist"));
    for (const char* name : {"face/a.png", "images/face/a.png"})
        EXPECT_EQ(pictures::get(name).rect, Rect(4, 2, 16, 8)) << name;
    EXPECT_EQ(pictures::get("face/a.png").slice.right, 3);
    for (const std::string& name :
         {std::string("loose.png"), {"images/loose.png"}, files::fullPath("images/loose.png")})
        EXPECT_EQ(pictures::get(name).size(), Size(20, 10)) << name;
    // Parts are cut to their frame: starting 10 into a width of 16 leaves 6, at x 4 + 10 = 14.
    EXPECT_EQ(pictures::get("face/a.png").part({10, 0, 256, 256}).rect, Rect(14, 2, 6, 8));
}

TEST_F(Pictures, MissingAndDamagedFilesAreEmptyAndOnlyGetReportsThem)
{
    const std::string whole = files::read("images/Pets.png").value_or("");
    // A PNG's closing chunk takes 12 bytes, so losing 14 also damages the chunk before it.
    Sandbox::current().put("cut.png", whole.substr(0, whole.size() - 14));
    Sandbox::current().put("page.png", "<html>Not found</html>");
    Sandbox::current().put("endless.jpg", "\xff\xd8\xff\xe0\xff\xff");
    for (const char* name : {"none.png", "cut.png", "page.png", "endless.jpg", "images", ""})
        EXPECT_FALSE(pictures::find(name)) << name;
    EXPECT_FALSE(pictures::get("gone.png"));
    EXPECT_FALSE(pictures::loadSheet("images/Gone.plist"));
    EXPECT_THAT(takeMissingResources(), testing::ElementsAre("gone.png", "images/Gone.plist"));
}

TEST_F(Pictures, PurgingKeepsWhatIsUsedOrHeld)
{
    Picture used = pictures::get("face/a.png");
    pictures::get("loose.png");
    pictures::purgeUnused();
    EXPECT_EQ(pictures::textureBytes(), 64u * 32 * 4);

    pictures::unloadSheet("images/Pets.plist");
    // The held Picture keeps the texture after the unload, and get returns to it instead of
    // loading a copy.
    EXPECT_EQ(pictures::get("face/a.png").texture, used.texture);

    used = {};
    pictures::loadSheet("images/Pets.plist");
    // A sheet loaded by name stays through a purge until unloadSheet; one that get brought in goes
    // once no Picture uses it.
    pictures::purgeUnused();
    EXPECT_TRUE(pictures::isSheetLoaded("images/Pets.plist"));
    pictures::unloadSheet("images/Pets.plist");
    EXPECT_EQ(pictures::textureBytes(), 0u);

    pictures::get("face/a.png");
    pictures::purgeUnused();
    EXPECT_EQ(pictures::textureBytes(), 0u);
}

TEST_F(Pictures, AnAddedSheetGoesWithTheFirstPurgeAskedForOnceNothingShowsIt)
{
    ASSERT_TRUE(pictures::addSheet("images/Pets.plist"));
    Picture used = pictures::get("face/a.png");
    pictures::purgeUnusedSoon();
    pictures::purgeIfAsked();
    EXPECT_TRUE(pictures::isSheetLoaded("images/Pets.plist"));

    used = {};
    // The earlier request was used up by the purge that found the sheet in use, so this call does
    // nothing.
    pictures::purgeIfAsked();
    EXPECT_TRUE(pictures::isSheetLoaded("images/Pets.plist"));
    pictures::purgeUnusedSoon();
    pictures::purgeIfAsked();
    EXPECT_FALSE(pictures::isSheetLoaded("images/Pets.plist"));
    EXPECT_EQ(pictures::textureBytes(), 0u);
    EXPECT_FALSE(pictures::addSheet("images/Gone.plist"));
    EXPECT_THAT(takeMissingResources(), testing::ElementsAre("images/Gone.plist"));
}

TEST_F(Pictures, AForgottenFileIsReadAgain)
{
    pictures::get("loose.png");
    put("images/loose.png", Image(40, 40));
    // Forgets by path what get knows by its short name; both must lead to the same picture.
    pictures::forgetFile("images/loose.png");
    EXPECT_EQ(pictures::get("loose.png").size(), Size(40, 40));
}

} // namespace
} // namespace engine
