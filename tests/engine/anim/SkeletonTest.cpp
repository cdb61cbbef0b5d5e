/*
 * Steps skeleton nodes through simulated frames and checks what their playback reports. The
 * fixture writes a small movement file into an emptied pack, adds its egg to a running scene and
 * collects the names its completion handler receives. A separate test visits a skeleton with its
 * own draw list and measures the first batch.
 */
#include "engine/anim/Skeleton.h"

#include "engine/base/Log.h"
#include "engine/gfx/DrawList.h"
#include "tests/support/Frames.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Needs a file that loads, since create gives null otherwise. The scene keeps the node, so a raw
// pointer is enough for the caller.
Skeleton* addSkeleton(const std::string& file)
{
    Skeleton* skeleton = Skeleton::create(file);
    runEmptyScene()->addChild(skeleton);
    return skeleton;
}

struct SkeletonPlayback : testing::Test {
    void SetUp() override
    {
        Sandbox::current().useEmptyPack();
        Sandbox::current().put("bones/egg.ExportJson", R"({"movements": {
            "crack": {"length": 0.5}, "hatch": {"length": 1}, "glow": {"length": 0.5, "loop": true}}})");
        egg = addSkeleton("bones/egg.ExportJson");
        egg->setOnComplete([this](Skeleton&, const std::string& movement) { completed.push_back(movement); });
    }

    Ptr<Skeleton> egg;
    std::vector<std::string> completed;
};

TEST_F(SkeletonPlayback, CompletesOnceAndOnTimeEvenWhenHidden)
{
    egg->setVisible(false);
    egg->setSpeed(2);
    egg->play("hatch");
    // At 60 frames a second and speed 2, hatch's 1 second takes 30 steps: 29 leave it running and
    // one more ends it.
    stepFrames(29);
    EXPECT_EQ(egg->currentMovement(), "hatch");
    stepFrames(1);
    EXPECT_FALSE(egg->isPlaying());
    EXPECT_EQ(egg->currentMovement(), "");
    EXPECT_EQ(egg->frameCount(), 60);
    stepSeconds(2);
    EXPECT_THAT(completed, ElementsAre("hatch"));
}

TEST_F(SkeletonPlayback, InterruptedLoopingPausedAndStoppedMovementsDoNotComplete)
{
    egg->play("crack");
    stepFrames(20);
    egg->play("glow");
    stepSeconds(2);
    egg->play("crack", Playback::Loop);
    stepSeconds(2);
    egg->play("crack");
    egg->stop();
    stepSeconds(2);
    // Once overrides the loop flag in the file, and the pause holds time still, so the 30 frames
    // after resuming are glow's whole 0.5 seconds.
    egg->play("glow", Playback::Once);
    egg->pauseMovement();
    stepSeconds(2);
    EXPECT_THAT(completed, IsEmpty());
    egg->resumeMovement();
    stepFrames(30);
    EXPECT_THAT(completed, ElementsAre("glow"));
}

TEST_F(SkeletonPlayback, AHandlerMayPlayOnReplaceItselfAndRemoveTheNode)
{
    egg->setOnComplete([this](Skeleton& skeleton, const std::string& movement) {
        skeleton.play("hatch");
        skeleton.setOnComplete([](Skeleton& finished, const std::string&) { finished.removeFromParent(); });
        // Reads the captured this after the running handler has been replaced, so Skeleton must
        // keep that handler alive until it returns.
        completed.push_back(movement);
    });
    egg->play("");
    // Gives up the fixture's own reference, leaving the node to the scene, so its removal must
    // destroy it.
    const WeakPtr<Skeleton> watched = std::exchange(egg, nullptr).get();
    stepSeconds(2);
    EXPECT_THAT(completed, ElementsAre("crack"));
    EXPECT_FALSE(watched);
}

TEST_F(SkeletonPlayback, WhatTheFileLacksIsReportedAndChangesNothing)
{
    egg->play("glow");
    EXPECT_FALSE(egg->play("fly"));
    EXPECT_EQ(egg->currentMovement(), "glow");
    egg->setBonePicture("wing", "");
    EXPECT_EQ(Skeleton::create("bones/hen.ExportJson"), nullptr);
    // One report each for the movement fly, the bone wing and the file hen.
    EXPECT_EQ(takeMissingResources().size(), 3u);
}

TEST(SkeletonDrawing, AReplacedPictureStandsOnItsPivotInEveryMovement)
{
    Skeleton* pet = addSkeleton("bones/pets/p-001a.ExportJson");
    pet->setPosition({300, 300});
    const auto drawn = [&] {
        DrawList list;
        list.reset({720, 1280});
        pet->visit(list, {});
        return list.batches().empty() ? DrawList::Box() : list.batches().front().bounds;
    };
    pet->setBonePicture("tile", "Face/p001a.png", Vec2(0.5f, 0));
    pet->play("stand");
    EXPECT_EQ(drawn(), (DrawList::Box{275, 350, 325, 400}));
    pet->setBonePicture("tile", "");
    EXPECT_EQ(drawn(), DrawList::Box());
}

} // namespace
