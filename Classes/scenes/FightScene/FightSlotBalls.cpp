// What the balls do once they have landed: shine, fly to the panels, or burst for a big skill.

#include "core/GameSys.h"
#include "engine/action/Actions.h"
#include "engine/scene/Particles.h"
#include "engine/scene/SceneStack.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "model/records/UserPet.h"
#include "scenes/FightScene/FightScene.h"
#include "scenes/FightScene/FightSlot.h"
#include "scenes/FightScene/hud/fightRoom.h"
#include "ui/actor/BattleHooks.h"
#include "ui/actor/Effects.h"
#include "ui/actor/Pet.h"

#include <algorithm>

using namespace engine;

namespace {

using Panels = FightSlot::Panels;

// Compared with "at least", so more equal values than this also make a big skill.
constexpr int kAlikeForBigSkill = 3;
constexpr int kGlowZ = 98;
constexpr int kEffectZ = 99;
constexpr int kReelEffectTag = 100;
constexpr int kBigSkillTag = 101;
constexpr Vec2 kChargeCentre{14.5f, 14.5f};

int elementOf(const fightRoom* panel)
{
    return UserPet::getElement(panel->pet);
}

/// The panels whose pets live, those of the first list first.
Panels living(const Panels& first, const Panels& second = {})
{
    Panels panels = first;
    panels.insert(panels.end(), second.begin(), second.end());
    // Null panels and panels without a pet go out as well, so callers may pass lists with empty
    // places and read the pet of whatever is left.
    std::erase_if(panels, [](const fightRoom* panel) {
        return !panel || !panel->pet || panel->pet->fight_state == UserPet::kDead;
    });
    return panels;
}

// Works on its own copy of the list. It reads the pet of each panel, so the list has to pass
// through living first.
Panels ofElement(Panels panels, int element)
{
    std::erase_if(panels, [element](const fightRoom* panel) { return elementOf(panel) != element; });
    return panels;
}

// Overwrites the state whatever it was. A dead pet passed in would count as living again, which is
// why the callers take their panels from living.
void setReady(fightRoom* panel, bool ready)
{
    panel->pet->fight_state = ready ? UserPet::kBigSkillReady : UserPet::kNormal;
}

// One swell and return: up to scale 1.2 at opacity 200, then back to scale 1 at the resting
// opacity. A flash rests at 0 and disappears, a ball rests at 255 and stays solid. With a time
// factor of 1 it lasts 0.8.
Action pulse(int restingOpacity)
{
    const float half = 0.4f * fightTimeFactor();
    return act::sequence(act::parallel(act::fadeTo(half, 200), act::scaleTo(half, 1.2f)),
                         act::parallel(act::fadeTo(half, restingOpacity), act::scaleTo(half, 1.0f)));
}

void addToScene(Node* node, Vec2 place, int zOrder)
{
    node->setPosition(place);
    if (Scene* scene = scenes().running())
        scene->addChild(node, zOrder);
}

/// Gives the panel's pet a charge point, and shows it flying there from a place on the screen.
void charge(fightRoom* panel, Vec2 from, std::function<void()> onArrival)
{
    // The point counts from this moment and not from the comet's arrival, so code that reads the
    // counter during the flight already sees it.
    ++panel->pet->skill_counter;

    const float factor = fightTimeFactor();
    const FightSlot::BallColor color = FightSlot::getBallColor(elementOf(panel));
    Particles* comet = Particles::create(GameSys::getImageResDir("element_effect.plist"));
    comet->setPicture("phonex.png");
    comet->setStartColor(color.start, color.variation);
    comet->setLife(1.3f * factor);
    const auto arrive = [comet, onArrival = std::move(onArrival)] {
        comet->stop();
        onArrival();
    };
    // With a factor of 1 the comet waits 0.3, flies for 0.5, reports its arrival at 0.8 and is
    // removed at 1.8. The last wait leaves time for particles already on the screen to fade.
    comet->runAction(
        act::sequence(act::delay(0.3f * factor),
                      act::moveTo(0.5f * factor, panel->chargeWidget()->toWorld(kChargeCentre), Ease::SineIn),
                      act::call(arrive), act::delay(factor), act::removeSelf()));
    addToScene(comet, from, kGlowZ);
}

} // namespace

FightSlot::BallColor FightSlot::getBallColor(int element)
{
    constexpr ColorF kVariation{0.365f, 0.275f, 0, 108};
    switch (element) {
    case GameData::ElementFire: return {{1, 0.38f, 0, 1}, {0.153f, 0.275f, 0, 108}};
    case GameData::ElementWater: return {{0, 0.984f, 1, 1}, kVariation};
    case GameData::ElementWood: return {{0, 1, 0, 1}, kVariation};
    case GameData::ElementLight: return {{1, 1, 0, 1}};
    case GameData::ElementDark: return {{1, 0, 1, 1}, kVariation};
    default: return {};
    }
}

// Starts invisible, so nothing shows before the first pulse. The single form removes itself, while
// the repeating one pulses until somebody removes it. The caller has to attach it.
Sprite* FightSlot::getShanBai(bool repeat)
{
    Sprite* flash = Sprite::create("shanbai.png");
    flash->setOpacity(0);
    flash->runAction(repeat ? act::forever(pulse(0)) : act::sequence(pulse(0), act::removeSelf()));
    return flash;
}

// A ball shines only if a living pet shares its element. Without a match there is no flash, no
// pulse and no sound.
void FightSlot::Ballhighlight(std::size_t i)
{
    const Panels enemies = GameData::fightType == GameData::FightArena ? FightScene::enemyPanels() : Panels();
    if (ofElement(living(FightScene::ownPanels(), enemies), values[i]).empty())
        return;
    Sprite* flash = getShanBai(true);
    flash->setX(reelX(i));
    addChild(flash, kGlowZ);
    for (Node* ball : reels_[i].balls) {
        if (ball)
            ball->runAction(pulse(255));
    }
    playOnReel(i, "gif_fire");
    GameSys::getInstance()->playEffect("turnonballeffects.mp3");
}

void FightSlot::playOnReel(std::size_t i, const char* movement)
{
    Skeleton* effect = playEffectOnce("fight/laba_animat", movement, kEffectLinger);
    if (!effect)
        return;
    // The skeleton's own picture is swapped for the ball that this reel shows, so one animation
    // serves for every value.
    effect->setBonePicture("huo_big", getBallName(values[i]));
    effect->setX(reelX(i));
    addChild(effect, kEffectZ, kReelEffectTag);
}

// Splits the landed reels in two. If at least three values agree on an element that a living pet
// has, those balls stay and burst, and the end of the banner finishes their reels. Other balls fly
// to the matching panels. With two fire balls and one water ball, all three take the second way.
void FightSlot::fallBalls(const Panels& own, const Panels& enemy)
{
    const Panels panels = living(own, enemy);
    const auto isBig = [this](int element) {
        return element != GameData::ElementNone && std::ranges::count(values, element) >= kAlikeForBigSkill;
    };
    for (std::size_t i = 0; i < kReels; ++i) {
        // Reels in another state are skipped, so a ball that is already bursting or flying is not
        // handled twice.
        if (reels_[i].state != ReelState::Landed)
            continue;
        // Value 0 matches no panel, so fallBall finishes its reel at once.
        const Panels matching = values[i] == 0 ? Panels() : ofElement(panels, values[i]);
        if (isBig(values[i]) && !matching.empty()) {
            reels_[i].state = ReelState::Effect;
            playOnReel(i, "starboom");
        } else {
            fallBall(i, matching);
        }
    }
    for (fightRoom* panel : panels) {
        // Runs for both outcomes: a pet whose element did not come up often enough loses the
        // readiness of an earlier roll. The tag check keeps to one banner when several pets share
        // the element.
        setReady(panel, isBig(elementOf(panel)));
        if (isBig(elementOf(panel)) && !childByTag(kBigSkillTag))
            announceBigSkill();
    }
}

void FightSlot::fallBall(std::size_t i, const Panels& panels)
{
    Reel& reel = reels_[i];
    // With no taker the reel is done immediately and its ball stays where it lies. Otherwise the
    // first comet to arrive finishes it.
    reel.state = panels.empty() ? ReelState::Done : ReelState::Effect;
    if (panels.empty())
        return;
    const Vec2 place = toWorld({reelX(i), 0});
    for (fightRoom* panel : panels)
        charge(panel, place, whileAlive(this, [&reel] { reel.state = ReelState::Done; }));
    addToScene(getShanBai(false), place, kEffectZ);
    // Emptying the pointers also tells finishBursts that this reel is not its concern.
    for (Ptr<Node>& ball : reel.balls)
        window_->removeChild(std::exchange(ball, nullptr));
}

void FightSlot::announceBigSkill()
{
    Skeleton* banner = Skeleton::create(GameSys::getAniResDir("fight/fightPower.ExportJson"));
    // The end of the banner is what finishes the bursting reels, so without a banner they are
    // finished here or they would stay in Effect.
    if (!banner) {
        finishBursts();
        return;
    }
    const float factor = fightTimeFactor();
    banner->setName("fight_view_power");
    banner->setY(70);
    banner->setVisible(false);
    // The factor stretches durations, so the speed is its inverse: a factor of 0.5 plays twice as
    // fast.
    banner->setSpeed(1 / factor);
    banner->setOnComplete([this](Skeleton&, const std::string&) { finishBursts(); });
    banner->runAction(act::after(0.5f * factor, [banner] {
        banner->setVisible(true);
        banner->play("Animation1", Playback::Once);
    }));
    addChild(banner, kEffectZ, kBigSkillTag);
    GameSys::getInstance()->playEffect("bigBalleffects.mp3");
}

// A reel whose ball flew away is finished by that ball's arrival instead.
void FightSlot::finishBursts()
{
    for (Reel& reel : reels_) {
        if (reel.state == ReelState::Effect && (reel.balls[0] || reel.balls[1]))
            reel.state = ReelState::Done;
    }
}

// Does for one actor what a roll does for the reels. The actor's own panel and the living panels
// of its element among the others get a point. Then readiness is set anew on both sides: a value
// of 3 makes all living pets of that element ready and the rest normal.
void FightSlot::effectBall(Pet* actor, int value, const Panels& own, const Panels& others)
{
    if (!actor || !actor->pet())
        return;
    const int element = UserPet::getElement(actor->pet());
    Panels charged = living(own);
    std::erase_if(charged, [actor](const fightRoom* panel) { return panel->pet != actor->pet(); });
    // No reel waits for these comets, so their arrival does nothing.
    for (fightRoom* panel : living(charged, ofElement(living(others), element)))
        charge(panel, actor->worldPosition(), [] {});
    for (fightRoom* panel : living(own, others))
        setReady(panel, value >= kAlikeForBigSkill && elementOf(panel) == element);
}
