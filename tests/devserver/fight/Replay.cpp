/*
 * Replays a fight record on a small model of the pets and checks the rules as it goes. Pets are
 * read first, then waves, rounds, rolls and turns are followed through a cursor that take moves on
 * by one step at a time. Hit points, charge and deaths are rebuilt from the steps alone and at the
 * end compared with the simulation's outcome. The first broken rule throws, and expectReplayable
 * turns that into a test failure. What was met on the way is added to the caller's log, which may
 * span many fights.
 */
#include "tests/devserver/fight/Replay.h"

#include "pb/client.pb.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace {

using Step = clientpackage::_fight_step;
using Action = Step::_pet_action;

// Throws instead of noting a failure, as nothing after a broken rule can be followed sensibly. The
// text names the rule that should have held.
void require(bool condition, const char* rule)
{
    if (!condition)
        throw std::runtime_error(rule);
}

// Filled by position in addActor, so the order of the members matters. Side 0 is the player's own
// with wave 0; enemies are side 1 with waves from 1. Skills are indexed by the action's type: 0
// normal, 1 small, 2 big.
struct Actor {
    int side, wave, pose, element, maxHp, hp, power;
    std::array<int, 3> skills;
    int charge = 0;
    bool bigReady = false;
    bool dead = false;
};

class Replay {
public:
    Replay(const clientpackage::fightinfo& record, ReplayLog& log)
        : record_(record), log_(log),
          pvp_(record.fighttype() == GameTables::FightArena || record.fighttype() == GameTables::FightFriendDuel)
    {
    }

    void run(const devserver::FightOutcome& outcome)
    {
        readPets();
        take(Step::E_ST_FIGHTSTART);
        // Waves stop when all are played, when no own pet is left or when the rounds run out.
        while (wave_ < waveCount_ && livingOn(0) > 0 && !timedOut())
            playWave();
        take(Step::E_ST_FIGHTEND);
        require(cursor == record_.step_size(), "nothing follows the end");

        const int lost = record_.self_pet_info_size() - livingOn(0);
        // An encounter that reaches round 30 is lost. A duel ends at round 20, which is below 30,
        // so one that runs out of time with an own pet standing counts as won.
        const bool won = livingOn(0) > 0 && round_ < 30;
        require(won == outcome.won && won == (record_.fight_result().resuilt() == 1), "the same result");
        require(timedOut() == outcome.timedOut && round_ == outcome.rounds, "the same length");
        require(!won || outcome.stars == (lost == 0 ? 3 : lost == 1 ? 2 : 1), "the same stars");
        std::vector<int> hp[2];
        // Collects in the order of the record's pet lists, including enemies of waves that were
        // not reached, which still have full hit points.
        for (const Actor& actor : actors_)
            hp[actor.side].push_back(actor.hp);
        require(hp[0] == outcome.ownHp && hp[1] == outcome.enemyHp, "the same hit points");
        // Running out of time takes precedence, so a duel won that way is logged as "duel
        // time-out".
        log_.seen.insert(std::string(pvp_ ? "duel " : "") + (timedOut() ? "time-out" : won ? "win" : "loss"));
    }

    // Public so that a failure can tell where the replay stood. It has already moved past a step
    // once take returns it.
    int cursor = 0;

private:
    bool timedOut() const { return round_ >= (pvp_ ? 20 : 30); }
    // Own pets stay through all waves, enemies count only during their own. A pet at 0 hit points
    // remains here until its death step, so it can still be named by its loot.
    bool onField(const Actor& actor) const { return !actor.dead && (actor.side == 0 || actor.wave == wave_); }
    // Pets whose charge can be followed: the player's own, and in duels the opponent's too.
    bool hasPanel(const Actor& actor) const { return onField(actor) && (actor.side == 0 || pvp_); }
    bool nextIs(int type) const { return cursor < record_.step_size() && record_.step(cursor).type() == type; }
    void saw(const char* what, int number) { log_.seen.insert(what + (" " + std::to_string(number))); }

    int livingOn(int side) const
    {
        return static_cast<int>(std::ranges::count_if(actors_, [&](auto& a) { return a.side == side && onField(a); }));
    }

    template <class Info>
    void addActor(const Info& pet, int side, int wave, int power)
    {
        require(pet.teampose() >= 0 && pet.teampose() <= 5 && pet.pettype() >= 0 && pet.pettype() <= 4, "place, type");
        require(pet.pethp() > 0 && power > 0, "hit points and power");
        // Own pets have wave 0 and enemies 1 or more, so the two sides may use the same places.
        for (const Actor& other : actors_)
            require(other.wave != wave || other.pose != pet.teampose(), "a place of its own");
        actors_.push_back({side,
                           wave,
                           pet.teampose(),
                           pet.pettype(),
                           pet.pethp(),
                           pet.pethp(),
                           power,
                           {pet.petnormalatt(), pet.petskillsmall(), pet.petskillbig()}});
    }

    void readPets()
    {
        require(record_.IsInitialized(), "required fields");
        const int background = record_.fight_background_info().background_type();
        require(background >= 0 && background <= 5, "background");
        for (const auto& pet : record_.self_pet_info())
            addActor(pet, 0, 0, pet.petpowerslot());
        for (const auto& pet : record_.enermy_pet_info()) {
            require(pet.wave() >= 1 && pet.petsize() > 0, "wave and size");
            // Enemies outside duels gather no charge here, so their 8 merely has to be positive.
            addActor(pet, 1, pet.wave(), pvp_ ? GameTables::packaged().getPetData(pet.petid())->power : 8);
            waveCount_ = std::max(waveCount_, pet.wave());
        }
        require(waveCount_ == 1 || (waveCount_ > 1 && !pvp_), "one wave between players");
    }

    const Step& take(int type)
    {
        require(nextIs(type), "the order of steps");
        const Step& step = record_.step(cursor++);
        std::vector<const google::protobuf::FieldDescriptor*> fields;
        step.GetReflection()->ListFields(step, &fields);
        // ListFields gives the set fields by number, so the type comes first and its sub-message
        // second. Type 5, for example, must come with field 7 and nothing else.
        require(fields.size() == 2 && fields[1]->number() == type + 2, "one sub-message, named by the type");
        saw("step", type);
        return step;
    }

    Actor& at(int side, int pose)
    {
        const auto found =
            std::ranges::find_if(actors_, [&](auto& a) { return onField(a) && a.side == side && a.pose == pose; });
        require(found != actors_.end(), "a position names a living pet of this wave");
        return *found;
    }
    Actor& at(const Step::_pet_pos& pos) { return at(pos.side(), pos.pose()); }

    void playWave()
    {
        // The wave number is raised before the living enemies are counted, because that count
        // depends on the current wave.
        require(take(Step::E_ST_SET_START).set_start().num() == ++wave_ && livingOn(1) > 0, "waves in order");
        do {
            require(take(Step::E_ST_ROUND_START).round_start().round_num() == ++round_, "rounds in order");
            playRoll(take(Step::E_ST_ROLL_RESULT).roll_result());
            // The round that reaches the limit still has its roll and its end but no turns, so an
            // encounter is fought out in rounds 1 to 29.
            if (!timedOut())
                playTurn(0);
            if (!timedOut() && livingOn(0) > 0 && livingOn(1) > 0) {
                take(Step::E_ST_SIDE_CHANGE);
                playTurn(1);
            }
            take(Step::E_ST_ROUND_END);
        } while (!timedOut() && livingOn(0) > 0 && livingOn(1) > 0);
        require(livingOn(0) + livingOn(1) > 0, "never do both sides die");
        // A wave that wipes out the player's side has no end step; the fight's end follows
        // directly.
        if (livingOn(0) > 0)
            require(take(Step::E_ST_SET_END).set_end().num() == wave_, "the wave that ends");
    }

    void playRoll(const Step::_roll_result& roll)
    {
        require(roll.roll_num_size() <= 6, "six balls at most");
        require(std::ranges::all_of(roll.roll_num(), [](int ball) { return ball >= 0 && ball <= 4; }), "ball values");
        for (Actor& actor : actors_) {
            const int balls =
                hasPanel(actor) ? static_cast<int>(std::ranges::count(roll.roll_num(), actor.element)) : 0;
            // Three balls of the pet's element ready the big skill for this round instead of
            // adding charge. On a roll of 2, 2, 2, 0, element 2 gets the big skill and element 0
            // one point. The flag is set anew by each roll, so it does not carry over.
            actor.bigReady = balls >= 3;
            actor.charge += actor.bigReady ? 0 : balls;
            if (actor.side == 0 && actor.charge >= actor.power && log_.firstChargedRound == 0)
                log_.firstChargedRound = round_;
        }
    }

    void playTurn(int side)
    {
        // Holds addresses, which stay valid because no actor is added once the pets are read.
        std::set<const Actor*> acted;
        bool cinematicsOver = false;
        bool shown = false;
        while (nextIs(Step::E_ST_PET_ACTION)) {
            const Action& action = take(Step::E_ST_PET_ACTION).pet_action();
            Actor& actor = at(action.pos());
            require(actor.side == side && actor.hp > 0 && acted.insert(&actor).second, "one action per pet per turn");
            saw("move", action.type());
            // A skipped round uses up the pet's action but keeps its charge, and shows nothing
            // that would matter for the order of cinematics.
            if (action.type() == Action::AT_SKIP_ROUND)
                continue;
            const int type = playAction(action, actor);
            // Skills of type 4 and 6 must precede the others: 4, 6, 1 passes, while 1, 4 fails.
            require(!cinematicsOver || (type != 4 && type != 6), "cinematics come first");
            cinematicsOver = type != 4 && type != 6;
            shown = true;
        }
        log_.enemyTurns += side == 1 && shown;
        while (playAftermath()) {
        }
        // Checked after the aftermath, since a blow empties the hit points first and the death
        // step follows later.
        for (const Actor& actor : actors_)
            require(actor.dead == (actor.hp == 0), "a pet dies exactly when it has no hit points left");
    }

    int playAction(const Action& action, Actor& actor)
    {
        // The big skill goes before a full charge. Enemies outside duels may play any of the three
        // moves, as their charge is not followed.
        const int charged = actor.bigReady ? 2 : actor.charge >= actor.power ? 1 : 0;
        require(!hasPanel(actor) || action.type() == charged, "the move that the charge calls for");
        const auto* skill = GameTables::packaged().getSkill(actor.skills.at(static_cast<size_t>(action.type())));
        require(skill && skill->type >= 1 && skill->type <= 10 && skill->type != 7 && skill->type != 8, "skill type");
        require(action.action_result_size() == 1 || (action.action_result_size() > 1 && skill->type != 1), "results");
        saw("skill", skill->type);
        for (const auto& result : action.action_result()) {
            // A result either does something or is a dodge, never both and never neither.
            const bool acts = result.has_damage_value() || result.has_heal_value() || result.has_add_state();
            require(acts != result.has_is_doge(), "only a dodge shows as a miss");
            require(!result.has_add_state() || result.add_state() > 0, "a state that is meant");
            require(result.add_state() != 70 || &at(result.target_side(), result.target_pose()) == &actor,
                    "no charge for a pet whose action may be under way");
            apply(at(result.target_side(), result.target_pose()), result, result.add_state());
            saw("critical", result.is_crit());
            saw("dodge", result.is_doge());
        }
        // Comes after the results, so a point the pet gives itself through state 70 counts too: 3
        // of 4 plus 1 is full and drops to 0. A full charge is spent even if the big skill was
        // played.
        if (actor.charge >= actor.power)
            actor.charge = 0;
        anyAction_ = true;
        return skill->type;
    }

    template <class Change>
    void apply(Actor& target, const Change& change, int state)
    {
        require(target.hp > 0, "no blow at a fallen pet");
        require(!change.has_damage_value() || (change.damage_value() > 0 && !change.has_heal_value()), "damage");
        require(!change.has_heal_value() || change.heal_value() > 0, "healing");
        // Clamped at both ends: 25 damage to a pet with 10 leaves 0, and healing stops at the
        // maximum.
        target.hp = std::clamp(target.hp - change.damage_value() + change.heal_value(), 0, target.maxHp);
        target.charge += state == 70 && target.side == 0;
        saw("state", state);
    }

    // Plays one step that follows the actions and returns false when the next is of another kind,
    // which ends the caller's loop.
    bool playAftermath()
    {
        if (nextIs(Step::E_ST_PET_STATE)) {
            const auto& state = take(Step::E_ST_PET_STATE).pet_state();
            require(anyAction_, "no state before the first action");
            apply(at(state.pos()), state, state.effected_state_type());
        } else if (nextIs(Step::E_ST_LOOT)) {
            const auto& drop = take(Step::E_ST_LOOT).pet_loot();
            const auto& loot = drop.loot();
            // The enemy must be at 0 but not yet marked dead, so loot has to come before its death
            // step.
            require(at(drop.pos()).side == 1 && at(drop.pos()).hp == 0, "loot from a falling enemy");
            require(loot.has_money() + loot.pets_size() + loot.items_size() + loot.chips_size() == 1, "one thing");
            require(!loot.has_money() || loot.money() > 0, "money that is meant");
            saw("loot", loot.has_money() ? 0 : loot.pets_size() ? 1 : loot.items_size() ? 2 : 3);
        } else if (nextIs(Step::E_ST_PET_DEAD)) {
            at(take(Step::E_ST_PET_DEAD).pet_dead().pos()).dead = true;
        } else {
            return false;
        }
        return true;
    }

    const clientpackage::fightinfo& record_;
    ReplayLog& log_;
    const bool pvp_;
    std::vector<Actor> actors_;
    int waveCount_ = 0;
    int wave_ = 0;
    int round_ = 0;
    bool anyAction_ = false;
};

} // namespace

void expectReplayable(const clientpackage::fightinfo& record, const devserver::FightOutcome& outcome, ReplayLog& log)
{
    Replay replay(record, log);
    try {
        replay.run(outcome);
    } catch (const std::exception& broken) {
        ADD_FAILURE() << "rule broken at step " << replay.cursor << ": " << broken.what();
    }
}
