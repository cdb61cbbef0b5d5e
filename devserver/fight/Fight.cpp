/*
 * Plays a fight to its end in one call, hands the steps to a recorder and returns the outcome.
 * simulate builds a Battle, which runs wave after wave; a round is a roll of the balls, the own
 * side's turn and then the enemies' turn. The own party keeps its wounds and charge from one wave
 * to the next, and the round count runs on as well. Battle and Turn share one Dice, so an added,
 * dropped or moved throw changes all that follows it.
 */
#include "devserver/fight/Fight.h"

#include "devserver/fight/Turn.h"

#include <algorithm>
#include <utility>

namespace devserver {
namespace {

/// The client ends a fight when one of these rounds has begun.
constexpr int kRoundLimit = 30;
constexpr int kRoundLimitBetweenPlayers = 20;

constexpr int kBallsForBigSkill = 3;
/// How often a ball takes a living pet's element, so that small teams see their skills too.
constexpr int kFavourPercent = 30;
constexpr int kBossRoundsPerBigSkill = 3;

// The combatants point to the fighters in the line-up, so the setup must outlive the battle and
// stay unchanged.
Party partyOf(const Lineup& lineup, Side side)
{
    Party party;
    for (const Fighter& fighter : lineup)
        party.emplace_back(fighter, side);
    return party;
}

/// The loot in the portions that a falling enemy can show, the most exciting first.
std::vector<Award> portionsOf(const Award& loot, int waves)
{
    std::vector<Award> portions;
    portions.reserve(loot.pets.size() + loot.souls.size() + loot.items.size() +
                     static_cast<std::size_t>(std::max(waves, 1)));
    for (const int kind : loot.pets)
        portions.push_back({.pets = {kind}});
    for (const auto& stack : loot.souls)
        portions.push_back({.souls = {stack}});
    for (const auto& stack : loot.items)
        portions.push_back({.items = {stack}});
    // The gold is split over what is left at each step: 10 gold in 3 purses gives 3, 3 and 4. With
    // 2 gold the purses hold 1 and 1 and the third is dropped. The last purse takes all the rest,
    // so the loop ends before it could divide by 0.
    for (int gold = loot.gold, purses = std::max(waves, 1); gold > 0; --purses) {
        portions.push_back({.gold = std::max(1, gold / purses)});
        gold -= portions.back().gold;
    }
    return portions;
}

/// Runs the waves and rounds of one fight.
class Battle {
public:
    Battle(const FightSetup& setup, Recorder& recorder)
        : setup_(setup), recorder_(recorder), dice_(setup.seed), own_(partyOf(setup.own, Side::Own))
    {
        for (const Lineup& wave : setup.waves)
            waves_.push_back(partyOf(wave, Side::Enemy));
        // The loot is keyed by the enemies' addresses, so all waves must stand before it is handed
        // out, and no party may grow or be copied afterwards.
        handOutLoot();
    }

    FightOutcome play()
    {
        recorder_.fightStart();
        int wave = 0;
        for (Party& enemies : waves_) {
            recorder_.waveStart(++wave);
            playWave(enemies);
            // A wave that the own side loses gets no end in the record, while one that the round
            // limit cuts short does.
            if (living(own_).empty())
                break;
            recorder_.waveEnd(wave);
            if (timedOut())
                break;
        }
        recorder_.fightEnd();
        return outcome();
    }

private:
    // Equality is enough because the count rises by one and is tested before another round starts.
    bool timedOut() const { return round_ == (setup_.betweenPlayers() ? kRoundLimitBetweenPlayers : kRoundLimit); }
    bool bothStand(Party& enemies) { return !living(own_).empty() && !living(enemies).empty(); }

    // One enemy of each wave in turn takes a portion, the last wave first.
    void handOutLoot()
    {
        const std::vector<Award> portions = portionsOf(setup_.loot, static_cast<int>(waves_.size()));
        auto portion = portions.begin();
        // With two waves of two enemies and three portions, the first enemy of wave 2 gets the
        // first portion, the first of wave 1 the second, and the second of wave 2 the third. Rank
        // is the order in the line-up, not the place. Portions beyond the number of enemies are
        // not shown, though the result still names the whole loot.
        for (size_t rank = 0; rank < kPlaces; ++rank) {
            for (auto wave = waves_.rbegin(); wave != waves_.rend(); ++wave) {
                if (rank < wave->size() && portion != portions.end())
                    carried_[&wave->at(rank)] = *portion++;
            }
        }
    }

    void playWave(Party& enemies)
    {
        for (int roundOfWave = 1; bothStand(enemies) && !timedOut(); ++roundOfWave) {
            recorder_.roundStart(++round_);
            rollAndCharge(enemies, roundOfWave);
            // The round that reaches the limit is only rolled: nobody acts in it, so at most 29
            // rounds are fought, or 19 between players.
            if (!timedOut()) {
                playTurn(own_, enemies);
                if (bothStand(enemies)) {
                    recorder_.enemyTurn();
                    playTurn(enemies, own_);
                }
            }
            recorder_.roundEnd(round_);
        }
    }

    void playTurn(Party& allies, Party& foes)
    {
        Turn turn(allies, foes, dice_, recorder_);
        turn.act();
        announceDeaths(foes);
        // No wound may take the last pet of the side that has just won.
        if (living(foes).empty())
            return;
        // The states of the side that has just acted may wound it, hence the second look for
        // deaths, this time among the allies.
        turn.tickStates();
        announceDeaths(allies);
    }

    void announceDeaths(Party& party)
    {
        std::vector<const Combatant*> fallen;
        // The mark is set on the first look after a death, so later calls pass the pet over.
        // Living pets are never marked, because the test for life comes first.
        for (Combatant& pet : party) {
            if (!pet.alive() && !std::exchange(pet.gone, true))
                fallen.push_back(&pet);
        }
        // The loot of all who fell together is recorded before the first of their deaths.
        for (const Combatant* pet : fallen) {
            if (carried_.contains(pet))
                recorder_.loot(*pet, carried_.at(pet));
        }
        for (const Combatant* pet : fallen)
            recorder_.death(*pet);
    }

    // The favoured list must not be empty, since oneOf divides by its size. It holds the living
    // own pets, and a round starts only while there is one.
    Roll roll(const std::vector<Combatant*>& favoured)
    {
        // Rounds count from 1 and the list from 0. A staged roll throws no dice.
        if (round_ <= std::ssize(setup_.openingRolls))
            return setup_.openingRolls[static_cast<size_t>(round_ - 1)];
        // With a single favoured pet, a ball shows its element with a chance of 30 + 70 / 5 = 44
        // per cent, because the even throw over five elements can hit it too.
        Roll balls;
        for (int& ball : balls)
            ball = dice_.chance(kFavourPercent) ? dice_.oneOf(favoured)->element()
                                                : 1 + dice_.below(TableKinds::ElementDark);
        return balls;
    }

    // The balls reach the pets that have a panel. Other enemies charge by the round, unseen.
    void rollAndCharge(Party& enemies, int roundOfWave)
    {
        std::vector<Combatant*> withPanel = living(own_);
        for (Combatant* enemy : living(enemies)) {
            if (setup_.betweenPlayers()) {
                withPanel.push_back(enemy);
            } else {
                // Against wild pets the charge grows by 1 a round whatever the balls show, and a
                // boss is ready in rounds 3, 6, 9 and so on of its wave.
                ++enemy->charge;
                enemy->bigSkillReady = enemy->fighter->boss && roundOfWave % kBossRoundsPerBigSkill == 0;
            }
        }
        const Roll balls = roll(withPanel);
        recorder_.roll(balls);
        for (Combatant* pet : withPanel) {
            const auto matching = static_cast<int>(std::ranges::count(balls, pet->element()));
            // Two matching balls add 2 to the charge; three or more ready the big skill and add
            // nothing. The flag is set anew each round, so readiness does not last into the next.
            pet->bigSkillReady = matching >= kBallsForBigSkill;
            if (!pet->bigSkillReady)
                pet->charge += matching;
        }
    }

    FightOutcome outcome() const
    {
        FightOutcome result{.timedOut = timedOut(), .rounds = round_};
        for (const Combatant& pet : own_)
            result.ownHp.push_back(pet.hp);
        for (const Party& enemies : waves_) {
            for (const Combatant& pet : enemies)
                result.enemyHp.push_back(pet.hp);
        }
        // A pet counts as lost at exactly 0 hit points, so this relies on wounds never taking hp
        // below 0.
        const auto lost = static_cast<int>(std::ranges::count(result.ownHp, 0));
        // At the round limit a fight against wild pets is lost, but one between players is won by
        // the own side if a pet of it still stands. A win without losses gives 3 stars, with one
        // pet lost 2, with more 1.
        result.won = lost < std::ssize(own_) && (!timedOut() || setup_.betweenPlayers());
        result.stars = result.won ? std::max(1, 3 - lost) : 0;
        return result;
    }

    const FightSetup& setup_;
    Recorder& recorder_;
    Dice dice_;
    Party own_;
    std::vector<Party> waves_;
    std::map<const Combatant*, Award> carried_;
    // Counted over all waves.
    int round_ = 0;
};

} // namespace

FightOutcome simulate(const FightSetup& setup, clientpackage::fightinfo& record)
{
    Recorder recorder(setup, record);
    FightOutcome outcome;
    // Battle needs a pet on both sides from the start. Otherwise the default outcome stands, and
    // the record still gets a result: a defeat.
    if (!setup.own.empty() && !setup.waves.empty() && std::ranges::none_of(setup.waves, &Lineup::empty))
        outcome = Battle(setup, recorder).play();
    recorder.result(outcome.won, setup.loot);
    return outcome;
}

} // namespace devserver
