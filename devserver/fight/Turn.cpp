#include "devserver/fight/Turn.h"

#include "devserver/Rules.h"

#include <algorithm>
#include <utility>

namespace devserver {
namespace {

using Kinds = TableKinds;

/// A skill that harms gives its value to the damage, so its state has one of these strengths.
constexpr int kDotPercentOfAttack = 30;
constexpr int kWeakeningPercent = 25;

bool isDamageOverTime(int effect)
{
    return effect >= Kinds::EffectDotFire && effect <= Kinds::EffectDotDark;
}

bool isLasting(int effect)
{
    return isDamageOverTime(effect) || (effect >= Kinds::EffectAttackDown && effect <= Kinds::EffectDodgeDown) ||
           effect == Kinds::EffectHealOverTime;
}

bool hasCinematic(const Skill* skill)
{
    return skill && (skill->type == SkillBigCast || skill->type == SkillBigDash);
}

/// Null unless the client can stage the skill.
const Skill* playable(int skillId)
{
    const Skill* skill = tables().getSkill(skillId);
    const bool staged = skill && skill->type >= SkillStrike && skill->type <= SkillChargedThrow &&
                        skill->type != SkillLeader && skill->type != SkillPassive;
    return staged ? skill : nullptr;
}

void addState(Impact& impact, Combatant& target, const Skill& skill, int strength, bool fresh)
{
    if (!isLasting(skill.effect) || skill.turn < 1)
        return;
    target.states[skill.effect] = {skill.turn, strength, fresh};
    impact.state = skill.effect;
    if (skill.effect == Kinds::EffectMaxHpUp || skill.effect == Kinds::EffectMaxHpDown)
        impact.extraHp = percentOf(target.fighter->hp, strength);
}

/// A result with neither a value nor a state would show as a miss, so whatever gives no state heals.
Impact help(const Skill& skill, const Combatant& actor, Combatant& target)
{
    Impact impact{&target};
    const int healing = std::max(1, percentOf(actor.attack(), skill.value));
    addState(impact, target, skill, skill.effect == Kinds::EffectHealOverTime ? healing : skill.value, true);
    if (impact.state == 0) {
        impact.damage = -healing;
        target.hurt(impact.damage);
    }
    return impact;
}

} // namespace

Turn::Plan Turn::plan(Combatant& actor)
{
    const auto& kind = *actor.fighter->kind;
    if (actor.stunned())
        return {&actor, Move::Skip, nullptr};
    if (const Skill* big = playable(kind.skill_big); big && actor.bigSkillReady)
        return {&actor, Move::BigSkill, big};
    if (const Skill* small = playable(kind.skill_small); small && actor.fullyCharged())
        return {&actor, Move::SmallSkill, small};
    const Skill* normal = playable(kind.skill_normal);
    return {&actor, normal ? Move::Normal : Move::Skip, normal};
}

void Turn::act()
{
    std::vector<Plan> plans;
    for (Combatant* pet : living(allies_))
        plans.push_back(plan(*pet));
    // The client chains the cinematics of a turn and shows none after the chain has closed.
    std::ranges::stable_partition(plans, [](const Plan& plan) { return hasCinematic(plan.skill); });
    for (const Plan& plan : plans) {
        if (living(foes_).empty())
            break;
        perform(plan);
    }
    for (Combatant* pet : chargeGifts_) {
        ++pet->charge;
        recorder_.state({.target = pet, .state = Kinds::EffectCharge}, false);
    }
}

void Turn::perform(const Plan& plan)
{
    Combatant& actor = *plan.actor;
    recorder_.action(actor, plan.move, plan.skill ? impactsOf(*plan.skill, actor) : std::vector<Impact>{});
    // The client empties a full charge after any action, the big skill included.
    if (plan.skill && actor.fullyCharged())
        actor.charge = 0;
}

std::vector<Impact> Turn::impactsOf(const Skill& skill, Combatant& actor)
{
    std::vector<Combatant*> targets = targetsOf(skill, actor, allies_, foes_, dice_);
    if (skill.type == SkillStrike)
        targets.resize(1);
    const bool friendly = targets.front()->side == actor.side;
    if (friendly && skill.effect == Kinds::EffectCharge)
        return {shareCharge(skill, actor, targets)};

    std::vector<Impact> impacts;
    impacts.reserve(targets.size());
    for (Combatant* target : targets)
        impacts.push_back(friendly ? help(skill, actor, *target) : harm(skill, actor, *target));
    return impacts;
}

Impact Turn::harm(const Skill& skill, const Combatant& actor, Combatant& target)
{
    const Blow blow = strike(actor, target, skill, dice_);
    Impact impact{&target, blow.dodged, blow.critical, blow.damage};
    target.hurt(blow.damage);
    if (!blow.dodged && target.alive()) {
        const int wound = std::max(1, percentOf(actor.attack(), kDotPercentOfAttack));
        addState(impact, target, skill, isDamageOverTime(skill.effect) ? wound : kWeakeningPercent, false);
    }
    return impact;
}

/// Actions overlap in the client, so a point given within one could land before or after its receiver has acted. The
/// action shows only the caster's own point; the others follow the turn. The client counts none of them for an enemy.
Impact Turn::shareCharge(const Skill& skill, Combatant& actor, const std::vector<Combatant*>& targets)
{
    if (actor.side == Side::Own) {
        ++actor.charge;
        for (Combatant* target : targets) {
            const int points = target == &actor ? 0 : std::clamp(skill.value, 1, target->fighter->power());
            chargeGifts_.insert(chargeGifts_.end(), static_cast<size_t>(points), target);
        }
    }
    return {.target = &actor, .state = Kinds::EffectCharge};
}

void Turn::tickStates()
{
    for (Combatant* pet : living(allies_)) {
        for (auto& [effect, state] : pet->states) {
            if (!pet->alive() || std::exchange(state.fresh, false))
                continue;
            Impact impact{.target = pet, .state = effect};
            if (isDamageOverTime(effect))
                impact.damage = state.strength;
            else if (effect == Kinds::EffectHealOverTime)
                impact.damage = -state.strength;
            pet->hurt(impact.damage);
            const bool ends = --state.turns == 0;
            if (ends || impact.damage != 0)
                recorder_.state(impact, ends);
        }
        std::erase_if(pet->states, [](const auto& entry) { return entry.second.turns == 0; });
    }
}

} // namespace devserver
