/*
 * Checks when scenes and nodes come alive, run, stop and are freed, and how nodes and the engine
 * work out positions and sizes. Nothing advances by itself: the tests step frames or seconds, and
 * what was asked for in between takes effect then. Recorder scenes write their life cycle into one
 * shared string, which is emptied each time it is read.
 */
#include "engine/action/Actions.h"
#include "engine/input/InputListener.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneStack.h"
#include "tests/support/Frames.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

std::string events;

class Recorder : public Scene {
public:
    explicit Recorder(std::string name) { setName(std::move(name)); }
    ~Recorder() override { note("free"); }

    // The comma runs the base class first, so a note means that the scene's own step is done.
    void onEnter() override { Scene::onEnter(), note("enter"); }
    void onExit() override { Scene::onExit(), note("exit"); }
    void cleanup() override { Scene::cleanup(), note("cleanup"); }

private:
    void note(const char* event) const { events += name() + ':' + event + ' '; }
};

std::string eventsOfOneFrame()
{
    stepFrames(1);
    // Hands over the notes and empties the string, so the next call reports its own frame alone.
    return std::exchange(events, "");
}

} // namespace

TEST(SceneStack, ChangesWaitForTheFrameEndAndPushingOnlyExits)
{
    events.clear();
    scenes().push(create<Recorder>("a"));
    EXPECT_EQ(events, "");
    EXPECT_EQ(eventsOfOneFrame(), "a:enter ");

    scenes().push(create<Recorder>("b"));
    EXPECT_EQ(eventsOfOneFrame(), "a:exit b:enter ");

    scenes().popToRoot();
    scenes().replace(create<Recorder>("c"));
    // Scene a is dropped without entering again, though popToRoot() uncovered it for a moment. The
    // frees may come in any order, so they are only searched for.
    EXPECT_THAT(eventsOfOneFrame(), testing::AllOf(testing::StartsWith("b:exit b:cleanup a:cleanup c:enter "),
                                                   testing::HasSubstr("a:free"), testing::HasSubstr("b:free")));
}

TEST(Node, MayRemoveItsParentInsideAHandler)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    runEmptyScene()->addChild(parent);
    const WeakPtr<Node> watched = child;
    int calls = 0;

    child->addListener().touchBegan = [&](const Touch&) {
        parent->removeFromParent();
        // Uses the child after its parent has left the scene, so it must outlive its own handler.
        // This is the one count that is expected.
        child->setTag(++calls);
        return true;
    };
    child->schedule("tick", 0, [&](float) { ++calls; });
    child->runAction(act::call([&] { ++calls; }));
    auto late = whileAlive(child, [&] { ++calls; });

    tapAt({1, 1});
    EXPECT_TRUE(watched);
    stepFrames(2);
    // By now the child is gone, so the wrapped call does nothing, just as the timer and the action
    // never ran.
    late();
    EXPECT_FALSE(watched);
    EXPECT_EQ(calls, 1);
}

TEST(Node, TimersAndActionsRunOnlyWhileItIsInTheRunningScene)
{
    Scene* scene = runEmptyScene();
    // Holds the node during the first second, while it has no parent.
    const Ptr<Node> node = Node::create();
    int ticks = 0;
    node->schedule("tick", 0.5f, [&](float) { ++ticks; });
    node->runAction(act::moveBy(2, {200, 0}));
    stepSeconds(1);

    scene->addChild(node);
    node->setVisible(false);
    stepSeconds(1);
    scenes().push(Scene::create());
    scenes().settle();
    stepSeconds(5);

    // Only the second inside the running scene counts, hidden or not: 1 / 0.5 gives two ticks, and
    // half of a two-second move by 200 gives 100.
    EXPECT_EQ(ticks, 2);
    EXPECT_NEAR(node->x(), 100, 0.01);
}

TEST(Node, ConvertsThroughAnchorsFlipsAndTurns)
{
    Node* parent = Node::create();
    parent->setSize({100, 40});
    parent->setAnchor({0.5, 0.5});
    parent->setPosition({300, 300});
    parent->setScaleX(-2);
    parent->setRotation(90);
    Node* child = Node::create();
    child->setPosition({60, 20});
    parent->addChild(child);

    // The child is (10, 0) from the anchor point (50, 20). Scaling by -2 makes that (-20, 0), and
    // a clockwise quarter turn makes it (0, 20), added to (300, 300).
    EXPECT_LT(child->worldPosition().distanceTo({300, 320}), 0.01);
    EXPECT_LT(parent->toLocal({300, 320}).distanceTo({60, 20}), 0.01);
    EXPECT_NEAR(parent->boundingBox().size.height, 200, 0.01);
}

TEST(Engine, TheVisibleHeightFollowsTheScreensShape)
{
    Engine frame;
    frame.setScreenSize({1080, 2340});
    // The width is held at 720, so the height is 2340 * 720 / 1080 = 1560.
    EXPECT_EQ(frame.visibleSize(), Size(720, 1560));
}
