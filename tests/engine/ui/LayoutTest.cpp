/*
 * Shows layouts in a running scene and compares the boxes, drawings and animations that result
 * with numbers worked out by hand. Most tests build a tree from a layout string, change something,
 * such as a size or a text, and measure again, since a layout has to keep holding after it is
 * loaded. Boxes come from the widgets, while drawnLeft() looks at what is really drawn, because an
 * animation shifts the drawing and leaves the box alone.
 */
#include "engine/base/Log.h"
#include "engine/gfx/DrawList.h"
#include "tests/engine/ui/Stage.h"

using namespace engine;

namespace engine {

// Has to be in the namespace of Rect, where the test library finds it by the argument's type.
// Failed comparisons then show readable numbers.
void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << rect.left() << ',' << rect.bottom() << ' ' << rect.size.width << 'x' << rect.size.height;
}

} // namespace engine

namespace {

class Layout : public Stage {
protected:
    Rect box(std::string_view name) { return find(name)->worldBox(); }

    /// The left edge of all that the scene draws.
    float drawnLeft()
    {
        DrawList list;
        list.reset(scene->size());
        scene->visit(list, {});
        // Takes the first batch, so the scene must draw something before this is called.
        return list.batches().front().bounds.left;
    }
};

} // namespace

TEST_F(Layout, EdgesAndSharesFollowAResizedParent)
{
    Widget* root = show(R"({ "size": [600, 1000], "children": [
        { "name": "title", "top": 10, "size": [100, 50] },
        { "name": "fixed", "at": [30, 900], "size": 20 },
        { "name": "list", "style": "scroll", "inset": [20, 100], "children": [
            { "name": "first", "top": 0, "left": 0, "size": ["50%-10", 40] } ] },
        { "row": 10, "top": 0, "right": 0, "children": [ { "repeat": 2, "name": "b{n}", "size": 40 } ] } ] })");
    // No horizontal place is given, so the title is centred: (600 - 100) / 2 = 250. Its bottom is
    // 1000 - 10 - 50 = 940.
    EXPECT_EQ(box("title"), Rect(250, 940, 100, 50));

    root->setSize({400, 800});
    EXPECT_EQ(box("title"), Rect(150, 740, 100, 50));
    // "at" places the centre in plain points, so this one box stays where it was after the resize.
    EXPECT_EQ(box("fixed"), Rect(20, 890, 20, 20));
    EXPECT_EQ(box("list"), Rect(20, 100, 360, 600));
    // Half of the list's new width of 360, less 10, is 170.
    EXPECT_EQ(box("first"), Rect(20, 660, 170, 40));
    // Two boxes of 40 and a gap of 10 take 90, so the row starts at 400 - 90 = 310.
    EXPECT_EQ(box("b1"), Rect(310, 760, 40, 40));
    EXPECT_TRUE(root->childByName("b2")) << "a ruler's children belong to its parent";
}

TEST_F(Layout, ShiftsByCodeNeverAddToThoseOfTheLayout)
{
    // The shift comes once after the resize and once before it. In the first round the last
    // setSize() repeats the size already set, and the title must still return to its edge.
    for (const bool resizeFirst : {true, false}) {
        Widget* root = show(R"({ "size": [600, 1000], "children": [ { "name": "title", "top": 0, "size": 50 } ] })");
        Widget* title = root->childByName<Widget>("title");
        if (resizeFirst)
            root->setSize({600, 900});
        title->setY(title->layoutPosition().y - 100);
        root->setSize({600, 900});
        EXPECT_EQ(title->boundingBox().top(), 900);
    }
}

TEST_F(Layout, FlowsArrangeTheirChildren)
{
    Widget* root = show(R"({ "children": [ { "size": [600, 1000], "children": [
        { "name": "grid", "grid": [2, 10, 20], "left": 0, "bottom": 0, "children": [
            { "repeat": 3, "name": "cell{n}", "size": [50, 30] } ] },
        { "row": 0, "justify": "spread", "left": 20, "right": 20, "y": 500, "children": [
            { "repeat": 3, "name": "spread{n}", "size": 40 } ] },
        { "name": "list", "style": "scroll", "size": 200, "left": 0, "top": 0, "column": 10, "children": [
            { "repeat": 5, "name": "row{n}", "left": 5, "right": 5, "height": 100 } ] } ] } ] })");
    // The root gives no size and takes that of its child.
    EXPECT_EQ(root->size(), Size(600, 1000));
    // Two columns of 50 with a gap of 10 make 110, and two rows of 30 with a gap of 20 make 80.
    // Cells fill from the top, so the third is at the bottom left.
    EXPECT_EQ(box("grid"), Rect(0, 0, 110, 80));
    EXPECT_EQ(box("cell2"), Rect(60, 50, 50, 30));
    EXPECT_EQ(box("cell3"), Rect(0, 0, 50, 30));
    // The row runs from 20 to 580. Spreading leaves equal gaps of (560 - 120) / 2 = 220, which
    // puts the second box in the middle.
    EXPECT_EQ(box("spread2").center().x, 300);
    EXPECT_EQ(box("spread3").right(), 580);
    // Five rows of 100 and four gaps of 10.
    EXPECT_EQ(find("list")->innerSize(), Size(200, 540));
    EXPECT_EQ(box("row1"), Rect(5, 900, 190, 100));
}

TEST_F(Layout, TextsGrowAwayFromTheirEdgeAndStayInTheirBox)
{
    // Joins the parts with a slash, to show that the text was split at its colon.
    setLayoutTextLookUp([](const std::string& id, const std::string& category) { return category + "/" + id; });
    show(R"({ "size": 600, "children": [
        { "name": "free", "style": "body", "right": 10, "text": "tips:tips_3" },
        { "name": "wrapped", "style": "body", "top": 0, "wrap": 150 },
        { "name": "fitted", "style": "body", "fit": 220 } ] })");
    EXPECT_EQ(find<Text>("free")->text(), "tips/tips_3");
    // The height of one line, measured before the longer text is set.
    const float line = box("free").size.height;
    for (const char* name : {"free", "wrapped", "fitted"})
        find<Text>(name)->setText("Quite a few words to show");

    EXPECT_FLOAT_EQ(box("free").right(), 590);
    EXPECT_FLOAT_EQ(box("wrapped").top(), 600);
    EXPECT_GT(box("wrapped").size.height, 2 * line);
    // The fitted text shrinks instead of wrapping, so it ends up lower than a line. One point over
    // the limit of 220 is allowed.
    EXPECT_LE(find<Text>("fitted")->textSize().width, 221);
    EXPECT_LT(box("fitted").size.height, line);
}

TEST_F(Layout, AnimationsReplayAndStopWithoutMovingTheWidget)
{
    Widget* root = show(R"({ "size": 600, "children": [ { "name": "banner", "fill": "red", "left": 100, "size": 50 } ],
        "animations": { "in": { "banner": [ { "t": 0, "move": [400, 0] }, { "t": 1, "move": [200, 0] } ] } } })");
    for (int round = 0; round < 2; ++round) {
        root->playAnimation("in");
        EXPECT_EQ(drawnLeft(), 500);
        stepSeconds(0.5);
        EXPECT_NEAR(drawnLeft(), 400, 4);
        stepSeconds(0.6);
        // After 1.1 seconds the last key still holds: 100 + 200. The second round must start from
        // the first key again.
        EXPECT_EQ(drawnLeft(), 300);
        EXPECT_FALSE(root->isAnimationPlaying());
    }
    // The drawing is at 300 here, yet the box never left 100. Stopping drops the shift that was
    // still held.
    EXPECT_EQ(box("banner").left(), 100);
    root->stopAnimation();
    EXPECT_EQ(drawnLeft(), 100);
}

TEST_F(Layout, AMissingLayoutIsReportedAndNotInvented)
{
    EXPECT_EQ(loadLayout("controls/nowhere.ExportJson"), nullptr);
    EXPECT_THAT(takeMissingResources(), testing::ElementsAre("controls/nowhere.ExportJson"));
}
