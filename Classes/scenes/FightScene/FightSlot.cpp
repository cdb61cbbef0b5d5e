// The machine and its reels, from the first spin to the landing.

#include "scenes/FightScene/FightSlot.h"

#include "engine/scene/ClipNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "model/GameUser.h"
#include "scenes/FightScene/FightScene.h"
#include "ui/actor/BattleHooks.h"

#include <algorithm>

using namespace engine;

namespace {

// Speeds are distances per second. The spin factor is a divisor, so a smaller one makes a faster
// reel.
struct ReelTuning {
    float spinFactor;
    float landingSpeed;
};

constexpr ReelTuning kTunings[FightSlot::kReels] = {
    {0.3f, 160}, {0.25f, 145}, {0.27f, 120}, {0.35f, 95}, {0.325f, 70}, {0.23f, 40},
};

constexpr float kBallPitch = 74;
constexpr float kSpeedStep = kBallPitch / 2;
constexpr float kLandingDelay = 0.25f;

} // namespace

float FightSlot::reelX(std::size_t reel)
{
    // Centres six reels around x = 2, each 87 from the next: the first is at -215.5 and the last
    // at 219.5.
    return 2 + (2 * static_cast<float>(reel) - 5) * 43.5f;
}

const char* FightSlot::getBallName(int element)
{
    constexpr const char* kNames[] = {"huo_big.png", "shui_big.png", "cao_big.png", "guang_big.png", "anying_big.png"};
    return kNames[element >= GameData::ElementFire && element <= GameData::ElementDark ? element - 1 : 0];
}

bool FightSlot::stopsByItself()
{
    // In a fight between players the reels stop by themselves even with auto fight off, and the
    // button stays hidden.
    return GameUser::getInstance()->fight_auto || FightScene::isBetweenPlayers();
}

bool FightSlot::init()
{
    ClipNode* window = ClipNode::create(Sprite::create("zhezhao.png"));
    window->setAlphaThreshold(0.01f);
    window_ = window;
    addChild(window, 1);
    addChild(Sprite::create("laba.png"));
    addChild(Sprite::create("laba_glass.png"), 2);

    stopButton_ = Button::create("stop_butten.png");
    stopButton_->setName("stop_butten");
    stopButton_->setPosition({0, -100});
    stopButton_->setVisible(!stopsByItself());
    stopButton_->setTapHandler([this] { stop(); });
    addChild(stopButton_);
    return true;
}

void FightSlot::onEnter()
{
    Node::onEnter();
    for (std::size_t i = 0; i < kReels; ++i) {
        Reel& reel = reels_[i];
        // Only an idle reel is set up, so entering the scene again adds no second pair of balls or
        // cover.
        if (reel.state != ReelState::Idle)
            continue;
        if (values[i] == 0) {
            reel.state = ReelState::Done;
            Sprite* cover = Sprite::create("fushi.png");
            cover->setX(reelX(i));
            window_->addChild(cover);
        } else {
            reel.state = ReelState::Spinning;
            reel.speed = kSpeedStep / kTunings[i].spinFactor;
            addBall(i, 0);
            // Two balls, one pitch apart, are enough for a reel: one is in view while the other
            // follows from above.
            addBall(i, kBallPitch);
        }
    }
    scheduleUpdate();
}

void FightSlot::onExit()
{
    unscheduleUpdate();
    Node::onExit();
}

void FightSlot::stop()
{
    stopped_ = true;
    stopButton_->setVisible(false);
}

void FightSlot::addBall(std::size_t i, float y)
{
    Reel& reel = reels_[i];
    const auto free = std::ranges::find_if(reel.balls, [](const Ptr<Node>& ball) { return !ball; });
    if (reel.state > ReelState::Landing || free == reel.balls.end())
        return;
    // Balls are random while the reel spins. Only the one added in the landing state shows the
    // rolled value.
    const int element = reel.state == ReelState::Landing ? values[i] : GameData::rand_num(6, 1);
    *free = Sprite::create(getBallName(element));
    (*free)->setPosition({reelX(i), y});
    window_->addChild(*free);
}

void FightSlot::update(float dt)
{
    if (FightScene::isPaused())
        return;
    elapsed_ += dt;
    if (stopsByItself() && elapsed_ > fightTimeFactor())
        stop();
    // The button comes back when auto fight is switched off in time, or nothing could stop the reels.
    stopButton_->setVisible(!stopped_ && !stopsByItself());
    if (stopped_)
        sinceStop_ += dt;
    for (std::size_t i = 0; i < kReels; ++i)
        moveBalls(i, dt, adjustSpeed(i));
}

// Speeds change by the frame, not by the second. Answers whether the reel is slow enough to land.
bool FightSlot::adjustSpeed(std::size_t i)
{
    Reel& reel = reels_[i];
    if (reel.state != ReelState::Spinning)
        return false;
    const float factor = fightTimeFactor();
    if (!stopped_) {
        // At a time factor of 1 the first reel starts at 37 / 0.3, about 123, and grows by half in
        // each frame: 185, 278, 416, then the top of 493.
        const float top = 2 * kBallPitch / factor / kTunings[i].spinFactor;
        if (reel.speed < top)
            reel.speed = std::min(reel.speed * 1.5f / factor, top);
        return false;
    }
    if (sinceStop_ < kLandingDelay)
        return false;
    const float landing = kTunings[i].landingSpeed / factor;
    // At a time factor of 1 the first reel brakes from 493 by 37 a frame and reaches its landing
    // speed of 160 in the tenth. A reel that was stopped before it got fast is lifted to that
    // speed instead of falling below it.
    reel.speed = std::max(reel.speed - kSpeedStep / factor, landing);
    return reel.speed <= landing;
}

void FightSlot::moveBalls(std::size_t i, float dt, bool readyToLand)
{
    Reel& reel = reels_[i];
    // The comparisons of states here and in hasEnd rely on the order in which ReelState declares
    // them.
    if (reel.state > ReelState::Landed)
        return;
    for (Ptr<Node>& ball : reel.balls) {
        if (!ball)
            continue;
        ball->setY(ball->y() - dt * reel.speed);
        if (ball->y() > -kBallPitch)
            continue;
        const float y = ball->y();
        window_->removeChild(std::exchange(ball, nullptr));
        if (reel.state > ReelState::Spinning) {
            Ballhighlight(i);
            continue;
        }
        // Landing begins only as a ball leaves, so the rolled value comes in from above and no
        // visible ball changes its picture.
        if (readyToLand)
            reel.state = ReelState::Landing;
        // Counting from the old ball's y keeps the overshoot, and with it the spacing: a ball that
        // leaves at -80 is replaced at 68, while the other is at -6.
        addBall(i, y + 2 * kBallPitch);
    }
    // True when exactly one ball is left, the rolled one. The random ball below it leaves at -74
    // or lower, which puts this one at 0 or lower, and it is set back to 0. A landed reel still
    // moves in each frame, so this also holds it in place.
    if (!reel.balls[0] != !reel.balls[1]) {
        reel.state = ReelState::Landed;
        Node* last = reel.balls[reel.balls[0] ? 0 : 1];
        last->setY(std::max(last->y(), 0.0f));
    }
}

int FightSlot::hasEnd() const
{
    // At a time factor of 1 the roll lasts at least 2.75 seconds from the stop, even when no reel
    // takes part.
    if (!stopped_ || sinceStop_ < 0.5f / fightTimeFactor() + 2.25f)
        return kRolling;
    for (const Reel& reel : reels_) {
        // The first reel that is not done decides the answer, so balls can drop on the left while
        // a reel further right is still landing.
        if (reel.state != ReelState::Done)
            return reel.state < ReelState::Landed ? kRolling : kDropping;
    }
    return kFinished;
}
