/*
 * Renders small scenes offscreen and compares single pixels with colours worked out beforehand.
 * Each test adds nodes to the fixture's scene or fills a draw list, captures a frame and reads it
 * through at(), in points counted from the bottom left. Two tests also question a draw list
 * directly, one about its call count and one about its clip stack.
 */
#include "engine/host/Host.h"
#include "engine/host/Window.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Polygon.h"
#include "engine/ui/Button.h"
#include "tests/engine/gfx/TestPictures.h"
#include "tests/support/Frames.h"

#include <algorithm>

namespace engine {
namespace {

/// Draws a scene with real GL, one pixel to a point.
class Drawing : public PictureTest {
protected:
    // Sprites end up centred on position, while colour layers start at it with their lower left
    // corner. Without a parent the node joins the scene.
    template <class T>
    T* add(T* node, Vec2 position, Node* parent = nullptr)
    {
        node->setPosition(position);
        (parent ? parent : scene_)->addChild(node);
        return node;
    }

    void draw() { frame_ = host_.capture(); }
    // Image rows run down from the top, scene points up from the bottom: in a frame 200 high, y 0
    // is row 199.
    Color at(int x, int y) const { return frame_.at(x, frame_.height - 1 - y); }

    OffscreenHost host_{{720, 200}};
    Scene* scene_ = runEmptyScene();
    Image frame_;
};

TEST_F(Drawing, SpritesKeepTheirWayUpAndTakeTheirPaint)
{
    Image corner(20, 20, kGreen);
    for (int y = 0; y < 10; ++y)
        std::fill_n(&corner.at(0, y), 10, kRed);
    put("corner.png", corner);
    put("veil.png", Image(20, 20, kWhite.withAlpha(128)));
    put("tile.png", Image(21, 21, kRed));
    add(ColorLayer::create(kBlue), {});
    add(Sprite::create("corner.png"), {10, 10});
    add(Sprite::create("corner.png"), {40, 10})->setFlipX(true);
    add(Sprite::create("corner.png"), {70, 10})->setGrey(true);
    add(Sprite::create("corner.png"), {100, 10})->setBlend(Blend::Additive);
    add(Sprite::create("corner.png", {0, 0, 10, 10}), {130, 10});
    add(Sprite::create("veil.png"), {160, 10});
    pictures::setCompact(true);
    add(Sprite::create("tile.png"), {190, 10});
    draw();

    EXPECT_EQ(at(5, 15), kRed);
    EXPECT_EQ(at(5, 5), kGreen);
    EXPECT_EQ(at(45, 15), kRed);
    // Grey turns full red into about 0.3 of white, 76 of 255; the additive copy next to it adds
    // its red to the blue behind.
    EXPECT_EQ(at(65, 15), (Color{76, 76, 76}));
    EXPECT_EQ(at(95, 15), (Color{255, 0, 255}));
    EXPECT_EQ(at(133, 7), kRed);
    EXPECT_EQ(at(160, 10), (Color{128, 128, 255}));
    EXPECT_EQ(at(195, 5), kRed);
}

TEST_F(Drawing, ASilhouetteFillsOnlyThePicturesShapeWithOneColour)
{
    // Two colours and a half-seen edge in the shape, nothing around it.
    Image creature(20, 20, kWhite.withAlpha(0));
    for (int y = 4; y < 16; ++y) {
        std::fill_n(&creature.at(4, y), 6, kRed);
        std::fill_n(&creature.at(10, y), 4, kGreen);
        std::fill_n(&creature.at(14, y), 2, kWhite.withAlpha(128));
    }
    put("creature.png", creature);
    add(ColorLayer::create(kBlue), {});
    auto* button = add(Button::create("creature.png"), {10, 10});
    constexpr Color kShade{85, 48, 28};
    button->setSilhouette(kShade);
    add(Button::create("creature.png"), {40, 10});
    draw();

    EXPECT_EQ(at(6, 10), kShade);
    EXPECT_EQ(at(11, 10), kShade);
    // The pixel's alpha of 128 mixes shade and blue about evenly: 85 gives 43, 48 gives 24, and 28
    // gives 14 plus 127 of blue, 141.
    EXPECT_EQ(at(14, 10), (Color{43, 24, 141}));
    EXPECT_EQ(at(2, 10), kBlue);
    // Without one, the picture shows as drawn.
    EXPECT_EQ(at(36, 10), kRed);
    EXPECT_EQ(at(41, 10), kGreen);
}

TEST_F(Drawing, NineSliceStretchesOnlyItsMiddle)
{
    put("panel.png", framed(kRed, kGreen));
    add(NineSlice::create("panel.png", {60, 50}), {30, 25});
    draw();
    for (auto [x, y] : {std::pair{8, 25}, {51, 25}, {30, 8}, {30, 41}})
        EXPECT_EQ(at(x, y), kRed) << x << ' ' << y;
    // The borders stay 10 wide, so the middle spans 10 to 50 across; stretched whole, the left
    // border would be 20 wide and this point red.
    EXPECT_EQ(at(14, 14), kGreen);
    EXPECT_EQ(at(45, 35), kGreen);
}

TEST_F(Drawing, MasksInvertNestAndEnd)
{
    put("ring.png", framed(kWhite, kClear));
    auto* window = add(ClipNode::create(Polygon::create({{0, 0}, {200, 0}, {200, 100}, {0, 100}}, kWhite)), {10, 0});
    add(ColorLayer::create(kRed), {-10, 0}, window);
    for (float threshold : {0.03f, 1.0f}) {
        // The window's offset puts the covers' centres at x 50 and 150. Inverted, each shows its
        // green except where the ring masks: with threshold 0.03 the ring's clear middle does not
        // count, with 1 the whole square does.
        auto* cover = add(ClipNode::create(Sprite::create("ring.png")), {threshold < 1 ? 40 : 140, 50}, window);
        cover->setInverted(true);
        cover->setAlphaThreshold(threshold);
        add(ColorLayer::create(kGreen, {80, 150}), {-40, -40}, cover);
    }
    add(ColorLayer::create(kBlue, {10, 10}), {300, 0});
    draw();

    EXPECT_EQ(at(5, 50), kBlack) << "outside the window";
    EXPECT_EQ(at(20, 120), kBlack) << "the outer mask holds for the inner one";
    EXPECT_EQ(at(20, 50), kGreen) << "the cover";
    EXPECT_EQ(at(40, 50), kRed) << "the hole";
    EXPECT_EQ(at(50, 50), kGreen) << "a clear pixel cuts no hole";
    EXPECT_EQ(at(150, 50), kRed) << "unless whole quads count";
    EXPECT_EQ(at(305, 5), kBlue) << "after the masks";
}

TEST_F(Drawing, AGridTakesOneCallPerTextureAndStillOverlapsInOrder)
{
    put("cell.png", Image(40, 40, kRed));
    put("icon.png", Image(20, 20, kGreen));
    for (int cell = 0; cell < 45; ++cell) {
        const Vec2 place(25 + cell % 15 * 45, 25 + cell / 15 * 45);
        add(Sprite::create("cell.png"), place);
        add(Sprite::create("icon.png"), place);
        add(Label::create("7", {.size = 12}), place + Vec2(8, -8));
    }
    // Lies over the first cell's icon and label, so it cannot join the earlier cells' call and
    // makes the fourth, after cells, icons and labels.
    add(Sprite::create("cell.png"), {25, 25});
    DrawList list;
    list.reset(visibleSize());
    Engine::get().render(list);
    draw();

    EXPECT_EQ(list.drawCalls(), 4);
    EXPECT_EQ(at(22, 28), kRed);
    EXPECT_EQ(at(67, 28), kGreen);
}

TEST_F(Drawing, RectangleClipsNestAndOutlastTheIndexLimit)
{
    Window window(Window::Kind::Offscreen, "", {360, 100});
    DrawList& list = window.beginFrame();
    list.pushClip({20, 0, 100, 100}, {});
    list.pushClip({60, 0, 200, 200}, {});
    // With four corners each, these take 80000 vertices, more than the 65536 a 16-bit index can
    // name; the red fill after them must still arrive.
    for (int i = 0; i < 20000; ++i)
        list.fill({60, 0, 1, 1}, {}, kBlue);
    list.fill({0, 0, 720, 200}, {}, kRed);
    list.popClip();
    EXPECT_FALSE(list.isVisible({130, 0, 10, 10}, {}));
    list.popClip();
    window.endFrame();
    frame_ = window.capture();

    // The clips meet at 60 to 120 across and 0 to 100 up; the window shows 720 points on 360
    // pixels, so red covers pixels 30 to 59 across and 0 to 49 up.
    EXPECT_EQ(at(29, 10), kBlack);
    EXPECT_EQ(at(30, 10), kRed);
    EXPECT_EQ(at(59, 49), kRed);
    EXPECT_EQ(at(60, 10), kBlack);
    EXPECT_LT(window.toScreen(180, 0).distanceTo({360, 200}), 2);
}

TEST_F(Drawing, TextAddedLaterReachesTheScreenInsideItsOutline)
{
    add(Label::create("first"), {500, 100});
    // Draws once before the second label exists, so its letter arrives after text has already been
    // drawn.
    draw();
    add(Label::create("I", {.size = 120, .color = kRed, .outline = 8, .outlineColor = kGreen}), {100, 100});
    draw();
    EXPECT_EQ(at(100, 100), kRed);
    EXPECT_EQ(at(88, 100), kGreen);
    EXPECT_EQ(at(70, 100), kBlack);
}

TEST_F(Drawing, ParticlesTrailBehindTheirNodeAndDieOut)
{
    put("spark.png", Image(8, 8, kWhite));
    Sandbox::current().put("trail.plist", R"({"max": 20, "speed": [0, 0], "startSize": [10, 0]})");
    Particles* particles = add(Particles::create("trail.plist"), {50, 50});
    particles->setPicture("spark.png");
    particles->setStartColor({0, 1, 0, 1}, {0, 0, 0, 108});
    particles->setLife(2);
    stepSeconds(1.5);
    particles->setPosition({150, 50});
    stepSeconds(1);
    draw();
    // After 2.5 seconds, particles born in the first 0.5 have outlived their 2 seconds; later ones
    // stay where they were born, so both places are lit.
    EXPECT_NEAR(particles->count(), 20, 1);
    EXPECT_GT(at(50, 50).g, 100);
    EXPECT_EQ(at(150, 50), kGreen);

    particles->stop();
    stepSeconds(2.1);
    EXPECT_EQ(particles->count(), 0u);
}

} // namespace
} // namespace engine
