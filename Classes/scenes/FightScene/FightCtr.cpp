/*
 * Turns the server's record of a fight into the list of steps that the playback shows.
 * `convertFight` finds the record in the reply, and a Conversion walks it once, keeping the
 * current wave and round. The list opens with one loot record per wave, filled in place, and the
 * steps to play are appended behind them. States and deaths gather in `pending_` and are appended
 * by `flush` when the run of them ends.
 */
#include "scenes/FightScene/FightCtr.h"

#include "model/FightReply.h"
#include "model/GameUser.h"
#include "pb/client.pb.h"

#include <algorithm>
#include <limits>

namespace {

using Step = FightCtr::S_Fight_Step;
using Loot = FightCtr::S_Fight_Loot;
using ServerStep = clientpackage::_fight_step;
using Action = ServerStep::_pet_action;

constexpr int kNoType = -1;
constexpr std::size_t kMostEntries = 60;
constexpr int kBlankReel = 6;
/// Far above any real fight.
constexpr int kMostWaves = 1000;

/// Narrows a number of the server's so that it can be negated.
template <class T>
T bounded(int value)
{
    // The lower bound is the negated maximum: as a short, -32768 becomes -32767, whose negative
    // still fits.
    return static_cast<T>(std::clamp<int>(value, -std::numeric_limits<T>::max(), std::numeric_limits<T>::max()));
}

template <class Message>
int hitPointsLost(const Message& message)
{
    // Healing counts as a negative loss, so a heal of 250 gives -250. Damage wins when both are
    // present.
    return message.has_damage_value() ? bounded<int>(message.damage_value()) : -bounded<int>(message.heal_value());
}

bool isPosition(int pose)
{
    return pose >= 0 && pose < FightCtr::kPositions;
}

// A position shows a single piece of loot, so the first kind present wins, in the order money,
// pet, item, soul chip, and of that kind the first entry.
std::optional<Loot> firstOf(const clientpackage::award_ungiven& award)
{
    if (award.has_money())
        return Loot{Loot::kMoney, award.money()};
    if (!award.pets().empty())
        return Loot{Loot::kPet, award.pets(0).petid()};
    if (!award.items().empty())
        return Loot{Loot::kItem, award.items(0).id()};
    if (!award.chips().empty())
        return Loot{Loot::kSoulChip, award.chips(0).id()};
    return std::nullopt;
}

/// One walk over a fight's record. States and deaths collect in the pending step until something else comes.
class Conversion {
public:
    // Keeps references only, so the record and both lists must outlive the object. `steps_` starts
    // with an empty step for each wave, which `addLoot` fills by index.
    Conversion(const clientpackage::fightinfo& fight, const std::vector<PetPtr>& team,
               const std::vector<PetPtr>& enemies)
        : fight_(fight), team_(team), enemies_(enemies), steps_(FightCtr::waveCount(enemies))
    {
        pending_.type = kNoType;
        pending_.own_side = true;
    }

    // Callable on a temporary only, because it moves the steps out and leaves the object spent.
    std::vector<Step> run() &&
    {
        for (const ServerStep& step : fight_.step())
            read(step);
        return std::move(steps_);
    }

private:
    void read(const ServerStep& step)
    {
        if (step.has_pet_dead())
            addDeath(step.pet_dead().pos());
        else
            flush(Step::kDeaths);
        if (step.has_pet_state())
            addState(step.pet_state());
        else
            flush(Step::kStates);

        if (step.has_set_end())
            announceWave(step.set_end().num());
        if (step.has_fight_start())
            announceWave(0);
        if (step.has_side_change())
            emitEmpty(Step::kSideChange);
        if (step.has_set_start())
            wave_ = std::clamp(step.set_start().num(), 0, kMostWaves) - 1;
        if (step.has_round_start())
            round_ = step.round_start().round_num();
        if (step.has_roll_result())
            addRoll(step.roll_result());
        if (step.has_pet_action()) {
            // Leaves the whole step, so loot in the same step is not read either.
            if (step.pet_action().type() == Action::AT_SKIP_ROUND)
                return;
            addAction(step.pet_action());
        }
        if (step.has_pet_loot())
            addLoot(step.pet_loot());
    }

    // Enemies stand in one list, wave after wave: pose 2 of the second wave is at kPositions + 2.
    // The pose is clamped before the sum so that a wild number cannot overflow it. A place outside
    // the list gives null.
    PetPtr petAt(int side, int pose) const
    {
        const std::vector<PetPtr>& pets = side == 0 ? team_ : enemies_;
        const int index = side == 0 ? pose : wave_ * FightCtr::kPositions + std::clamp(pose, 0, FightCtr::kPositions);
        return isPosition(pose) && index >= 0 && index < std::ssize(pets) ? pets[index] : nullptr;
    }

    // Replaces the pending step without appending it. Side, actor and skill carry over from the
    // step before; targets, deaths and rolls begin empty.
    void start(Step::Type type)
    {
        Step next;
        next.set_num = wave_ + 1;
        next.round_num = round_;
        next.own_side = pending_.own_side;
        next.type = type;
        next.actor = pending_.actor;
        next.skill = pending_.skill;
        pending_ = std::move(next);
    }

    void emit() { steps_.push_back(pending_); }

    void emitEmpty(Step::Type type)
    {
        start(type);
        emit();
    }

    void flush(Step::Type type)
    {
        if (pending_.type != type)
            return;
        emit();
        // Here kLoot marks that nothing is being gathered. The next state or death then starts a
        // new step, and `turnTo` reads the mark too.
        pending_.type = Step::kLoot;
    }

    void addDeath(const ServerStep::_pet_pos& place)
    {
        // States gathered so far go out first, so that they play before the death.
        flush(Step::kStates);
        if (pending_.type != Step::kDeaths)
            start(Step::kDeaths);
        const PetPtr pet = petAt(place.side(), place.pose());
        if (pet && pending_.dead.size() < kMostEntries)
            pending_.dead.push_back(pet);
    }

    void addState(const ServerStep::_pet_state& state)
    {
        // A full step goes out and the 61st state begins a new one. Deaths beyond the limit are
        // left out instead.
        if (pending_.targets.size() == kMostEntries)
            flush(Step::kStates);
        if (pending_.type != Step::kStates)
            start(Step::kStates);
        const short code = bounded<short>(state.effected_state_type());
        pending_.targets.push_back({petAt(state.pos().side(), state.pos().pose()), hitPointsLost(state),
                                    bounded<short>(state.is_del() == 1 ? -code : code),
                                    bounded<short>(state.other_value())});
    }

    void announceWave(int index)
    {
        wave_ = std::clamp(index, 0, kMostWaves);
        start(Step::kWaveBanner);
        pending_.boss_wave = std::ranges::any_of(fight_.enermy_pet_info(), [this](const auto& enemy) {
            // `wave_` counts from 0, the server's wave from 1.
            return enemy.wave() == wave_ + 1 && enemy.isboss() != 0;
        });
        emit();
    }

    void addRoll(const ServerStep::_roll_result& roll)
    {
        start(Step::kRoll);
        pending_.own_side = true;
        for (int reel = 0; reel < std::min(roll.roll_num_size(), FightCtr::kPositions); ++reel) {
            const int ball = roll.roll_num(reel);
            // Balls -1 to 5 become 0 to 6, so 3 gives 4; any other number gives 6.
            pending_.rolls[reel] = ball >= -1 && ball < kBlankReel ? ball + 1 : kBlankReel;
        }
        emit();
    }

    /// Two empty steps tell the playback that the other side's turn has begun.
    void turnTo(bool ownSide)
    {
        // Nothing happens while the same side goes on acting.
        if (std::exchange(pending_.own_side, ownSide) == ownSide)
            return;
        // Read before the first empty step, which changes the type. After a flush no empty death
        // step is needed, and after a roll no empty roll: an enemy action straight after a roll
        // adds the death step only.
        const int before = pending_.type;
        if (before != Step::kLoot)
            emitEmpty(Step::kDeaths);
        if (!ownSide && before != Step::kRoll)
            emitEmpty(Step::kRoll);
    }

    void addAction(const Action& action)
    {
        static constexpr int kSlots[] = {UserPet::kSkillNormal, UserPet::kSkillSmall, UserPet::kSkillBig};

        turnTo(action.pos().side() == 0);
        start(Step::kAction);
        pending_.actor = petAt(action.pos().side(), action.pos().pose());
        // The action's type picks the slot. A known type without an actor clears the skill; an
        // unknown type keeps the one carried over.
        if (action.type() >= 0 && action.type() < std::ssize(kSlots))
            pending_.skill = pending_.actor ? pending_.actor->getCurSkill(kSlots[action.type()]) : nullptr;

        for (const auto& result : action.action_result()) {
            addResult(result);
            // Long actions are split: 130 results give steps of 60, 60 and 10, with the same actor
            // and skill. Exactly 60 give a full step and one without targets.
            if (pending_.targets.size() == kMostEntries) {
                emit();
                pending_.targets.clear();
            }
        }
        emit();
    }

    void addResult(const Action::_action_result& result)
    {
        // A critical hit overrides a dodge. A dodged hit costs no hit points, but its state still
        // counts.
        const bool dodged = result.is_crit() == 0 && result.is_doge() != 0;
        const int state = result.has_add_state() ? result.add_state() : -bounded<short>(result.del_state());
        // One critical result marks the whole step, and the parts split off after it.
        pending_.is_crit |= result.is_crit() != 0;
        pending_.targets.push_back({petAt(result.target_side(), result.target_pose()),
                                    dodged ? 0 : hitPointsLost(result), bounded<short>(state),
                                    bounded<short>(result.other_value())});
    }

    void addLoot(const ServerStep::_pet_loot& drop)
    {
        if (wave_ < 0 || wave_ >= FightCtr::waveCount(enemies_) || !isPosition(drop.pos().pose()))
            return;
        // Writes into the wave's record at the front of the list, wherever the walk stands. A
        // later drop at the same position replaces the earlier one.
        Step& record = steps_[wave_];
        record.set_num = wave_ + 1;
        if (const auto loot = firstOf(drop.loot()))
            record.loot[drop.pos().pose()] = *loot;
    }

    const clientpackage::fightinfo& fight_;
    const std::vector<PetPtr>& team_;
    const std::vector<PetPtr>& enemies_;
    std::vector<Step> steps_;
    Step pending_;
    int wave_ = 0;
    int round_ = 0;
};

} // namespace

std::vector<Step> FightCtr::convertFight(const clientpackage::clientall* reply, const std::vector<PetPtr>& team,
                                         const std::vector<PetPtr>& enemies)
{
    const auto fight = reply ? FightReply::in(*reply) : std::nullopt;
    // No reply, or a reply without a fight, gives an empty list, without even the loot records.
    return fight ? Conversion(*fight->record, team, enemies).run() : std::vector<Step>{};
}
