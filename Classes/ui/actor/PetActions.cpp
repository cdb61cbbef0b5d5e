// The battle actions of a pet: walking out, striking, shooting, casting, reporting and coming home.

#include "core/GameSys.h"
#include "engine/action/Actions.h"
#include "engine/gfx/Pictures.h"
#include "model/records/UserPet.h"
#include "ui/actor/BattleHooks.h"
#include "ui/actor/Effects.h"
#include "ui/actor/Missile.h"
#include "ui/actor/Pet.h"

#include <cmath>

using namespace engine;

namespace {

// The horizontal gap left between the actor and the one it walks to.
constexpr float kStrikingDistance = 80;
constexpr float kChargedWalkDelay = 0.5f;
constexpr float kSkillNameRise = 120;
constexpr Vec2 kMissileStart{0, 50};
constexpr Vec2 kMissileAim{0, 20};

/// Holds the playback from the blow until the walk home starts and tells its real length.
constexpr float kUntilWalkingHome = 10;

void addRunTime(float seconds)
{
    if (const auto& hook = BattleHooks::installed().addRunTime)
        hook(seconds);
}

// Both halves of the cinematic carry this word in their movement names.
bool isCinematic(const std::string& action)
{
    return action.find("bsdh") != std::string::npos;
}

const char* bigEffectSound(const std::string& movement)
{
    constexpr SoundCue kCues[] = {
        {"fire", "effect_fire_big.mp3"}, {"ice", "effect_ice_big.mp3"},   {"grass", "effect_grass_big.mp3"},
        {"light", "effect_light.mp3"},   {"dark", "effect_dark_big.mp3"}, {"heal", "effect_heal_big.mp3"},
    };
    return soundOfEffect(movement, kCues);
}

} // namespace

bool Pet::beforeAct(Finished finished, int step)
{
    if (isBusy())
        return false;
    // A walk begun by `setTarget` belongs to the action now starting and goes on. A walk home that
    // is still under way is cut short, so that the new action starts from the home place.
    if (trip_ != Trip::WalkingOut)
        settleAtHome();
    playTime_ = 0;
    finished_ = std::move(finished);
    step_ = step;
    // This has to look at the state before the calling action overwrites it, since only a charged
    // actor announces its small skill.
    if (state_ == kCharging && pet_)
        showBoomSp(skillNamePicture(pet_->getCurSkill(UserPet::kSkillSmall)), 0, kSkillNameRise);
    return true;
}

bool Pet::attackTo(Pet* target, Finished finished, int step)
{
    if (!beforeAct(std::move(finished), step))
        return false;
    setTargets({target});
    action_ = "attack";
    // `walkOut` reads the state to give a charged actor its delay, so the state changes only after
    // this call. The arrival picks its movement by `action_`, which is therefore set before.
    walkOut(target, position(), zOrder());
    state_ = kAttacking;
    return true;
}

bool Pet::shotTo(Finished finished, int step)
{
    if (!beforeAct(std::move(finished), step))
        return false;
    action_ = "shot";
    play("attack01", Playback::Once);
    // The shooter stays where it is. This state tells the end of "attack01" to launch missiles
    // instead of reporting the blow at once.
    state_ = kShooting;
    return true;
}

bool Pet::cast(const char* action, Finished finished, int step)
{
    if (!beforeAct(std::move(finished), step))
        return false;
    action_ = action;
    // After `setTarget` the actor is still on its way, and `arriveAtTarget` plays the movement.
    // Playing it here as well would cast during the walk.
    if (trip_ != Trip::WalkingOut)
        play("magic", Playback::Once);
    state_ = kAttacking;
    return true;
}

bool Pet::magicTo(Finished finished, int step)
{
    return cast("magic", std::move(finished), step);
}

bool Pet::skillTo(Finished finished, int step)
{
    return cast("skill", std::move(finished), step);
}

bool Pet::aimAt(const std::vector<Pet*>& targets)
{
    // A busy actor keeps its targets, because the pending action has yet to report them.
    if (!isBusy())
        setTargets(targets);
    return !isBusy();
}

bool Pet::shotTo(const std::vector<Pet*>& targets, Finished finished, int step)
{
    return aimAt(targets) && shotTo(std::move(finished), step);
}

bool Pet::magicTo(const std::vector<Pet*>& targets, Finished finished, int step)
{
    return aimAt(targets) && magicTo(std::move(finished), step);
}

bool Pet::skillTo(const std::vector<Pet*>& targets, Finished finished, int step)
{
    return aimAt(targets) && skillTo(std::move(finished), step);
}

void Pet::setTarget(Pet* target, Vec2 point, int zOrder)
{
    if (!isBusy())
        walkOut(target, point, zOrder);
}

void Pet::walkOut(Pet* target, Vec2 point, int pointZ)
{
    // Home is taken only at the start of a trip, so redirecting a walk does not turn a point on
    // the way into home.
    if (trip_ == Trip::None)
        home_ = {position(), zOrder(), scaleX()};
    trip_ = Trip::WalkingOut;
    if (target) {
        point = target->position();
        pointZ = target->zOrder();
    }
    // The actor stops short on its own side of the target. From home x 100 to a target at 400 the
    // gap is 300 and it stops at 320; from 400 to 100 it stops at 180. With a gap of 80 or less it
    // keeps its home x and moves only vertically.
    const float gap = point.x - home_.place.x;
    const float stop =
        std::abs(gap) > kStrikingDistance ? point.x - std::copysign(kStrikingDistance, gap) : home_.place.x;
    orderBeside(pointZ);
    walkTo(
        {stop, point.y}, [this] { arriveAtTarget(); }, state_ == kCharging ? kChargedWalkDelay : 0);
}

// Passes in front of its own row on the way to a nearer one, and behind it on the way to a farther one.
void Pet::orderBeside(int otherZ)
{
    setZOrder(otherZ >= home_.zOrder ? home_.zOrder + 1 : home_.zOrder - 1);
}

void Pet::arriveAtTarget()
{
    trip_ = Trip::Away;
    // Against a single living target the actor is drawn just in front of it; with several it keeps
    // the order it walked with.
    if (targets_.size() == 1 && targets_.front())
        setZOrder(targets_.front()->zOrder() + 1);
    play(action_ == "attack" ? "attack01" : "magic", Playback::Once);
    state_ = kAttacking;
}

// Drives an action forward from one movement to the next. A strike reports between "attack01" and
// "attack02" and walks home after the second; a cast reports and leaves at the end of "magic".
// Movements without a branch here need no follow-up.
void Pet::onMovementComplete(const std::string& movement)
{
    if (movement == "attack01") {
        // The second half starts before the report, so the callback already finds the actor in its
        // follow-through.
        play("attack02", Playback::Once);
        if (state_ != kShooting || !launchMissiles())
            report();
    } else if (movement == "attack02") {
        goHome();
    } else if (movement == "magic") {
        finishCast();
    } else if (movement == "hurt") {
        stand();
    } else if (movement == "dead") {
        setVisible(false);
        // The slot is emptied before the call, so the actor no longer counts as busy while its
        // death is reported.
        if (const Finished finished = std::exchange(finished_, {}))
            finished(record());
    }
}

// Answers whether any flies. They all land in the same frame, so only the first reports.
bool Pet::launchMissiles()
{
    // A big skill takes precedence over the pet's current skill in choosing the element.
    const Skill* skill = bigSkill_ ? bigSkill_ : currentSkill();
    if (!pet_ || !skill || !parent())
        return false;
    bool launched = false;
    for (const WeakPtr<Pet>& target : targets_) {
        // A target that is gone, or an element without a missile, is passed over. If that leaves
        // none in flight, the answer is false and the caller reports at once instead of waiting
        // for a landing.
        Missile* missile =
            target ? Missile::create(static_cast<GameData::E_Data_ElementType>(skill->element)) : nullptr;
        if (!missile)
            continue;
        missile->setPosition(position() + kMissileStart);
        parent()->addChild(missile, target->zOrder() + 1);
        std::function<void()> onLanding;
        // The exchange answers false only for the first missile. With three living targets one
        // landing reports for all, and the other two missiles arrive silently.
        if (!std::exchange(launched, true))
            onLanding = whileAlive(this, &Pet::report);
        missile->missileTo(target->position() + kMissileAim, std::move(onLanding));
    }
    return launched;
}

void Pet::report()
{
    if (trip_ == Trip::Away) {
        // With the blow struck, the actor returns from the target's front to the order it had on
        // the way.
        if (!targets_.empty() && targets_.front())
            orderBeside(targets_.front()->zOrder());
        addRunTime(kUntilWalkingHome);
    }
    // The callback leaves the slot first, so it may start this actor's next action without being
    // refused as busy.
    const Finished finished = std::exchange(finished_, {});
    if (!finished) {
        missTargets();
        return;
    }
    // The result is copied out and the list cleared before the call; clearing afterwards would
    // wipe targets that the callback sets for a next action.
    S_Pet_ActRet result = record();
    targets_.clear();
    finished(std::move(result));
}

// The callback may start a big-skill animation, which renames the action; the actor then stays busy until that ends.
void Pet::finishCast()
{
    // The copy keeps the running callback alive even if `showHugeSkill` replaces the one in the
    // slot. Unlike in `report`, the slot stays filled during the call and the targets are kept,
    // because a big effect started there reports them again.
    if (const Finished finished = finished_) {
        if (action_ == "bsdh_01" || action_ == "bsdh_03")
            GameSys::getInstance()->playEffect("eff_energy.mp3");
        finished(record());
        // An unchanged name means that no big effect was started, so the cast is over. If the
        // callback began "effect_ice_big", the name differs and the slot stays filled for that
        // effect's end.
        if (action_ == "magic" || action_ == "skill")
            finished_ = {};
    } else {
        missTargets();
    }
    goHome();
}

void Pet::missTargets()
{
    // The list is emptied before the hits, so none of these targets is missed twice. A value of 0
    // shows them the miss label.
    for (const WeakPtr<Pet>& target : std::exchange(targets_, {})) {
        if (target)
            target->hurt(currentSkill(), 0, false);
    }
}

void Pet::goHome()
{
    if (state_ == kDead)
        return;
    // An actor that is walking out or already walking home is left alone, so a second call, such
    // as the one after a big effect, does not start the walk again.
    if (trip_ == Trip::None) {
        stand();
    } else if (trip_ == Trip::Away) {
        trip_ = Trip::WalkingHome;
        // This hands over the walk's real length: 512 at a speed of 256 adds 2 seconds.
        addRunTime(walkTo(home_.place, [this] {
            settleAtHome();
            stand();
        }));
    }
}

Skeleton* Pet::showHugeSkill(Vec2 place, const std::string& movement, Finished finished)
{
    const bool cinematic = isCinematic(movement);
    // The halves of the cinematic share one bone file and differ only in the movement played from
    // it.
    const std::string name = cinematic ? "bsdh" : movement.empty() ? "effect_fire_big" : movement;
    const auto onComplete = [this, movement] { finishHugeSkill(movement); };
    Skeleton* effect = playEffectOnce("effect/" + name, movement, kEffectLinger, whileAlive(this, onComplete));
    if (!cinematic)
        GameSys::getInstance()->playEffect(bigEffectSound(movement));
    action_ = movement;
    if (finished)
        finished_ = std::move(finished);
    if (!effect) {
        // The fight must go on without the picture.
        runAction(act::call(onComplete));
        return nullptr;
    }
    if (cinematic) {
        effect->setBonePicture("Layer5", UserPet::getPicName(UserPet::kCloseUp, pet_, picture_));
        effect->setBonePicture("Layer7", skillNamePicture(bigSkill_));
    }
    effect->setName(movement);
    effect->setPosition(place);
    // The effect keeps pace with the body, so a changed speed scale applies to both.
    effect->setSpeed(armature_ ? armature_->speed() : 1);
    return effect;
}

void Pet::finishHugeSkill(const std::string& movement)
{
    // The record must carry the name of the effect that ended, and the old name is kept to notice
    // a follow-up. If "bsdh_01" ends and the callback starts "bsdh_03", the names differ and the
    // callback is kept for the second half. If nothing follows, they match and the actor is
    // released.
    const std::string before = std::exchange(action_, movement);
    finishCast();
    if (action_ == before)
        finished_ = {};
}

void Pet::dead(Finished finished)
{
    settleAtHome();
    // The health still left floats up as one last damage number before it is set to 0.
    if (pet_ && pet_->hp > 0) {
        showHurtBlood(pet_->hp);
        pet_->hp = 0;
    }
    play("dead", Playback::Once);
    // From here on `goHome` does nothing and hits no longer cause a flinch, so the death movement
    // plays to its end.
    state_ = kDead;
    finished_ = std::move(finished);
}

Pet::S_Pet_ActRet Pet::record()
{
    return {step_, this, {targets_.begin(), targets_.end()}, action_};
}

const Pet::Skill* Pet::currentSkill() const
{
    return pet_ ? pet_->getCurSkill(UserPet::kSkillCurrent, true) : nullptr;
}

std::string Pet::skillNamePicture(const Skill* skill)
{
    // A null skill and a picture that does not exist both lead to the default name picture.
    const std::string picture = skill ? "skill_name/" + skill->skill_name_icon + ".png" : std::string();
    return skill && pictures::exists(picture) ? picture : "skill_name/skill005_name.png";
}
