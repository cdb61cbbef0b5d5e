/*
 * Gives an actor its body, its idle and walking loops, its drawing order and its way of moving
 * about. Looped poses go through one guard on the state, so asking for the current pose again does
 * not restart it. Each frame the actor compares its frozen and dazed overlays with the linked
 * pet's buffs. Walks run as a single tagged action, which a new walk or a forced return home
 * replaces. The end of each body movement is passed on to the battle actions, which decide what
 * follows.
 */
#include "ui/actor/Pet.h"

#include "core/GameSys.h"
#include "engine/action/Actions.h"
#include "engine/anim/SkeletonLibrary.h"
#include "model/records/UserPet.h"
#include "ui/actor/BattleHooks.h"
#include "ui/actor/Effects.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int kWalkAction = 1;

std::string modelFile(const std::string& picture)
{
    return GameSys::getAniResDir("pets/" + picture + ".ExportJson");
}

} // namespace

Pet* Pet::create(const std::string& picture, float walkSpeed)
{
    Pet* actor = create();
    if (!actor->initWithDetail(picture))
        return nullptr;
    actor->walkSpeed_ = walkSpeed;
    return actor;
}

Pet* Pet::create(const PetPtr& pet, float walkSpeed)
{
    Pet* actor = pet && pet->catalogue ? create(pet->catalogue->pid, walkSpeed) : nullptr;
    if (actor)
        actor->pet_ = pet;
    return actor;
}

Pet::Pet() = default;
Pet::~Pet() = default;

bool Pet::initWithDetail(const std::string& picture)
{
    if (armature_)
        return false;
    // An actor gets its body once; a second call leaves the first one and its completion callback
    // in place.
    picture_ = UserPet::plainModelName(picture);
    if (!SkeletonLibrary::instance().exists(modelFile(picture_)))
        picture_ = UserPet::kDefaultModel;
    armature_ = Skeleton::create(modelFile(picture_));
    if (!armature_)
        return false;
    armature_->setOnComplete([this](Skeleton&, const std::string& movement) { onMovementComplete(movement); });
    setSize({});
    addChild(armature_);
    // The state is still `kCreated` on a new actor, so the guard in `loop` lets this first pose
    // through.
    stand();
    return true;
}

void Pet::onEnter()
{
    Layer::onEnter();
    scheduleUpdate();
}

void Pet::onExit()
{
    unscheduleUpdate();
    Layer::onExit();
}

void Pet::update(float dt)
{
    playTime_ += dt;
    syncOverlay(GameData::EffectFrozen, "freez", kFreezeTag);
    syncOverlay(GameData::EffectDazed, "dizz", kDazeTag);
}

void Pet::play(const char* movement, Playback playback)
{
    playTime_ = 0;
    if (armature_)
        armature_->play(movement, playback);
}

void Pet::loop(const char* movement, E_Pet_StateType state)
{
    // Restarting the same loop would make the body jump back to its first frame. A changed state
    // is what lets a pose start, so actions that play a movement directly must set `state_`
    // themselves.
    if (state_ == state)
        return;
    play(movement, Playback::Loop);
    state_ = state;
}

void Pet::stand()
{
    loop("stand", kStanding);
}

void Pet::walk()
{
    loop("run", kWalking);
}

// Neither pose may cut into an action, whose movements must complete for it to report and come home.
void Pet::defend()
{
    if (!isBusy() && trip_ == Trip::None)
        loop("stand", kDefending);
}

void Pet::anger()
{
    if (isBusy())
        return;
    // A charge cuts off a walk home, so the actor is first put back where that walk would have
    // ended.
    settleAtHome();
    loop("power", kCharging);
}

void Pet::alpha()
{
    play("alpha", Playback::AsAuthored);
    state_ = kWalking;
}

void Pet::xuli()
{
    // Only one charge effect is kept: the old one goes before the new one takes its tag.
    removeChildByTag(kChargeTag);
    addChild(playSkeleton("buffer/xuli_attack", "xuli_attack"), 1, kChargeTag);
    GameSys::getInstance()->playEffect("power.mp3");
}

void Pet::pause()
{
    if (armature_)
        armature_->pauseMovement();
}

void Pet::resume()
{
    if (armature_)
        armature_->resumeMovement();
}

void Pet::setSpeedScale(float timeFactor)
{
    if (!armature_)
        return;
    const float speed = 1 / (timeFactor > 0 ? timeFactor : fightTimeFactor());
    // Dividing by the old animation speed first keeps repeated calls from adding up. From 256 at
    // speed 1, a factor of 2 gives speed 0.5 and a walk of 128; a factor of 1 then gives 256
    // again.
    walkSpeed_ = walkSpeed_ / armature_->speed() * speed;
    armature_->setSpeed(speed);
}

void Pet::setLarge(float scale, bool flipped)
{
    setScaleY(scale);
    setScaleX(flipped ? -scale : scale);
    if (pet_)
        restartBuffCycle();
}

void Pet::set_alp_zorder()
{
    // A second call while lifted must not save the lifted order as the one to return to.
    if (zOrder() != kHighlightZ)
        zOrderBeforeHighlight_ = zOrder();
    setZOrder(kHighlightZ);
}

void Pet::set_alp_zorder_back()
{
    if (zOrder() == kHighlightZ)
        setZOrder(zOrderBeforeHighlight_);
}

float Pet::walkTo(Vec2 destination, std::function<void()> onArrival, float delay)
{
    // The height scale supplies the size because the width scale may already be negative from an
    // earlier flip. A destination to the right flips the actor.
    setScaleX(x() < destination.x ? -scaleY() : scaleY());
    const float distance = std::hypot(destination.x - x(), destination.y - y());
    // A distance of 512 at a speed of 256 takes 2 seconds; without a positive speed the move takes
    // no time.
    const float duration = walkSpeed_ > 0 ? distance / walkSpeed_ : 0;

    std::vector<Action> steps;
    if (delay > 0)
        steps.push_back(act::after(delay, [this] { walk(); }));
    else
        walk();
    steps.push_back(act::moveTo(duration, destination, walkSpeed_ > kWalkSpeed ? Ease::SineIn : Ease::Linear));
    steps.push_back(act::call(onArrival ? std::move(onArrival) : [this] { stand(); }));
    // The walk that was under way is dropped together with its arrival callback, so two walks
    // never compete for the position.
    stopAction(kWalkAction);
    runAction(act::sequence(std::move(steps)), kWalkAction);
    return duration;
}

// Ends a trip on the spot, so that whatever follows starts from the actor's own place.
void Pet::settleAtHome()
{
    if (trip_ == Trip::None)
        return;
    trip_ = Trip::None;
    stopAction(kWalkAction);
    setPosition(home_.place);
    setScaleX(home_.scaleX);
    // A highlighted actor stays lifted; its home order is stored instead, and
    // `set_alp_zorder_back` applies it later.
    if (zOrder() == kHighlightZ)
        zOrderBeforeHighlight_ = home_.zOrder;
    else
        setZOrder(home_.zOrder);
}
