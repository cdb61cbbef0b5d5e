/*
 * Turns the course of a fight into the protobuf message that the client replays. The constructor
 * empties the message and lists the pets of both sides; after that the step methods append typed
 * steps, so the order of the calls is the order of the replay. Steps point to a pet by its side
 * and place, not by its id. The result lies outside the steps, in a field of its own. The message
 * belongs to the caller and must outlive the recorder.
 */
#include "devserver/fight/Recorder.h"

#include "pb/client.pb.h"

#include <algorithm>

namespace devserver {
namespace {

using Step = clientpackage::_fight_step;

/// How much larger a boss is drawn than the others.
constexpr float kBossSize = 1.15f;
/// The client keeps `other_value` in a short.
constexpr int kLargestOtherValue = 32767;

// The type tells which sub-message the step holds, so the caller must fill the one that matches
// the type it passes.
Step& addStep(clientpackage::fightinfo& record, Step::STEP_TYPE type)
{
    Step& step = *record.add_step();
    step.set_type(type);
    return step;
}

void locate(Step::_pet_pos& out, const Combatant& pet)
{
    out.set_side(static_cast<int>(pet.side));
    out.set_pose(pet.place());
}

// A template because action results and state steps are different messages with the same setters.
// Damage of 40 goes out as damage 40, damage of -40 as healing of 40, and 0 as neither.
template <class Message>
void setValues(Message& out, const Impact& impact)
{
    if (impact.damage > 0)
        out.set_damage_value(impact.damage);
    else if (impact.damage < 0)
        out.set_heal_value(-impact.damage);
    // A value of 40000 goes out as 32767. The cap applies to the record alone; the impact keeps
    // its value.
    if (impact.extraHp > 0)
        out.set_other_value(std::min(impact.extraHp, kLargestOtherValue));
}

/// The fields that the descriptions of both sides' pets have.
template <class Message>
void describe(Message& out, const Fighter& fighter)
{
    const auto& kind = *fighter.kind;
    out.set_petid(kind.id);
    out.set_petname(kind.name);
    out.set_petmode(kind.pid);
    out.set_pethp(fighter.hp);
    out.set_petlevel(fighter.level);
    // Elements count from 1 in the fight and from 0 in the record. `roll` makes the same shift, so
    // the two must change together.
    out.set_pettype(fighter.element() - 1);
    out.set_petnormalatt(kind.skill_normal);
    out.set_petnormalcrit(kind.skill_critial);
    out.set_petskillsmall(kind.skill_small);
    out.set_petskillbig(kind.skill_big);
    out.set_petskillpassive(kind.skill_passive);
    out.set_teampose(fighter.place);
    out.set_petstar(kind.star);
    out.set_petquality(fighter.quality);
    out.set_petbreakthough(fighter.breakthrough);
    for (const int bond : fighter.bonds)
        out.add_petskillyoke(bond);
}

} // namespace

Recorder::Recorder(const FightSetup& setup, clientpackage::fightinfo& record) : record_(record)
{
    record.Clear();
    record.set_fighttype(setup.type);
    // A background outside 1 to 6 is pulled to the nearer end before the shift to a count from 0:
    // 0 gives 0, 3 gives 2 and 9 gives 5.
    record.mutable_fight_background_info()->set_background_type(std::clamp(setup.background, 1, 6) - 1);
    for (const Fighter& fighter : setup.own) {
        auto& pet = *record.add_self_pet_info();
        describe(pet, fighter);
        pet.set_pethead(fighter.kind->id);
        pet.set_petpowerslot(fighter.power());
        pet.set_petskillteam(fighter.kind->skill_team);
        pet.set_innerid(fighter.innerId);
    }
    int wave = 0;
    // The waves go into one flat list, in which each pet carries its wave's number, from 1: waves
    // of two and three pets give 1, 1, 2, 2, 2.
    for (const Lineup& enemies : setup.waves) {
        ++wave;
        for (const Fighter& fighter : enemies) {
            auto& pet = *record.add_enermy_pet_info();
            describe(pet, fighter);
            pet.set_petsize(fighter.boss ? kBossSize : 1);
            pet.set_pethp_now(fighter.hp);
            pet.set_wave(wave);
            pet.set_isboss(fighter.boss);
        }
    }
}

void Recorder::fightStart()
{
    // Nothing is set in the sub-message, but asking for it as mutable marks it as present.
    addStep(record_, Step::E_ST_FIGHTSTART).mutable_fight_start();
}

void Recorder::waveStart(int wave)
{
    addStep(record_, Step::E_ST_SET_START).mutable_set_start()->set_num(wave);
}

void Recorder::roundStart(int round)
{
    addStep(record_, Step::E_ST_ROUND_START).mutable_round_start()->set_round_num(round);
}

void Recorder::roll(const Roll& balls)
{
    auto& out = *addStep(record_, Step::E_ST_ROLL_RESULT).mutable_roll_result();
    for (const int element : balls)
        out.add_roll_num(element - 1);
}

void Recorder::action(const Combatant& actor, Move move, const std::vector<Impact>& impacts)
{
    auto& out = *addStep(record_, Step::E_ST_PET_ACTION).mutable_pet_action();
    locate(*out.mutable_pos(), actor);
    out.set_type(static_cast<int>(move));
    // Results keep the order of the impacts. A skipped move comes with none, so its step has an
    // actor and a type but no results.
    for (const Impact& impact : impacts) {
        auto& result = *out.add_action_result();
        result.set_target_side(static_cast<int>(impact.target->side));
        result.set_target_pose(impact.target->place());
        if (impact.dodged)
            result.set_is_doge(1);
        if (impact.critical)
            result.set_is_crit(1);
        if (impact.state != 0)
            result.set_add_state(impact.state);
        setValues(result, impact);
    }
}

void Recorder::state(const Impact& impact, bool ends)
{
    auto& out = *addStep(record_, Step::E_ST_PET_STATE).mutable_pet_state();
    // The target must be set: it is null by default and is dereferenced here without a check, as
    // in `action`.
    locate(*out.mutable_pos(), *impact.target);
    out.set_effected_state_type(impact.state);
    if (ends)
        out.set_is_del(1);
    setValues(out, impact);
}

void Recorder::loot(const Combatant& carrier, const Award& loot)
{
    auto& out = *addStep(record_, Step::E_ST_LOOT).mutable_pet_loot();
    locate(*out.mutable_pos(), carrier);
    fill(*out.mutable_loot(), loot);
}

void Recorder::death(const Combatant& pet)
{
    locate(*addStep(record_, Step::E_ST_PET_DEAD).mutable_pet_dead()->mutable_pos(), pet);
}

void Recorder::enemyTurn()
{
    addStep(record_, Step::E_ST_SIDE_CHANGE).mutable_side_change()->set_change_to(static_cast<int>(Side::Enemy));
}

void Recorder::roundEnd(int round)
{
    addStep(record_, Step::E_ST_ROUND_END).mutable_round_end()->set_round_num(round);
}

void Recorder::waveEnd(int wave)
{
    addStep(record_, Step::E_ST_SET_END).mutable_set_end()->set_num(wave);
}

void Recorder::fightEnd()
{
    addStep(record_, Step::E_ST_FIGHTEND).mutable_fight_end();
}

void Recorder::result(bool won, const Award& loot)
{
    auto& out = *record_.mutable_fight_result();
    out.set_resuilt(won);
    // A loss is given an empty award, so the caller can pass the fight's loot whatever the
    // outcome.
    fill(*out.mutable_awards(), won ? loot : Award{});
}

} // namespace devserver
