/*
 * Checks how actions share time, add up on one node, survive being stopped from within and obey
 * nested pauses. Each test starts actions on nodes of a fresh empty scene, steps frames by hand
 * and then looks at where the nodes ended up.
 */
#include "engine/action/ActionRunner.h"
#include "engine/action/Actions.h"
#include "tests/support/Frames.h"

#include <gmock/gmock.h>

using namespace engine;

class Actions : public testing::Test {
protected:
    Node* addNode()
    {
        Node* added = Node::create();
        scene->addChild(added);
        return added;
    }

    // Must be declared before node, whose initialiser adds to this scene.
    Scene* scene = runEmptyScene();
    Node* node = addNode();
};

TEST_F(Actions, CompositesCarryLeftOverTimeAndEndExactly)
{
    // A round lasts as long as its longer part, 0.025 s, which is one and a half frames at 60 a
    // second. Twenty rounds fill 30 frames only if left-over time is carried on; at two whole
    // frames a round, 15 would be done and x would be 150.
    const auto round = [] { return act::parallel(act::moveBy(0.025f, {10, 0}), act::fadeOut(0.01f)); };
    node->runAction(act::sequence(act::repeat(round(), 20), act::moveTo(0.5f, {0.1, 7}, Ease::BackOut)));
    stepFrames(30);
    EXPECT_NEAR(node->x(), 200, 0.1);
    stepFrames(30);
    // Compared exactly, since an easing that overshoots must still finish on its target.
    EXPECT_EQ(node->position(), Vec2(0.1, 7));
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(Actions, MovesAddUp)
{
    node->runAction(act::moveBy(1, {100, 0}));
    node->runAction(act::jumpBy(0.5f, {0, 30}, 80));
    stepSeconds(1);
    // The jump's height of 80 is back to nothing at its end, leaving 100 from the move and 30 from
    // the jump.
    EXPECT_LT(node->position().distanceTo({100, 30}), 0.01);
}

TEST_F(Actions, ACallbackMayStopItsOwnSequence)
{
    int endless = 0;
    addNode()->runAction(act::forever(act::call([&] { ++endless; })));
    const auto restart = [&] {
        // Stops the very sequence that is calling. The move after it must not happen, which the
        // unchanged position shows.
        node->stopAllActions();
        node->runAction(act::hide());
    };
    node->runAction(act::sequence(act::call(restart), act::moveBy(0, {5, 5})));
    stepFrames(3);
    EXPECT_EQ(node->position(), Vec2());
    EXPECT_FALSE(node->isVisible());
    // An instant action repeated forever runs once per frame and does not spin within one.
    EXPECT_EQ(endless, 3);
}

TEST_F(Actions, PausesNestAndResumeOnlyWhatTheyHeld)
{
    node->runAction(act::moveBy(1, {60, 0}));
    const auto outer = actionRunner().pauseAll();
    Node* later = addNode();
    later->runAction(act::moveBy(1, {60, 0}));
    // Holds only what was still running, which is the later node's move; the first one belongs to
    // outer.
    const auto inner = actionRunner().pauseAll();

    actionRunner().resume(inner);
    stepSeconds(1);
    EXPECT_EQ(node->x(), 0);
    EXPECT_EQ(later->x(), 60);

    actionRunner().resume(outer);
    stepSeconds(1);
    EXPECT_EQ(node->x(), 60);
}

TEST_F(Actions, AKeptBranchGoesOnThroughPauses)
{
    Node* notice = addNode();
    Node* inside = Node::create();
    notice->addChild(inside);
    actionRunner().keepRunning(*notice);
    notice->runAction(act::moveBy(1, {60, 0}));
    // Started on a child, to show that the exemption covers the branch and not just the node.
    inside->runAction(act::moveBy(1, {0, 60}));
    node->runAction(act::moveBy(1, {60, 0}));

    const auto held = actionRunner().pauseAll();
    stepSeconds(1);
    EXPECT_EQ(notice->x(), 60);
    EXPECT_EQ(inside->y(), 60);
    EXPECT_EQ(node->x(), 0);
    actionRunner().resume(held);
}
