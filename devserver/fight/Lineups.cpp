/*
 * Builds the sides of a fight: a player's team, the waves of wild pets and the staged fight of the
 * intro. Pets enter through enlist, which turns their stats into a Fighter and keeps the places
 * distinct; bonuses and scaling change the numbers only after that. The finished line-ups go into
 * a FightSetup for simulate, which plays nothing if a side or wave is empty. The order of a
 * line-up matters too: its first fighter gives the leader skill.
 */
#include "devserver/fight/Lineups.h"

#include "devserver/Rules.h"
#include "devserver/account/Account.h"
#include "devserver/account/Pet.h"
#include "devserver/fight/Combatant.h"

#include <algorithm>

namespace devserver {
namespace {

using Kinds = TableKinds;

constexpr int kCastleBackground = 6;
constexpr int kBossPlace = 4;
/// The order in which a side fills up: the front row from its middle, then the row behind.
constexpr int kFillOrder[kPlaces] = {1, 0, 2, 3, 5, kBossPlace};
/// A wild boss is drawn larger than the others. It stands at the far end of the row behind, where it has room above
/// it, and its wave leaves free the place before it.
constexpr int kWildBossPlace = 3;
constexpr int kBeforeWildBoss = 0;

/// Leaves out a pet of an unknown kind, and one whose place is taken.
void enlist(Lineup& lineup, const Pet& pet, int place)
{
    // A place of -1, which freePlace answers when nothing is free, is turned away here as well, so
    // callers pass it on untested.
    const auto* kind = tables().getPetData(pet.kind);
    if (!kind || place < 0 || place >= kPlaces || std::ranges::count(lineup, place, &Fighter::place) > 0)
        return;
    const PetStats stats = statsOf(pet);
    lineup.push_back({
        .kind = kind,
        .place = place,
        .innerId = pet.innerId,
        .level = pet.level,
        .quality = pet.quality,
        .breakthrough = pet.breakthrough,
        .hp = std::max(1, stats.hp),
        .attack = stats.attack,
        .defence = stats.defence,
        .crit = stats.crit,
        .dodge = stats.dodge,
    });
}

// Beside a wild boss on place 3 the order is 1, 2, 5, 4, as place 0 stays free. That is room for
// four minions, just enough for the largest wave of five. The boss flag must be set before the
// first call, or place 0 is given away.
int freePlace(const Lineup& lineup)
{
    const bool boss = std::ranges::any_of(
        lineup, [](const Fighter& fighter) { return fighter.boss && fighter.place == kWildBossPlace; });
    for (const int place : kFillOrder) {
        if (std::ranges::count(lineup, place, &Fighter::place) == 0 && !(boss && place == kBeforeWildBoss))
            return place;
    }
    return -1;
}

void applyBonus(Fighter& fighter, const Skill* skill)
{
    // A skill for kin helps only fighters of the skill's own element.
    if (!skill || skill->value < 1 || (skill->range == RangeKin && skill->element != fighter.element()))
        return;
    // Percentages build on each other: two attack bonuses of 10 turn 100 into 110 and then 121.
    // Crit and dodge are sums in hundredths of a per cent, so a value of 5 adds 500.
    switch (skill->effect) {
    case Kinds::EffectAttackUp: fighter.attack = percentOf(fighter.attack, 100 + skill->value); break;
    case Kinds::EffectDefenceUp: fighter.defence = percentOf(fighter.defence, 100 + skill->value); break;
    case Kinds::EffectMaxHpUp: fighter.hp = percentOf(fighter.hp, 100 + skill->value); break;
    case Kinds::EffectCritUp: fighter.crit += 100 * skill->value; break;
    case Kinds::EffectDodgeUp: fighter.dodge += 100 * skill->value; break;
    default: break;
    }
}

void lightBonds(Fighter& fighter, const Lineup& team)
{
    const auto* bonds = tables().getYokeSkill(fighter.kind->id);
    if (!bonds)
        return;
    for (const auto& [id, bond] : bonds->skills) {
        const std::vector<int>& partners = bond.id_list;
        // One partner in the team is enough, and more of them do not light the bond again. Its id
        // is noted even if its effect changes no stat here.
        if (std::ranges::any_of(team, [&](const Fighter& pet) { return std::ranges::count(partners, pet.kind->id); })) {
            fighter.bonds.push_back(id);
            applyBonus(fighter, &bond);
        }
    }
}

void scale(Fighter& fighter, int hpPercent, int attackPercent)
{
    fighter.hp = std::max(1, percentOf(fighter.hp, hpPercent));
    fighter.attack = std::max(1, percentOf(fighter.attack, attackPercent));
}

/// A player faces three waves with one team, and the first levels with one pet: a wild pet has this share of an owned
/// one's strength.
int wildPercent(int level)
{
    // Level 1 gives 36 per cent and level 5 gives 44; from level 13 on it stays at 60.
    return std::min(60, 34 + 2 * level);
}

} // namespace

Lineup lineupOf(const Account& account, const Account* helper)
{
    Lineup lineup;
    for (const TeamMember& member : account.team) {
        if (const Pet* pet = account.pet(member.innerId))
            enlist(lineup, *pet, member.pos);
    }
    // A helper cannot fight alone, and the leader skill below needs a first fighter.
    if (lineup.empty())
        return lineup;
    if (const Pet* leader = helper ? helper->leader() : nullptr) {
        // The guest is a copy, so that clearing its id leaves the helper's own pet as it is.
        Pet guest = *leader;
        guest.innerId = 0;
        enlist(lineup, guest, freePlace(lineup));
    }

    // The guest was added last, so the leader skill comes from the player's first enlisted pet and
    // never from the helper's.
    const Skill* leaderSkill = tables().getSkill(lineup.front().kind->skill_team);
    // Bonuses wait until everyone is enlisted, because bonds look at the whole team, guest
    // included. The guest also gains from this account's badges.
    for (Fighter& fighter : lineup) {
        applyBonus(fighter, leaderSkill);
        applyBonus(fighter, tables().getSkill(fighter.kind->skill_passive));
        lightBonds(fighter, lineup);
        for (const auto& [slot, id] : account.wornBadges) {
            // A badge that is worn but not owned, or not in the tables, gives nothing.
            const auto owned = account.badges.find(id);
            if (const auto* badge = owned != account.badges.end() ? tables().getBadgeData(id, owned->second) : nullptr)
                applyBonus(fighter, &badge->skill_info.skill);
        }
    }
    return lineup;
}

std::vector<Lineup> wavesOf(const Encounter& encounter)
{
    const int level = encounter.enemyLevel;
    const int waveCount = level < 3 ? 2 : 3;
    // Level 1 has one pet a wave, level 2 two, level 5 three, level 10 four, and from level 15 on
    // there are five.
    const int waveSize = std::clamp(level / 5 + (level < 2 ? 1 : 2), 1, kPlaces - 1);

    std::vector<Lineup> waves;
    // The count runs on across the waves: with minions A and B and three pets a wave, the first is
    // A, B, A and the second B, A, B.
    size_t nextMinion = 0;
    for (int number = 1; number <= waveCount; ++number) {
        Lineup wave;
        if (number == waveCount) {
            // A boss alone stands in the middle of the front row. If enlist turns it down, the
            // wave is still empty and minions fill it.
            enlist(wave, grownPet(encounter.boss, level), waveSize > 1 ? kWildBossPlace : kFillOrder[0]);
            for (Fighter& boss : wave) {
                boss.boss = true;
                // Both scalings apply to a boss. At level 5, in a wave of three, it gets 300 per
                // cent of its hit points here and 52 per cent of that below, about 156 in all; its
                // attack ends near 57.
                scale(boss, 150 + 50 * waveSize, 130);
            }
        }
        // Attempts are counted, not pets, so a minion that enlist refuses leaves the wave smaller
        // instead of keeping the loop running.
        for (auto filled = std::ssize(wave); filled < waveSize && !encounter.minions.empty(); ++filled)
            enlist(wave, grownPet(encounter.minions[nextMinion++ % encounter.minions.size()], level), freePlace(wave));
        for (Fighter& fighter : wave)
            scale(fighter, wildPercent(level) + 8, wildPercent(level));
        // An empty wave would make simulate count the whole fight as lost, so it is left out.
        if (!wave.empty())
            waves.push_back(std::move(wave));
    }
    return waves;
}

FightSetup encounterFight(GameTables::E_Data_FightType type, Lineup own, const Encounter& encounter, std::uint32_t seed)
{
    // The loot is rolled on the inverted seed: one seed still fixes the whole setup, but loot and
    // fight do not draw the same series of throws.
    return {.type = type,
            .own = std::move(own),
            .waves = wavesOf(encounter),
            .background = encounter.background,
            .loot = rollLoot(encounter, ~seed),
            .seed = seed};
}

FightSetup playerFight(GameTables::E_Data_FightType type, const Account& own, const Account& opponent,
                       std::uint32_t seed)
{
    // Neither side brings a helper, and the loot stays empty.
    return {.type = type,
            .own = lineupOf(own),
            .waves = {lineupOf(opponent)},
            .background = kCastleBackground,
            .seed = seed};
}

FightSetup tutorialFight()
{
    constexpr int kLevel = 30;
    // A pet whose name the tables do not know is left out without notice.
    const auto cast = [](Lineup& lineup, const char* pid, int place) {
        if (const auto* kind = tables().getPetData(pid))
            enlist(lineup, grownPet(kind->id, kLevel), place);
    };

    // The one empty wave is needed so that the enemies below have a line-up to join.
    FightSetup setup{.waves = {{}}, .background = kCastleBackground};
    // The three starters, grown up, with two friends behind them.
    cast(setup.own, "p005c", 0);
    cast(setup.own, "p048c", 1);
    cast(setup.own, "p046c", 2);
    cast(setup.own, "p004c", 3);
    cast(setup.own, "p022c", 5);
    Lineup& enemies = setup.waves.front();
    cast(enemies, "p025a", kBossPlace);
    cast(enemies, "p024b", 0);
    cast(enemies, "p024b", 2);
    for (Fighter& enemy : enemies) {
        // The place alone makes the boss. Attack falls to 35 per cent for all enemies, while hit
        // points rise to 520 per cent for the boss and 150 for the others.
        enemy.boss = enemy.place == kBossPlace;
        scale(enemy, enemy.boss ? 520 : 150, 35);
    }

    // The guide waits for a full charge, here in round 2, and stops once more at the fifth roll: three balls alike.
    constexpr int kFire = Kinds::ElementFire, kWater = Kinds::ElementWater, kWood = Kinds::ElementWood,
                  kLight = Kinds::ElementLight, kDark = Kinds::ElementDark;
    // A fire pet gains 2 charge in round 1 and 2 more in round 2. The sixth roll readies water and
    // wood pets together. Later rounds use the dice, but as the seed keeps its default they also
    // repeat exactly.
    setup.openingRolls = {
        {kFire, kLight, kWater, kFire, kLight, kWood}, {kLight, kFire, kDark, kLight, kWater, kFire},
        {kWater, kWood, kFire, kDark, kWater, kWood},  {kWater, kDark, kWood, kWater, kWood, kDark},
        {kFire, kFire, kFire, kLight, kWater, kWood},  {kWater, kWater, kWater, kWood, kWood, kWood},
    };
    return setup;
}

} // namespace devserver
