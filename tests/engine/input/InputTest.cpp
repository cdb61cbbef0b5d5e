/*
 * Feeds finger events straight into the shared input() and compares the order in which listeners
 * hear them. The fixture puts listeners on nodes of a fresh empty scene, and each one appends its
 * name and a phase sign to one string, so a single comparison checks both who heard a touch and
 * when. Every test ends or cancels the touches it began, because input() outlives the fixture that
 * the handlers point into.
 */
#include "engine/input/Input.h"
#include "tests/support/Frames.h"

#include <gmock/gmock.h>

using namespace engine;

class Touching : public testing::Test {
protected:
    /// A listener that claims every touch and notes each phase with its name.
    InputListener& listen(const std::string& name, int zOrder, int priority = 0)
    {
        Node* node = Node::create();
        scene->addChild(node, zOrder);
        InputListener& listener = node->addListener(priority);
        // Copies the name and phase into the handler, which runs long after the reference passed
        // to listen() may have gone.
        const auto note = [=, this](char phase) { return [=, this](const Touch&) { heard += name + phase + ' '; }; };
        // Returning true claims the touch but does not stop it: with swallows left alone,
        // listeners further back are still asked.
        listener.touchBegan = [began = note('v')](const Touch& touch) { return began(touch), true; };
        listener.touchMoved = note('~');
        listener.touchEnded = note('^');
        listener.touchCancelled = note('x');
        return listener;
    }

    Scene* scene = runEmptyScene();
    std::string heard;
};

TEST_F(Touching, FixedPrioritiesComeBeforeTheSceneFromFrontToBack)
{
    listen("back", -1);
    listen("middle", 0).swallows = true;
    listen("front", 5);
    listen("fixed", -9, -128);
    input().touchBegan(0, {});
    // The -128 listener is first although its node has the lowest z order, and "back" hears
    // nothing because "middle" swallows.
    EXPECT_EQ(heard, "fixedv frontv middlev ");
    input().cancelTouches();
}

TEST_F(Touching, SwallowingLaterCancelsThoseBehind)
{
    listen("button", 0);
    InputListener& guard = listen("guard", 1);
    input().touchBegan(0, {});
    // Both have claimed the finger by now. The button then misses the move, and its cancel comes
    // only after the guard's end.
    guard.swallows = true;
    input().touchMoved(0, {9, 9});
    input().touchEnded(0, {9, 9});
    EXPECT_EQ(heard, "guardv buttonv guard~ guard^ buttonx ");
}

TEST_F(Touching, CapturingCancelsTheOtherClaims)
{
    InputListener& scroller = listen("scroller", 0);
    listen("row", 1);
    // Replaces the handler that notes '~', so the scroller's own move leaves no mark. The row is
    // in front and hears that move before it is cancelled.
    scroller.touchMoved = [&](const Touch& touch) { input().capture(touch.id, scroller); };
    input().touchBegan(0, {});
    input().touchMoved(0, {0, 50});
    input().touchEnded(0, {0, 50});
    EXPECT_EQ(heard, "rowv scrollerv row~ rowx scroller^ ");
}

TEST_F(Touching, ABranchOfferedNextHearsTheTouchBeforeThoseInFrontOfIt)
{
    Node* branch = Node::create();
    scene->addChild(branch, 1);
    listen("front", 5).swallows = true;
    InputListener& cover = listen("cover", 9, -128);
    // Fixed priorities that were to come keep their turn before the branch: one at the cover's, behind it, and one
    // between the cover's and the scene's.
    listen("fading", 3, -128);
    listen("blur", 0, -1);
    // The branch's own listeners keep their order: its front child before it.
    InputListener& own = branch->addListener();
    own.touchBegan = [this](const Touch&) { return heard += "branchv ", true; };
    Node* child = Node::create();
    branch->addChild(child, 1);
    InputListener& inner = child->addListener();
    inner.touchBegan = [this](const Touch&) { return heard += "innerv ", true; };
    // Swallowing here keeps the touch from the branch's own listener and from "front", so neither
    // is in the first expected string.
    inner.swallows = true;

    cover.touchBegan = [&](const Touch&) { return input().offerNext(*branch), heard += "coverv ", true; };
    input().touchBegan(0, {});
    EXPECT_EQ(heard, "coverv fadingv blurv innerv ");
    input().cancelTouches();

    // Only for the touch whose handler offered it.
    heard.clear();
    cover.touchBegan = [this](const Touch&) { return heard += "coverv ", true; };
    input().touchBegan(1, {});
    EXPECT_EQ(heard, "coverv fadingv blurv frontv ");
    input().cancelTouches();
}

TEST_F(Touching, AllAtOnceHearsEveryFingerThatNobodySwallowed)
{
    InputListener& button = listen("button", 1);
    button.swallows = true;
    button.touchBegan = [](const Touch& touch) { return touch.id == 2; };
    Touches seen;
    scene->addListener().touchesMoved = [&](const Touches& touches) { seen = touches; };

    for (const int id : {0, 1, 2})
        input().touchBegan(id, {id * 100, 0});
    input().touchMoved(1, {130, 0});
    // Finger 2 is swallowed by the button, which leaves 0 and 1. Finger 0 is listed although it
    // rested, with a zero delta, and finger 1 went from 100 to 130.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].delta(), Vec2());
    EXPECT_EQ(seen[1].delta(), Vec2(30, 0));
    input().cancelTouches();
}
