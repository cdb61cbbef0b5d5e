/*
 * Launches the game and steps frames until the loading scene gives way to the login, checking how
 * long that takes and which picture sheets stay loaded. Scenes are told apart by the class of
 * their direct children. Each test steps one frame after the launch before it starts to count.
 */
#include "scenes/login/LoadScene.h"
#include "app/GameApplication.h"
#include "core/GameSys.h"
#include "engine/gfx/Pictures.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneStack.h"
#include "scenes/login/LoginScene.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

template <class Layer>
bool runs()
{
    // No running scene counts as false, and a layer nested deeper than the scene's own children is
    // not found.
    const engine::Scene* scene = engine::scenes().running();
    return scene &&
           std::ranges::any_of(scene->children(), [](engine::Node* node) { return dynamic_cast<Layer*>(node); });
}

/// The frames stepped until the login scene runs, or -1.
int framesUntilLogin(int most)
{
    // The check follows the step, so the smallest result is 1.
    for (int frame = 1; frame <= most; ++frame) {
        stepFrames(1);
        if (runs<LoginScene>())
            return frame;
    }
    return -1;
}

} // namespace

TEST(LoadScene, TheLoginFollowsSixteenTicksOfThreeTenthsOfASecond)
{
    ASSERT_TRUE(GameApplication::get().launch());
    stepFrames(1);
    ASSERT_TRUE(runs<LoadScene>());
    // 16 × 0.3 s at 60 frames a second, and the frame that replaces the scene.
    const int frames = framesUntilLogin(600);
    EXPECT_GE(frames, 288);
    EXPECT_LE(frames, 290);
}

TEST(LoadScene, ItsSheetsOutliveItAndTheScreensThatCloseAfterIt)
{
    ASSERT_TRUE(GameApplication::get().launch());
    stepFrames(1);
    ASSERT_GT(framesUntilLogin(600), 0);
    // As a closing screen does.
    engine::pictures::purgeUnusedSoon();
    // The purge was only asked for above; this frame gives it the chance to run before the sheets
    // are checked.
    stepFrames(1);
    for (const std::string& sheet :
         {GameSys::getImageResDir("PVP_View.plist"), GameSys::getImageResDir("PopUpView.plist"),
          GameSys::getImageResDir("FarmView.plist"), GameSys::getImageResDir("MapView.plist"),
          GameSys::getImageResDir("MapPlayer.plist"), GameSys::getImageResDir("Pets.plist"),
          GameSys::getAniResDir("loading.plist"), GameSys::getAniResDir("effect/petAtk01.plist"),
          GameSys::getAniResDir("effect/petAtk02.plist"), GameSys::getAniResDir("effect/petAtk03.plist"),
          GameSys::getImageResDir("openEggView.plist"), GameSys::getImageResDir("NewPlayerView.plist"),
          GameSys::getImageResDir("Chat_Friend.plist")})
        EXPECT_TRUE(engine::pictures::isSheetLoaded(sheet)) << sheet;
}

TEST(LoadScene, ALongFrameRunsOneStepOnly)
{
    ASSERT_TRUE(GameApplication::get().launch());
    stepFrames(1);
    // A frame now lasts longer than three ticks. At one tick a frame, 16 ticks and the replacing
    // frame make 17; catching up on missed ticks would take only about six.
    engine::Engine::get().setFrameInterval(1);
    EXPECT_EQ(framesUntilLogin(30), 17);
}
