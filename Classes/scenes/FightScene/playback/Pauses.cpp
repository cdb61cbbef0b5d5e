#include "engine/anim/Skeleton.h"
#include "scenes/FightScene/playback/fightView.h"
#include "ui/actor/BattleHooks.h"

#include <algorithm>

void fightView::pauseFight(Pause reason)
{
    if (std::ranges::count(pauses_, reason, &HeldActions::reason) > 0)
        return;
    pauses_.push_back({reason, engine::actionRunner().pauseAll()});
    if (walking_)
        showWalking(false);
}

void fightView::resumeFight(Pause reason)
{
    const auto lifted = std::ranges::find(pauses_, reason, &HeldActions::reason);
    if (lifted == pauses_.end())
        return;
    // A later pause would have held these actions too, had they been running.
    if (const auto later = std::next(lifted); later != pauses_.end())
        later->nodes.insert(later->nodes.end(), lifted->nodes.begin(), lifted->nodes.end());
    else
        engine::actionRunner().resume(lifted->nodes);
    pauses_.erase(lifted);
    if (walking_ && pauses_.empty())
        showWalking(true);
}

void fightView::setSpotlight(bool on)
{
    if (on)
        pauseFight(Pause::Spotlight);
    else
        resumeFight(Pause::Spotlight);
    for (const S_Fight_Pet& place : own_) {
        if (place.actor)
            on ? place.actor->pause() : place.actor->resume();
    }
    dimming_->setVisible(on);
}

void fightView::showWalking(bool moving)
{
    for (Pet* actor : livingActors(own_))
        moving ? actor->walk() : actor->stand();
    if (!background_)
        return;
    background_->setSpeed(1 / fightTimeFactor());
    moving ? background_->resumeMovement() : background_->pauseMovement();
}

// A pause also holds the actions of the scene beneath, which must go on after the player has given up.
void fightView::cleanup()
{
    for (const HeldActions& pause : std::exchange(pauses_, {}))
        engine::actionRunner().resume(pause.nodes);
    GameView::cleanup();
}
