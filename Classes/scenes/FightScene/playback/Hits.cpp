/*
 * Applies the entries of one step to the actors they name. caluhurt() pairs the two by index,
 * gives charge or changes the pet's states and hit points, lets the actor show it, and then has
 * the view refresh the hit points.
 */
#include "model/records/UserPet.h"
#include "scenes/FightScene/FightSlot.h"
#include "scenes/FightScene/hud/fightRoom.h"
#include "scenes/FightScene/playback/fightView.h"

namespace {

/// A state lasts until the server removes it.
constexpr int kStateRounds = 1024;

void giveCharge(fightView& view, Pet& actor, int value)
{
    FightSlot::effectBall(&actor, value, view.ownPanels, {});
    for (fightRoom* panel : view.ownPanels) {
        if (panel)
            panel->checkEnemgy();
    }
}

void changeState(UserPet& pet, const FightCtr::S_Fight_Target& entry)
{
    const auto effect = static_cast<GameData::E_Data_EffectType>(std::abs(entry.state));
    const bool scalesHp = effect == GameData::EffectMaxHpUp || effect == GameData::EffectMaxHpDown;
    // The state is stored as a share of the current maximum, so 50 of 200 becomes 0.25; a maximum
    // of 0 gives 0 instead of a division by zero.
    const float ratio = scalesHp && pet.getMaxHp() > 0 ? entry.other / static_cast<float>(pet.getMaxHp()) : 0;
    pet.addBuffer(effect, {entry.state > 0 ? kStateRounds : -kStateRounds, ratio});
}

} // namespace

void caluhurt(fightView& view, const std::vector<Pet*>& actors, const FightCtr::S_Fight_Step& step)
{
    // A list of states only remembers somebody's latest skill, whose hit effect would mislead.
    const Pet::Skill* skill = step.type == FightCtr::S_Fight_Step::kAction ? step.skill : nullptr;
    for (std::size_t index = 0; index < std::min(actors.size(), step.targets.size()); ++index) {
        Pet* actor = actors[index];
        const FightCtr::S_Fight_Target& entry = step.targets[index];
        // A null keeps the place of a pet that is off the field, so that later entries still meet
        // their own actor.
        if (!actor || !actor->pet())
            continue;
        // The value is charge here and must not reach hurt().
        if (std::abs(entry.state) == GameData::EffectCharge) {
            giveCharge(view, *actor, entry.value);
            continue;
        }
        if (entry.state != 0)
            changeState(*actor->pet(), entry);
        // A state without a value shows just the buff, while a value of 0 without a state still
        // goes through hurt().
        if (entry.state != 0 && entry.value == 0) {
            actor->onlyBuff(skill);
        } else {
            actor->pet()->hurt(entry.value);
            actor->hurt(skill, entry.value, step.is_crit);
        }
        view.showHp(*actor);
    }
}
