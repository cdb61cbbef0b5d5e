/*
 * Replaces one enemy wave with the next. At a banner step nextWaves() clears the old enemies and,
 * unless the fight ends there, opens wave 1 at once; a later wave waits for a timer or a tap,
 * while waveReady_ holds update() back. WaveInit() then brings in the enemies and delays the steps
 * until they have walked in.
 */
#include "scenes/FightScene/CustScene.h"
#include "scenes/FightScene/FightScene.h"
#include "scenes/FightScene/hud/FightBlood.h"
#include "scenes/FightScene/hud/FightTip.h"
#include "scenes/FightScene/hud/FightTop.h"
#include "scenes/FightScene/playback/fightView.h"
#include "ui/Screen.h"
#include "ui/actor/BattleHooks.h"
#include "ui/actor/Effects.h"

namespace {

// In multiples of the fight time factor.
constexpr float kAutomaticWait = 1.2f;
constexpr float kWalkIn = 2;

constexpr Vec2 kOffStage{535.5f, 0};

} // namespace

void fightView::nextWaves()
{
    // The side is emptied before endFight() runs, which then goes by the wave number alone. The
    // old actors stay on screen for a moment and remove themselves.
    for (const S_Fight_Pet& place : std::exchange(enemies_, {})) {
        if (place.actor)
            place.actor->runAction(act::sequence(act::delay(fightTimeFactor()), act::removeSelf()));
    }
    if (endFight())
        return;

    // Kept because cursor_ has moved on by the time a timer or a tap calls WaveInit().
    bannerStep_ = cursor_;
    const Step& banner = *stepAt(bannerStep_);
    topBar->setTurn(banner.round_num);
    bossBar->setPet(nullptr);
    if (banner.set_num == 1)
        return WaveInit();

    waveReady_ = false;
    if (GameUser::getInstance()->fight_auto || !skipArea_) {
        runAction(act::after(kAutomaticWait * fightTimeFactor(), [this] { WaveInit(); }));
    } else if (Node* sign = playSkeleton("fight/nextWave", "nextWave")) {
        sign->setName("nextWave");
        sign->setPosition(skipArea_->size().center());
        skipArea_->addChild(sign);
    }
}

void fightView::skipCallback(Widget*, TouchPhase phase)
{
    // The next wave opens only while every sign in the area shows.
    const auto& signs = skipArea_->children();
    if (phase != TouchPhase::Ended || signs.empty() ||
        !std::ranges::all_of(signs, [](const auto& sign) { return sign->isVisible(); }))
        return;
    // With the signs gone, a second tap finds the area empty and opens nothing.
    skipArea_->removeAllChildren();
    WaveInit();
}

void fightView::WaveInit()
{
    const Step& banner = *stepAt(bannerStep_);
    const float walk = kWalkIn * fightTimeFactor();
    if (FightTip* tip =
            FightTip::create(banner.set_num, FightCtr::waveCount(FightScene::enemyList), banner.boss_wave)) {
        tip->setPosition({0, fieldCentre().y - 40});
        addChild(tip, kOverlayZ);
    }
    if (banner.boss_wave && FightScene::show_cutscene)
        runAction(act::after(walk, [this] { openCutscene(FightScene::kBossCutscene); }));

    // The step after the banner tells which wave to bring in; a banner that ends the list falls
    // back on its own number.
    const Step* first = stepAt(bannerStep_ + 1);
    bringInEnemies((first ? *first : banner).set_num);
    waveReady_ = walking_ = true;
    stepTimer_ = walk;
    showWalking(true);
}

void fightView::bringInEnemies(int wave)
{
    for (int position = 0; position < FightCtr::kPositions; ++position) {
        // Waves lie back to back in enemyList: if there were 5 positions, position 3 of wave 2
        // would be entry 8.
        const int index = (wave - 1) * FightCtr::kPositions + position;
        if (index < 0 || index >= std::ssize(FightScene::enemyList))
            continue;
        if (Pet* actor = addActor(FightScene::enemyList[index], true, position)) {
            // The actor starts off its place by the offset and walks back by the same amount, in
            // the time that WaveInit() puts in stepTimer_.
            actor->setPosition(actor->position() + kOffStage);
            actor->runAction(act::moveBy(kWalkIn * fightTimeFactor(), Vec2{} - kOffStage));
        }
    }
}

void fightView::openCutscene(int part)
{
    // The steps stay held until resumeFight() is called with this same reason.
    pauseFight(Pause::Cutscene);
    CustScene::show(FightScene::raid_id, part);
}
