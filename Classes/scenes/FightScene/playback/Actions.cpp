/*
 * Plays the action steps of a fight and books their results. playAction gathers the actor and
 * targets of the current step and sends the actor off, with a wait under the spotlight first for a
 * charged skill. Big skills can instead run through checkCurBisha as a chain of cinematics. Actors
 * report to afterAttack, which handles deaths, continues a cinematic or lets finishAction apply
 * the damage. pendingActions_ counts the actions started by playAction whose end is still to come.
 */
#include "core/tables/SkillKinds.h"
#include "engine/anim/Skeleton.h"
#include "scenes/FightScene/FightScene.h"
#include "scenes/FightScene/hud/fightRoom.h"
#include "scenes/FightScene/playback/fightView.h"
#include "ui/Screen.h"
#include "ui/actor/BattleHooks.h"

namespace {

using Skill = Pet::Skill;

constexpr int kFrontCentre = 1;
constexpr int kBackCentre = 4;
constexpr int kRowLength = 3;
constexpr int kFormationZ = 3;
constexpr float kSpotlightLead = 0.3f;

bool isCharged(const Skill& skill)
{
    return skill.type == SkillChargedCast || skill.type == SkillChargedDash || skill.type == SkillChargedThrow;
}

bool isBig(const Skill& skill)
{
    return skill.type == SkillBigCast || skill.type == SkillBigDash;
}

bool canBeActed(const Skill& skill)
{
    return skill.type == SkillStrike || skill.type == SkillThrow || skill.type == SkillCast || isCharged(skill) ||
           isBig(skill);
}

/// Whether the skill lands in the enemies' formation.
bool aimsAtEnemies(const Pet& actor, const Skill& skill)
{
    // Enemies here are a fixed side, not the actor's opponents. Ranges up to RangeColumn strike
    // the opposite side and higher ones the actor's own. An own pet with RangeColumn therefore
    // aims at the enemies, and an enemy with a higher range does too.
    return fightView::isEnemy(actor) == (skill.range > RangeColumn);
}

bool holds(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

Pet::Finished fightView::reportBack()
{
    // The guard lets an actor report after this view is gone without reaching it.
    return whileAlive(this, &fightView::afterAttack);
}

// An actor refuses a second action, so a step of its own waits until the first has reported.
bool fightView::isActorBusy(int stepIndex) const
{
    const Step* step = stepAt(stepIndex);
    const Pet* actor = step && step->type == Step::kAction ? actorOf(step->actor) : nullptr;
    return actor && actor->isBusy();
}

void fightView::playAction()
{
    Cast cast;
    if (!convertTargetList(cursor_, cast) || !cast.actor || cast.actor->getState() == Pet::kDead)
        return;
    const Skill* skill = stepAt(cursor_)->skill;
    const bool hasTarget = std::ranges::any_of(cast.targets, std::identity());
    // An actor without a target or a playable skill just defends. It gets no callback and is not
    // counted as pending, so nothing waits for it.
    if (!hasTarget || !skill || !canBeActed(*skill))
        return cast.actor->defend();

    cast.actor->setBigSkill(skill);
    // Counted before the action starts; finishAction takes it off again.
    ++pendingActions_;
    if (isCharged(*skill))
        playCharged(cast, cursor_);
    else
        strike(cast, cursor_);
}

void fightView::strike(const Cast& cast, int stepIndex)
{
    Pet& actor = *cast.actor;
    const Skill& skill = *stepAt(stepIndex)->skill;
    if (skill.type == SkillChargedDash || skill.type == SkillBigDash)
        walkOut(cast, skill);

    if (skill.type == SkillStrike)
        actor.attackTo(cast.targets.front(), reportBack(), stepIndex);
    else if (skill.type == SkillThrow || skill.type == SkillChargedThrow)
        actor.shotTo(cast.targets, reportBack(), stepIndex);
    else if (isBig(skill))
        actor.skillTo(cast.targets, reportBack(), stepIndex);
    else
        actor.magicTo(cast.targets, reportBack(), stepIndex);
}

// A dash goes to its one victim, or else to the row, the column or the formation that it hits.
void fightView::walkOut(const Cast& cast, const Skill& skill)
{
    // With several opponents the dash aims at a place in the formation. A column uses the first
    // victim's position, and a row whose first victim stands at 3 or beyond uses the back centre,
    // 4. Everything else goes to the front centre, 1.
    int position = kFrontCentre;
    if (cast.opponents.size() > 1) {
        const int first = positionOf(*cast.opponents.front());
        if (skill.range == RangeColumn)
            position = first;
        else if ((skill.range == RangeFrontRow || skill.range == RangeBackRow) && first >= kRowLength)
            position = kBackCentre;
    }
    Pet* victim = cast.opponents.size() == 1 ? cast.opponents.front() : nullptr;
    cast.actor->setTarget(victim, placeOf(aimsAtEnemies(*cast.actor, skill), position), kFormationZ);
}

// The wait runs on the dimming layer: the spotlight's own pause does not hold it there, and the menu's does.
void fightView::playCharged(const Cast& cast, int stepIndex)
{
    FightScene::show_alpha();
    cast.actor->set_alp_zorder();
    cast.actor->resume();

    const auto release = [this, stepIndex, actor = cast.actor] {
        FightScene::hide_alpha();
        actor->set_alp_zorder_back();
        // The step index was captured because the cursor may move during the wait. The targets are
        // gathered again now, not kept from the start.
        Cast now;
        convertTargetList(stepIndex, now);
        strike(now, stepIndex);
    };
    const float beat = fightTimeFactor();
    // With a factor of 1, xuli runs at 0.3 and the strike follows at 1.3.
    dimming_->runAction(act::sequence(act::after(kSpotlightLead * beat, [actor = cast.actor] { actor->xuli(); }),
                                      act::after(beat, release)));
}

// Tries to open a cinematic for the step that lies bigSkillChain_ places after the cursor. It
// answers false, with nothing changed, if that step is no big skill or its actor is missing, busy
// or dead.
bool fightView::checkCurBisha()
{
    const int index = cursor_ + bigSkillChain_;
    const Step* step = bigSkillChain_ < kUntilReported ? stepAt(index) : nullptr;
    Cast cast;
    if (!step || step->type != Step::kAction || !step->skill || !isBig(*step->skill) ||
        !convertTargetList(index, cast) || !cast.actor || cast.actor->isBusy() || cast.actor->getState() == Pet::kDead)
        return false;

    // The report carries this index back, and afterAttack finds the step by it.
    cast.actor->setStep(index);
    cast.actor->setBigSkill(step->skill);
    // The two openings alternate along the chain, so each follows the other.
    const char* movement = bigSkillChain_ % 2 == 1 ? "bsdh_01" : "bsdh_03";
    rootWidget->addChild(cast.actor->showHugeSkill(fieldCentre() - Vec2{0, 30}, movement, reportBack()));
    inCinematic_ = true;
    return true;
}

// The big skills that follow each other share one cinematic: an opening half for each, and one closing half.
void fightView::continueCinematic(const Pet::S_Pet_ActRet& report)
{
    // A closing half has ended: the chain is put at its limit, which keeps checkCurBisha from
    // opening another one until the chain is reset.
    if (report.action == "bsdh_02" || report.action == "bsdh_04") {
        inCinematic_ = false;
        stepTimer_ = 0;
        bigSkillChain_ = kUntilReported;
        return;
    }
    ++bigSkillChain_;
    if (checkCurBisha())
        return;
    // No big skill follows, so the last actor plays the closing half that belongs to its opening:
    // 02 after 01, 04 after 03.
    const char* closing = report.action == "bsdh_01" ? "bsdh_02" : "bsdh_04";
    rootWidget->addChild(report.actor->showHugeSkill(fieldCentre() - Vec2{0, 20}, closing, reportBack()));
}

void fightView::afterAttack(const Pet::S_Pet_ActRet& report)
{
    Pet& actor = *report.actor;
    const Step* step = stepAt(report.step);
    // Comes before the look at the step, because a dead actor's report must be handled even when
    // it has no valid step.
    if (actor.pet()->fight_state == UserPet::kDead) {
        std::erase(dying_, &actor);
        showHp(actor);
        endFight();
    } else if (!step) {
        return;
    } else if (report.action == "skill" && holds(step->skill->view, "_big")) {
        // The actor keeps its callback, and reports again when the effect ends.
        const Vec2 place = field_->toWorld(placeOf(aimsAtEnemies(actor, *step->skill), kFrontCentre));
        addChild(actor.showHugeSkill(place - Vec2{0, 30}, step->skill->view));
    } else if (holds(report.action, "bsdh")) {
        continueCinematic(report);
    } else {
        finishAction(report, *step);
    }
}

void fightView::finishAction(const Pet::S_Pet_ActRet& report, const Step& step)
{
    caluhurt(*this, report.targets, step);
    UserPet& pet = *report.actor->pet();
    // A full charge is spent here: with a power of 3, a counter of 3 or more returns to 0. Points
    // beyond the power are lost.
    if (pet.skill_counter >= pet.catalogue->power) {
        pet.skill_counter = 0;
        if (fightRoom* panel = panelOf(*report.actor))
            panel->checkEnemgy();
    }
    // Several actions can overlap, so the timer is reset just when the last of them has reported.
    if (--pendingActions_ == 0)
        stepTimer_ = 0;
}
