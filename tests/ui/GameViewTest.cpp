/*
 * Checks how a loaded view passes on its buttons, fits its parts to a new height and fills its
 * texts and bars. Page writes a theme and a small layout into the sandbox and loads them, so the
 * expected positions follow from the numbers in that text. Widgets tied to an edge have twins
 * placed by number, and both must land in the same place once GameView's shifts have run. Wrong
 * paths are read back with takeMissingResources.
 */
#include "engine/base/Log.h"
#include "tests/support/Sandbox.h"
#include "tests/ui/ScreenTest.h"

namespace {

using testing::ElementsAre;

/// A page whose title and list are tied to the edges while their twins are placed by number.
struct Page : GameView {
    explicit Page(int& tapCount) : taps(tapCount) {}

    bool init() override
    {
        Sandbox::current().useEmptyPack();
        Sandbox::current().put("music/click.mp3", "");
        Sandbox::current().put("controls/theme.json", R"({ "colors": {}, "styles": {} })");
        // The page is 1010 high. plain_title, 60 high around y 970, ends at 1000, which is the 10
        // from the top that tied_title asks for; plain_back, 900 high around 460, runs from 10 to
        // 910 and so matches 100 and 10.
        Sandbox::current().put("controls/test_page.ExportJson", R"({ "size": [600, 1010], "children": [
            { "name": "tied_title", "size": [200, 60], "top": 10 },
            { "name": "plain_title", "size": [200, 60], "y": 970 },
            { "name": "tied_back", "width": 500, "top": 100, "bottom": 10 },
            { "name": "plain_back", "size": [500, 900], "y": 460 },
            { "name": "low_back", "size": [500, 900], "anchor": [0, 0], "at": [50, 10] },
            { "name": "list", "type": "scroll", "width": 100, "left": 0, "top": 100, "bottom": 10 },
            { "name": "card", "size": 200, "children": [
                { "name": "go", "type": "button", "size": 100 }, { "name": "bar", "type": "bar", "size": 10 } ] } ] })");
        loadView("test_page.ExportJson");
        onButton("go", [this] { ++taps; });
        return true;
    }

    int& taps;
};

using GameViewTest = ScreenTest;

TEST_F(GameViewTest, TheSceneHearsAButtonFirstAndMayStopItOrRemoveTheView)
{
    int taps = 0;
    const WeakPtr<Page> page = engine::create<Page>(taps);
    scene->addChild(page);
    tap("go");
    EXPECT_EQ(taps, 0) << "the parent is no delegate";

    host->addChild(page);
    host->answer = [] { return false; };
    tap("go");
    EXPECT_THAT(host->heard, ElementsAre("go"));
    EXPECT_EQ(taps, 0);

    // The view leaves its parent in the middle of its own tap. Its handler must still run, so taps
    // becomes 1, and the view is gone once the tap is over.
    host->answer = [&] {
        page->removeFromParent();
        return true;
    };
    tap("go");
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(page);
}

TEST_F(GameViewTest, ShiftsAgreeWithEdgeRulesAndCanBeRepeated)
{
    int taps = 0;
    Page* page = engine::create<Page>(taps);
    host->addChild(page);
    // 900 comes twice to show that a repeated shift does not add up; 1290 is taller than the
    // layout, so the shifts go the other way.
    for (const float height : {900.f, 900.f, 1290.f}) {
        page->setDetail(height, {120, 90});
        GameView::setScrollPos(widgetAt<ScrollArea>(page, "list"), height);
        EXPECT_EQ(page->rootWidget->boundingBox(), engine::Rect(120, 90, 600, height));
        EXPECT_EQ(widgetAt<ScrollArea>(page, "list")->innerSize().height, height - 110);
        for (const std::string kind : {"tied_", "plain_"}) {
            GameView::setTitlePos(find(kind + "title"), height);
            GameView::setBackPos(find(kind + "back"), height);
            EXPECT_EQ(find(kind + "title")->boundingBox().top(), height - 10) << kind;
            EXPECT_EQ(find(kind + "back")->boundingBox(), engine::Rect(50, 10, 500, height - 110)) << kind;
        }
        // Half the loss, whatever the anchor.
        GameView::setBackPos(find("low_back"), height);
        // At 900 the loss is 110, so the bottom goes from 10 to -45; at 1290 it rises by 140 to
        // 150.
        EXPECT_EQ(find("low_back")->boundingBox(), engine::Rect(50, 10 - (1010 - height) / 2, 500, height - 110));
    }
}

TEST_F(GameViewTest, AnArmatureHangsFromTheUpperRightOnlyWithTwoPositiveOffsets)
{
    // The place is the box's size less the offsets: 20 from the top and 30 from the right of 200
    // give (170, 180). If either offset is zero or negative, it stays at (0, 0).
    const std::tuple<float, float, Vec2> cases[] = {
        {20, 30, {170, 180}}, {250, 20, {180, -50}}, {0, 30, {0, 0}}, {20, -5, {0, 0}}};
    for (const auto& [fromTop, fromRight, place] : cases) {
        auto* box = engine::create<Widget>();
        box->setSize({200, 200});
        GameView::addArmature(box, "warn_animation", "shake", fromTop, fromRight);
        GameView::addArmature(box, "warn_animation", "shake", 1, 1);
        ASSERT_EQ(box->children().size(), 1u);
        EXPECT_EQ(box->childByTag(GameView::kArmatureTag)->position(), place) << fromTop << " " << fromRight;
    }

    auto* bare = engine::create<Widget>();
    GameView::addArmature(bare, "warn_animation", "wobble", 20, 20);
    EXPECT_TRUE(bare->children().empty());
    EXPECT_THAT(engine::takeMissingResources(), ElementsAre(testing::HasSubstr("wobble")));
}

TEST_F(GameViewTest, FillingClampsBarsAndReportsOnlyAWrongPath)
{
    int taps = 0;
    Widget* root = engine::create<Page>(taps)->rootWidget;
    Widget* card = widgetAt(root, "card");
    EXPECT_EQ(GameView::setprecentLoad(card, "bar", 150, 80, 0)->percent(), 80);
    EXPECT_EQ(GameView::setprecentLoad(card, "bar", -5, 80, 10)->percent(), 10);
    EXPECT_FALSE(GameView::setprecentLoad(root, "bar", 1)) << "not a direct child";
    EXPECT_FALSE(GameView::sprintTxtWord(card, "bar", "%d", 1)) << "not a text";

    // A total of 0 gives 0 percent. fill looks below the direct children, which setprecentLoad
    // does not.
    fill::bar(root, "bar", 3, 0);
    EXPECT_EQ(widgetAt<ProgressBar>(root, "card/bar")->percent(), 0);
    fill::text(nullptr, "go", "unseen");
    fill::text(root, "list/go", "unseen");
    // Just the wrong path is reported: a null root and the two failed calls above leave no entry.
    EXPECT_THAT(engine::takeMissingResources(), ElementsAre("widget list/go"));
}

TEST(FillTest, ALongNameIsCutWithAnEllipsisAtItsOwnSize)
{
    constexpr float kRoom = 200;
    constexpr float kFont = 24;
    Ptr<Widget> root = Widget::create();
    Text* name = Text::create({}, kFont);
    name->setName("name");
    name->setWrapping(false);
    name->setLengths(kRoom, std::nullopt);
    root->addChild(name);

    fill::cutText(root.get(), "name", "Ann");
    // A name that fits stays whole, and its line height is the measure for a font that has not
    // shrunk.
    EXPECT_EQ(name->text(), "Ann");
    const float lineHeight = name->textSize().height;
    for (const std::string hostile :
         {"%s%n%x Dragonslayer of the Northern Wastes", "好好好好好好好好好好好好好好好好"}) {
        fill::cutText(root.get(), "name", hostile);
        const std::string& shown = name->text();
        ASSERT_TRUE(shown.ends_with("\u2026")) << shown;
        const std::string kept = shown.substr(0, shown.size() - std::string("\u2026").size());
        EXPECT_TRUE(hostile.starts_with(kept)) << shown;
        EXPECT_GT(kept.size(), 3u) << shown;
        EXPECT_LE(name->textSize().width, kRoom) << shown;
        EXPECT_FLOAT_EQ(name->textSize().height, lineHeight) << "shrunk: " << shown;
    }
    // The Chinese name comes last in the loop. Its characters and the ellipsis take three bytes
    // each in UTF-8, so a cut inside one would leave a remainder.
    EXPECT_EQ(name->text().size() % 3, 0u) << "a Chinese name is cut between its characters";
}

} // namespace
