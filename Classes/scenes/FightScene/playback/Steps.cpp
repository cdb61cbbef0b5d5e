/*
 * Plays the step list against the clock. On each frame update() does nothing while the fight is
 * paused or decided; otherwise it follows a running roll, or counts stepTimer_ and runTime down
 * and, once both are spent and no actor is busy, plays the step at cursor_. A step may set its own
 * wait in stepTimer_; if it does not, delayAfter() chooses one from the step that follows.
 */
#include "engine/base/Log.h"
#include "scenes/FightScene/FightScene.h"
#include "scenes/FightScene/FightSlot.h"
#include "scenes/FightScene/hud/FightTop.h"
#include "scenes/FightScene/hud/fightRoom.h"
#include "scenes/FightScene/playback/fightView.h"
#include "scenes/FightScene/results/FightEgg.h"
#include "scenes/guide/NewerGuide.h"
#include "ui/Screen.h"
#include "ui/actor/BattleHooks.h"

namespace {

// In multiples of the fight time factor.
constexpr float kStepGap = 0.3f;
constexpr float kBannerGap = 1.2f;
constexpr float kChargingPose = 0.7f;
constexpr float kDeathGap = 0.1f;
constexpr float kDeathLength = 1.2f;

constexpr float kRollHeight = 200;

// The pages of the tutorial fight, and the roll before its closing big skill.
constexpr int kRollGuide = 10001;
constexpr int kChargeGuide = 10002;
constexpr int kTeamSkillGuide = 10003;
constexpr int kBigSkillGuide = 10004;
constexpr int kLastGuidedRoll = 9;

} // namespace

void fightView::onEnter()
{
    GameView::onEnter();
    scheduleUpdate();
}

void fightView::onExit()
{
    unscheduleUpdate();
    GameView::onExit();
}

// Gives null past either end, which update() takes as the end of the steps. The pointer leads into
// stepList itself, so the list must not change while it is held.
const fightView::Step* fightView::stepAt(int index) const
{
    return index >= 0 && index < std::ssize(FightScene::stepList) ? &FightScene::stepList[index] : nullptr;
}

void fightView::update(float dt)
{
    if (isPaused() || FightScene::pvpShow || FightScene::fightResult != FightScene::kUndecided)
        return;
    if (FightScene::show_cutscene && FightScene::showing_cutscene == FightScene::kCutsceneDue) {
        FightScene::showing_cutscene = FightScene::kCutscenePlaying;
        return openCutscene(FightScene::kOpeningCutscene);
    }
    if (roll_)
        return followRoll();
    if (!stepAt(cursor_))
        return endUnfinishedFight();

    stepTimer_ -= dt;
    runTime -= dt;
    if (stepTimer_ > 0 || runTime > 0 || inCinematic_ || isActorBusy(cursor_))
        return;
    stepTimer_ = runTime = 0;
    // Returning here leaves cursor_ where it is, so the step is still to be played.
    if (checkCurBisha())
        return;
    while (checkCurStep()) {
    }
}

bool fightView::checkCurStep()
{
    const Step* step = stepAt(cursor_);
    if (!step)
        return false;
    stepTimer_ = 0;
    switch (step->type) {
    case Step::kRoll: SlideChanges(); break;
    case Step::kStates:
        if (Cast cast; convertTargetList(cursor_, cast))
            caluhurt(*this, cast.targets, *step);
        break;
    case Step::kAction: playAction(); break;
    case Step::kDeaths: playDeaths(*step); break;
    case Step::kWaveBanner: nextWaves(); break;
    default: break;
    }
    // The cursor moves after the handlers, which read their step through it, and before
    // delayAfter(), which expects it at the next step.
    ++cursor_;
    if (stepTimer_ <= 0)
        stepTimer_ = delayAfter(*step);
    // The next step follows a loot step in the same frame and clears the wait just set.
    return step->type == Step::kLoot;
}

// Actions of one side overlap. Whatever else follows an action waits until all have reported.
float fightView::delayAfter(const Step& played) const
{
    const Step* next = stepAt(cursor_);
    if (!next)
        return kUntilReported;
    // After an own action, another own action overlaps and an enemy's does not; an enemy's roll
    // overlaps as well. Deaths do not, so with one action still pending they get the long wait of
    // kUntilReported.
    const bool overlaps = next->type == Step::kAction
                              ? played.type != Step::kAction || played.own_side == next->own_side
                              : next->type == Step::kRoll && !next->own_side;
    if (!overlaps && pendingActions_ > 0)
        return kUntilReported;
    // At a time factor of 0.5 this makes 0.6 seconds before a banner and 0.15 before other steps.
    return (next->type == Step::kWaveBanner ? kBannerGap : kStepGap) * fightTimeFactor();
}

bool fightView::convertTargetList(int stepIndex, Cast& cast) const
{
    const Step* step = stepAt(stepIndex);
    if (!step || (step->type != Step::kStates && step->type != Step::kAction))
        return false;
    cast = {};
    cast.actor = getPetByData(step->own_side ? own_ : enemies_, step->actor);
    for (const FightCtr::S_Fight_Target& entry : step->targets) {
        Pet* target = actorOf(entry.pet);
        // Nulls are kept because caluhurt() matches actors to entries by index.
        cast.targets.push_back(target);
        if (!target)
            engine::log("not get");
        else if (isEnemy(*target) == step->own_side)
            cast.opponents.push_back(target);
    }
    return true;
}

void fightView::SlideChanges()
{
    const Step& step = *stepAt(cursor_);
    bigSkillChain_ = 0;
    topBar->setTurn(step.round_num);
    // An enemy's roll leaves roll_ null, so update() goes straight on with the timers.
    if (step.own_side) {
        roll_ = FightSlot::create();
        roll_->values = step.rolls;
        roll_->setPosition({fieldCentre().x, fieldPlace_.y + kRollHeight});
        addChild(roll_, kOverlayZ);
    }
    if (FightScene::guidefight) {
        ++FightScene::guideroll_num;
        explainRoll();
    }
    if (std::exchange(walking_, false))
        showWalking(false);
}

// The tutorial fight stops at its first rolls, and once more near its end, to show a page on how fights go.
void fightView::explainRoll()
{
    // guidefight_step leads through the pages: the first roll takes it from 0 to 1, the end of a
    // roll in finishRoll() to 2, the next roll to 3, and the ninth roll to 4.
    int guide = 0;
    if (FightScene::guidefight_step == 0)
        guide = kRollGuide;
    else if (FightScene::guidefight_step == 2)
        guide = kTeamSkillGuide;
    else if (FightScene::guideroll_num == kLastGuidedRoll)
        guide = kBigSkillGuide;
    if (!guide)
        return;
    pauseFight(Pause::Guide);
    if (!NewerGuide::show(GameUser::getInstance(), guide, 0))
        resumeFight(Pause::Guide);
    ++FightScene::guidefight_step;
}

void fightView::followRoll()
{
    // Above 0 the roll is over, at 0 its balls fall, and below 0 this frame does nothing.
    const int progress = roll_->hasEnd();
    if (progress > 0)
        finishRoll();
    else if (progress == 0)
        roll_->fallBalls(ownPanels, enemyPanels);
}

void fightView::finishRoll()
{
    removeChild(std::exchange(roll_, nullptr));
    stepTimer_ = 0;
    // Every panel shows the charge that the balls left, a fallen pet's too; enemy panels exist in duels only.
    for (const auto* panels : {&ownPanels, &enemyPanels}) {
        for (fightRoom* panel : *panels) {
            if (panel)
                panel->checkEnemgy();
        }
    }
    for (const Side* side : {&own_, &enemies_}) {
        if (side == &enemies_ && FightScene::guidefight && FightScene::guidefight_step == 1) {
            pauseFight(Pause::Guide);
            if (!NewerGuide::show(GameUser::getInstance(), kChargeGuide, 0))
                resumeFight(Pause::Guide);
            ++FightScene::guidefight_step;
        }
        for (Pet* actor : livingActors(*side)) {
            // A counter equal to the power is enough: 5 of 5 angers the actor, 4 of 5 does not.
            // Several such actors share one pose time, as the timer is set and not added to.
            if (actor->pet()->skill_counter < actor->pet()->catalogue->power)
                continue;
            actor->anger();
            stepTimer_ = kChargingPose * fightTimeFactor();
        }
    }
}

void fightView::playDeaths(const Step& step)
{
    float delay = 0;
    for (const PetPtr& pet : step.dead) {
        Pet* actor = actorOf(pet);
        // A pet becomes kDead when kill() runs, after the delay. Until then dying_ keeps a
        // repeated entry from starting a second death.
        if (!actor || pet->fight_state == UserPet::kDead || std::ranges::count(dying_, actor, &WeakPtr<Pet>::get) > 0)
            continue;
        delay += kDeathGap * fightTimeFactor();
        // Deaths start 0.1 apart and the last one gets its full length: at factor 1, two deaths
        // hold the steps for 0.2 + 1.2 = 1.4 seconds.
        stepTimer_ = delay + kDeathLength * fightTimeFactor();
        dying_.push_back(actor);
        if (fightRoom* panel = panelOf(*actor))
            panel->checkHp();
        actor->runAction(act::after(delay, [this, actor, wave = step.set_num] { kill(*actor, wave); }));
    }
}

void fightView::kill(Pet& actor, int wave)
{
    actor.pet()->fight_state = UserPet::kDead;
    actor.dead(reportBack());

    // The loot of wave n is looked up at index n - 1, so the loot steps must lead the list, one
    // for each wave in order.
    const Step* loot = stepAt(wave - 1);
    if (!isEnemy(actor) || !loot || loot->type != Step::kLoot)
        return;
    // The enemy's position picks its loot, tag 12 being position 2. An id below 1 means no drop.
    const auto [kind, id] = loot->loot[positionOf(actor)];
    if (FightEgg* drop = id >= 1 ? FightEgg::create(kind, id) : nullptr) {
        drop->setPosition(actor.position());
        field_->addChild(drop, actor.zOrder());
    }
}
