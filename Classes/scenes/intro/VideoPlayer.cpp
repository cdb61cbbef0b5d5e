#include "scenes/intro/VideoPlayer.h"

#include "platform/Analytics.h"
#include "scenes/intro/MakeScene.h"
#include "scenes/login/LoginScene.h"
#include "ui/Screen.h"
#include "ui/actor/Effects.h"

#include <fmt/format.h>

namespace {

struct Part {
    const char* name;
    /// The others play on under the music of the part before.
    bool hasMusic;
};

constexpr Part kParts[] = {
    {"op-scence00", true}, {"op-scence01", false}, {"op-scence02", true},  {"op-scence03", false},
    {"op-scence04", true}, {"op-scence05", false}, {"op-scence06", false}, {"op-scence07", true},
};

constexpr int kLastPart = std::ssize(kParts) - 1;
constexpr int kPausePart = VideoPlayer::kPartAfterFight - 1;
// Its end is the tutorial fight.
constexpr int kPartWithoutEnd = 3;
constexpr int kSkipZ = 999;
constexpr float kSkipMargin = 10;

// The story that has stopped for the tutorial fight.
WeakPtr<VideoPlayer> waitingForFight;

} // namespace

engine::Scene* VideoPlayer::createScene()
{
    GameUser::getInstance();
    return engine::Scene::createWith(create());
}

bool VideoPlayer::init()
{
    plistNames.push_back("op_scence.plist");
    if (!GameScene::init())
        return false;

    // After the tutorial fight the battle's buttons lie beneath.
    engine::InputListener& shield = addListener();
    shield.swallows = true;
    shield.touchBegan = [](const engine::Touch&) { return true; };

    AniVideo(0, false);
    return true;
}

void VideoPlayer::onEnter()
{
    GameScene::onEnter();
    endNext = true;
    scheduleUpdate();
}

void VideoPlayer::onExit()
{
    GameScene::onExit();
    unscheduleUpdate();
}

void VideoPlayer::AniVideo(int part, bool end)
{
    endNext = end;
    partNumber = part;
    if (part < 0 || part > kLastPart)
        return;
    const std::string name = kParts[part].name;
    TDCCGameAnalytics::onEvent("NewPlayerAnimation", {{"CurAnimation", name}});

    // Earlier parts stay where they are; every scene fills the screen, so the later one covers them.
    const std::string movement = end && part != kPartWithoutEnd ? name + "_end" : name;
    partArmature = playSkeleton("op_scence/" + name, movement, engine::Playback::Once);
    if (end) {
        endMovement = partArmature;
    } else {
        mainMovement = partArmature;
        if (kParts[part].hasMusic) {
            GameSys::getInstance()->stopBackMusic();
            GameSys::getInstance()->playBackMusic(name + ".mp3", false);
        }
    }
    if (partArmature) {
        partArmature->setName(movement);
        partArmature->setPosition(engine::visibleSize().center());
        addChild(partArmature, part);
    }
    addSkipButton();
    // After a main movement the frame update asks for its end; after an end movement, for the next part.
    endNext = !endNext;
}

void VideoPlayer::update(float /*dt*/)
{
    if (mainMovement && mainMovement->isPlaying())
        return;
    setVideoPause(kPausePart);
    if (partNumber >= kLastPart) {
        TDCCGameAnalytics::onEvent("playAnimationOver");
        openStarterChoice();
        return;
    }
    if (isVideoPause()) {
        pauseForFight();
        return;
    }
    // The part's end movement, then in the same frame the next part's main movement above it.
    AniVideo(partNumber, endNext);
    if (!endNext)
        AniVideo(partNumber + 1, false);
}

bool VideoPlayer::isVideoPause() const
{
    return partNumber == pausePart;
}

bool VideoPlayer::goOnWithoutFight()
{
    VideoPlayer* story = std::exchange(waitingForFight, nullptr);
    if (!story || !story->isRunning())
        return false;
    story->AniVideo(kPartAfterFight, false);
    story->scheduleUpdate();
    return true;
}

void VideoPlayer::pauseForFight()
{
    waitingForFight = this;
    if (partArmature)
        partArmature->stopAllActions();
    if (mainMovement)
        mainMovement->stop();
    LoginView::simulate_fight();
    GameSys::getInstance()->stopBackMusic();
    unscheduleUpdate();
}

void VideoPlayer::addSkipButton()
{
    Button* button = Button::create("skip_butten.png");
    const Size size = button->size();
    button->setName("skip_butten");
    button->setPosition({engine::visibleSize().width - size.width / 2 - kSkipMargin, kSkipMargin + size.height / 2});
    button->setTouchHandler(whileAlive(this, &VideoPlayer::Mountouch));
    addChild(button, kSkipZ);
}

void VideoPlayer::Mountouch(Widget* /*sender*/, TouchPhase phase)
{
    if (phase != TouchPhase::Ended)
        return;
    TDCCGameAnalytics::onEvent("touch_JumpOver", {{"touch_JumpOver", fmt::format("touch_num = {}", partNumber)}});
    GameSys::getInstance()->stopBackMusic();
    openStarterChoice();
}

void VideoPlayer::openStarterChoice()
{
    unscheduleUpdate();
    replaceScene(MakeScene::createScene());
}
