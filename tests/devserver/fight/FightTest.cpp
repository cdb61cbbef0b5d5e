/*
 * Checks the fight simulation for replayable records, repeatable results and difficulty. Teams are
 * built as bare accounts, turned into lineups and set against encounters from the packaged tables,
 * then simulated under a seed. Records go to the replay checker, which gathers what it met in a
 * log, while the difficulty tests count wins over fixed seeds. Since seeds are fixed, a change in
 * the tables or in the order of dice rolls can shift the counts and the variety seen.
 */
#include "devserver/account/Account.h"
#include "devserver/fight/Dice.h"
#include "devserver/fight/Lineups.h"
#include "pb/client.pb.h"
#include "tests/devserver/fight/Replay.h"

#include <gmock/gmock.h>

using namespace devserver;
using namespace testing;

namespace {

constexpr int kStarters[] = {1, 10, 19};

Account teamOf(const std::vector<int>& kinds, int level, int quality = 1)
{
    Account account;
    for (const int kind : kinds) {
        // The id doubles as the source of the place: with a counter that starts at 0, kinds {1,
        // 28} become pets 1 and 2 at places 0 and 1.
        const int id = ++account.lastInnerId;
        account.pets[id] = {.innerId = id, .kind = kind, .level = level, .quality = quality};
        account.team.push_back({id, id - 1});
    }
    return account;
}

Account randomTeam(Dice& dice, int level)
{
    // The size is rolled before the kinds, and kinds are rolled independently, so one may occur
    // twice. Reordering the rolls gives other teams for the same seed.
    std::vector<int> kinds(static_cast<size_t>(1 + dice.below(5)));
    for (int& kind : kinds)
        kind = 1 + dice.below(GameTables::packaged().getPetCount() - 1);
    // Quality grows by one every four levels through integer division: level 13 gives 1 + 3 = 4.
    return teamOf(kinds, level, 1 + level / 4);
}

// NOLINTBEGIN(bugprone-unchecked-optional-access): a level without its encounter fails the test by the exception
std::vector<Encounter> everyEncounter()
{
    const GameTables& tables = GameTables::packaged();
    std::vector<Encounter> all;
    for (const auto* levels : {&tables.levelList, &tables.eliteLevelList}) {
        for (const auto& level : *levels) {
            if (level.ID > 0)
                all.push_back(storyEncounter(level.ID).value());
        }
    }
    for (const auto& day : tables.dayLevelList)
        all.push_back(dailyEncounter(day.Layer_1, day.Layer_2).value());
    for (const auto& rift : tables.riftList)
        all.push_back(riftEncounter(rift.Layer_1, rift.Layer_2).value());
    for (const auto& floor : tables.pagodaList)
        all.push_back(towerEncounter(floor.Layer_1, floor.Layer_2).value());
    // Takes one difficulty per row and spreads them over 1 to 3: world 3 gets 1, world 4 gets 2,
    // world 5 gets 3.
    for (const auto& raid : tables.mapRaidList)
        all.push_back(mapRaidEncounter(raid.world, 1 + raid.world % 3).value());
    return all;
}

/// Of a hundred fights.
int wins(const Account& account, const Encounter& encounter)
{
    int won = 0;
    clientpackage::fightinfo record;
    // The seeds are the same for every team, so a count is repeatable and two teams can be
    // compared. A hundred fights also make the count a percentage.
    for (std::uint32_t seed = 0; seed < 100; ++seed)
        won += simulate(encounterFight(GameTables::FightStory, lineupOf(account), encounter, seed), record).won;
    return won;
}

int wins(const Account& account, int levelId)
{
    return wins(account, storyEncounter(levelId).value());
}
// NOLINTEND(bugprone-unchecked-optional-access)

} // namespace

TEST(Fight, TheClientCanReplayEveryFightAndMeetsEverythingItCanShow)
{
    const std::vector<Encounter> encounters = everyEncounter();
    ReplayLog log;
    clientpackage::fightinfo record;
    // Walks the encounters in turn and starts over when they run out. Stops after the first
    // failing seed, which the trace names, so that one broken rule does not flood the output.
    for (std::uint32_t seed = 0; seed < 900 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Dice dice(seed);
        const Encounter& encounter = encounters[seed % encounters.size()];
        const Account own = randomTeam(dice, encounter.enemyLevel);
        const Account other = randomTeam(dice, encounter.enemyLevel);
        FightSetup setup = dice.chance(35)
                               ? playerFight(GameTables::FightArena, own, other, seed)
                               : encounterFight(GameTables::FightRift, lineupOf(own, &other), encounter, seed);
        // Sturdy pets run out of time.
        if (dice.chance(20)) {
            // Applies to the first wave alone on the enemy side; later waves keep their hit
            // points.
            for (Lineup* side : {&setup.own, &setup.waves.front()}) {
                for (Fighter& fighter : *side)
                    fighter.hp *= 8;
            }
        }
        // The record is passed by reference and simulate fills it while the arguments are
        // evaluated, so the checker sees the finished record.
        expectReplayable(record, simulate(setup, record), log);
    }

    // Looks at everything gathered over all the fights. The text must match what the replay
    // writes, a word, a space and a number, such as "skill 9".
    const auto expectSeen = [&](const std::string& what, std::initializer_list<int> numbers) {
        for (const int number : numbers)
            EXPECT_TRUE(log.seen.contains(what + " " + std::to_string(number))) << what << " " << number;
    };
    expectSeen("step", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    expectSeen("move", {0, 1, 2, 3});
    expectSeen("skill", {1, 2, 3, 4, 5, 6, 9, 10});
    expectSeen("state", {10, 11, 12, 13, 14, 30, 31, 32, 33, 34, 35, 36, 37, 60, 70});
    expectSeen("loot", {0, 1, 2, 3});
    expectSeen("critical", {1});
    expectSeen("dodge", {1});
    EXPECT_THAT(log.seen, IsSupersetOf({"win", "loss", "time-out", "duel win", "duel loss", "duel time-out"}));
}

TEST(Fight, TheSeedDecidesTheFight)
{
    const auto play = [](std::uint32_t seed) {
        clientpackage::fightinfo record;
        simulate(encounterFight(GameTables::FightStory, lineupOf(teamOf({1, 10}, 5)), *storyEncounter(2001), seed),
                 record);
        // Compares the whole serialized record, so a difference in any step counts, not just in
        // the result.
        return record.SerializeAsString();
    };
    EXPECT_EQ(play(1), play(1));
    EXPECT_NE(play(1), play(2));
}

TEST(Fight, MissingRowsAndEmptySidesGiveNoFight)
{
    EXPECT_FALSE(storyEncounter(1009) || dailyEncounter(1, 4) || riftEncounter(0, 0) || mapRaidEncounter(1, 4));

    clientpackage::fightinfo record;
    // Kind 9999 stands for a pet without a table row, which leaves the second side empty. The
    // record must then have no steps but still carry its required fields, or it could not be sent.
    EXPECT_FALSE(simulate(playerFight(GameTables::FightArena, teamOf({1}, 1), teamOf({9999}, 1), 0), record).won);
    EXPECT_EQ(record.step_size(), 0);
    EXPECT_TRUE(record.IsInitialized());
}

TEST(Fight, BadgesBondsAndAHelperJoinTheLineup)
{
    Account account = teamOf({1}, 10);
    // A copy, since the lineup it comes from is a temporary. It is the baseline for the badge
    // check.
    const Fighter alone = lineupOf(account).front();
    EXPECT_GT(alone.attack, statsOf(*account.leader()).attack) << "its own leader skill";

    account.badges[1] = 1;
    account.wornBadges[0] = 1;
    EXPECT_GT(lineupOf(account).front().attack, alone.attack);

    // Picks a bond from the table and a helper of the first kind it lists. The account's own team
    // has a single pet, so the bond can only come from the helper joining.
    const auto& [bondId, bond] = *GameTables::packaged().getYokeSkill(1)->skills.begin();
    const Account helper = teamOf({bond.id_list.front()}, 10);
    const Lineup helped = lineupOf(account, &helper);
    ASSERT_THAT(helped, SizeIs(2));
    EXPECT_THAT(helped[0].bonds, ElementsAre(bondId));
    // The helper is not one of the account's own pets, so it carries no id of theirs.
    EXPECT_EQ(helped[1].innerId, 0);
}

TEST(Fight, TheTutorialChargesEarlyAndLastsForAllItsLessons)
{
    ReplayLog log;
    clientpackage::fightinfo record;
    const FightOutcome outcome = simulate(tutorialFight(), record);
    expectReplayable(record, outcome, log);
    EXPECT_EQ(outcome.stars, 3);
    EXPECT_EQ(log.firstChargedRound, 2);
    EXPECT_GE(log.enemyTurns, 5);
    // The last round is won before the enemy moves. With at least 5 enemy turns and at most 7
    // rounds, the fight lasts 6 or 7 rounds.
    EXPECT_EQ(log.enemyTurns, outcome.rounds - 1) << "the guide counts both sides' turns";
    EXPECT_LE(outcome.rounds, 7);
}

TEST(Difficulty, AStarterAloneWinsTheGuidedLevels)
{
    for (const int starter : kStarters) {
        for (const int level : {1001, 1002, 1003})
            EXPECT_EQ(wins(teamOf({starter}, 1), level), 100) << starter << " in " << level;
    }
}

TEST(Difficulty, EachChapterIsWonByATeamThatKeptUpAndLostByOneThatDidNot)
{
    // One team per chapter, in order: chapter 3 is played by teams[2] and, as the team that fell
    // behind, by teams[1].
    const Account teams[] = {
        teamOf({1, 28}, 4),
        teamOf({1, 28, 22}, 8),
        teamOf({1, 28, 22, 13, 40}, 13, 2),
        teamOf({2, 29, 23, 14, 41}, 18, 4),
        teamOf({2, 29, 23, 14, 41}, 25, 6),
        teamOf({3, 30, 24, 15, 39}, 38, 11),
    };
    for (int chapter = 1; chapter <= 6; ++chapter) {
        SCOPED_TRACE(chapter);
        const int finale = GameTables::packaged().getLevelLastAward(chapter, false).ID;
        EXPECT_GE(wins(teams[chapter - 1], finale), 90);
        // Chapter 2 is left out, so the first team's chances there are not limited.
        if (chapter > 2) {
            EXPECT_LE(wins(teams[chapter - 2], finale), 20);
        }
    }
}

TEST(Difficulty, DailyRaidsRiftsAndTheTowerCanBeWonAtTheLevelThatOpensThem)
{
    // Keyed by the level at which a mode opens. A row that opens at a level without a team here
    // makes at() throw and fails the test, so new levels in the tables need a team as well.
    const std::map<int, Account> teamAt = {
        {6, teamOf({1, 28, 22}, 6)},
        {12, teamOf({1, 28, 22, 13, 40}, 12, 2)},
        {15, teamOf({1, 28, 22, 13, 40}, 15, 3)},
        {20, teamOf({2, 29, 23, 14, 41}, 20, 5)},
        {25, teamOf({2, 29, 23, 14, 41}, 25, 6)},
        {30, teamOf({2, 29, 23, 14, 41}, 30, 8)},
        {40, teamOf({3, 30, 24, 15, 39}, 40, 11)},
        {60, teamOf({3, 30, 12, 21, 39}, 60, 18)},
    };
    const auto expectWinnable = [&](const char* mode, int level, const std::optional<Encounter>& encounter) {
        EXPECT_GE(wins(teamAt.at(level), encounter.value()), 60) << mode << " at level " << level;
    };
    const GameTables& tables = GameTables::packaged();
    for (const auto& row : tables.dayLevelList)
        expectWinnable("daily raid", tables.getLevelData(row.Layer_1, row.Layer_2, true)->LV_LIMIT,
                       dailyEncounter(row.Layer_1, row.Layer_2));
    for (const auto& row : tables.riftList)
        expectWinnable("rift", row.LV_LIMIT, riftEncounter(row.Layer_1, row.Layer_2));
    // Layers 1, 2 and 3 are tried with the teams of level 20, 40 and 60.
    for (const auto& row : tables.pagodaList)
        expectWinnable("tower", 20 * row.Layer_2, towerEncounter(row.Layer_1, row.Layer_2));
}
