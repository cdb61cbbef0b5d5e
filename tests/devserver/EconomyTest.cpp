/*
 * Checks the rules for goods, experience, stamina and elapsed days directly on the player object,
 * mostly without client requests. grant() and charge() change the account and queue pushes, while
 * the world's listener records events; the fixture collects both, so a test can tell what the
 * client was told from what the game was told. Time-based rules are tested by moving the sandbox
 * clock to either side of a limit. The last two tests cover pet growth and the computer players.
 */
#include "devserver/Rules.h"
#include "devserver/world/Schedule.h"
#include "devserver/world/Sections.h"
#include "pb/Envelope.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ServerClient.h"

#include <gmock/gmock.h>

using clientpackage::clientall;
using namespace devserver;
using testing::ElementsAre;

namespace {

struct Economy : testing::Test {
    Economy()
    {
        client.enter("rookie");
        // Registered after the login, so the list starts without any event that signing in may
        // cause.
        server.world().listen([this](Player, const GameEvent& event) { events.push_back(event.kind); });
    }

    // Empties the client's queue, so each check sees only the pushes since the one before.
    std::vector<std::string> pushes()
    {
        std::vector<std::string> texts;
        for (const clientall& push : client.takePushes())
            texts.push_back(push.ShortDebugString());
        return texts;
    }

    Server server;
    ServerClient client{server};
    std::vector<GameEvent::Kind> events;
};

TEST_F(Economy, GoodsArePushedAsAdditionsAndTheirUseAsWhatRemains)
{
    const Player player = client.player();
    player->gold = 100;
    // Item 9999 does not appear in the push. Gold is left out of the award as well and is told as
    // the new balance, 100 + 50 = 150.
    player.grant({.gold = 50, .items = {{21, 5}, {9999, 1}}, .souls = {{4, 2}}});
    EXPECT_THAT(pushes(), ElementsAre("push_getaward { award { chips { id: 4 num: 2 } items { id: 21 num: 5 } } }",
                                      "push_current_money { info: 150 }"));

    // The pushes name what is left: 5 - 2 = 3 of item 21, and 0 souls.
    EXPECT_EQ(player.charge({.gold = 150, .items = {{21, 2}}, .souls = {{4, 2}}}), Shortage::None);
    EXPECT_THAT(pushes(),
                ElementsAre("push_current_money { info: 0 }", "push_self_item_use { used_item { id: 21 num: 3 } } "
                                                              "push_self_chip_use { used_chip { id: 4 num: 0 } }"));
    // An entry that falls to zero is removed rather than kept with a count of 0.
    EXPECT_TRUE(player->souls.empty());
    EXPECT_THAT(events, ElementsAre(GameEvent::GoldSpent));

    // With BalancesOnly the item and the stamina change silently, and only the diamond balance is
    // pushed.
    player.grant({.diamonds = 7, .items = {{22, 1}}}, Tell::BalancesOnly);
    player.addStamina(5, Tell::BalancesOnly);
    EXPECT_EQ(player.charge({.items = {{21, 1}}}, Tell::BalancesOnly), Shortage::None);
    EXPECT_THAT(pushes(), ElementsAre("push_current_diamond { info: 7 }"));
}

TEST_F(Economy, ACostThatCannotBePaidTakesNothing)
{
    const Player player = client.player();
    player->gold = 100;
    // The mixed costs include 10 gold that the player does have, so gold taken before the other
    // parts are checked would show as less than 100. Negative amounts count as a shortage;
    // otherwise a charge could add goods.
    const std::pair<Cost, Shortage> cases[] = {
        {{.gold = 101}, Shortage::Gold},
        {{.gold = -1}, Shortage::Gold},
        {{.gold = 10, .diamonds = 1}, Shortage::Diamonds},
        {{.gold = 10, .stamina = 9999}, Shortage::Stamina},
        {{.gold = 10, .items = {{21, -3}}}, Shortage::Items},
        {{.gold = 10, .pieces = {{21, 1}}}, Shortage::Pieces},
    };
    for (const auto& [cost, shortage] : cases)
        EXPECT_EQ(player.charge(cost), shortage);
    EXPECT_TRUE(player->gold == 100 && player->items.empty());
    EXPECT_THAT(pushes(), ElementsAre());
}

TEST_F(Economy, EveryLevelGainedHasItsOwnPushUpToTheLast)
{
    const Player player = client.player();
    // Enough to pass levels 1 and 2 with one point over, which gives level 3 with exp 1 and one
    // push for each level.
    const auto given =
        player.grant({.exp = tables().getPlayerExp(1) + tables().getPlayerExp(2) + 1}, Tell::AllButExperience);
    const auto levelUps = client.takePushes();
    ASSERT_EQ(levelUps.size(), 2U);
    EXPECT_EQ(levelUps[1].push_player_levelup().level_before(), 2);
    EXPECT_EQ(levelUps[1].push_player_levelup().livepoint_info().lp_now(), player->stamina.points);
    EXPECT_TRUE(player->level == 3 && player->exp == 1 && given.has_exp());

    // Experience stops at the last row of the level table, and gold is held at kLargestAmount.
    player.grant({.exp = INT_MAX, .gold = INT_MAX});
    EXPECT_EQ(player->level, std::ssize(tables().playerLevelList));
    EXPECT_EQ(player->gold, kLargestAmount);
}

TEST_F(Economy, ALevelUpFillsStaminaTowardsTheNewLimitAndNeverBeyondIt)
{
    const Player player = client.player();
    const int limit = staminaLimit(2);
    // Full, far below, and already above from a purchase.
    const std::pair<int, int> cases[] = {
        {staminaLimit(1), limit}, {50, 50 + kLevelUpStamina}, {limit + 30, limit + 30}};
    for (const auto& [before, after] : cases) {
        // Puts the player back at the start of level 1, so every case crosses the same step to
        // level 2.
        player->level = 1;
        player->exp = 0;
        player->stamina.points = before;
        player.grant({.exp = tables().getPlayerExp(1)});
        EXPECT_EQ(player->stamina.points, after) << before;
        const auto pushed = client.takePushes();
        const auto levelUp = std::ranges::find_if(pushed, &clientall::has_push_player_levelup);
        ASSERT_NE(levelUp, pushed.end());
        // The push must carry the stamina after the fill, so the fill has to come before the push
        // is made up.
        EXPECT_EQ(levelUp->push_player_levelup().livepoint_info().lp_now(), after);
    }
}

TEST_F(Economy, StaminaRefillsOnTheClientsBeatAndMidnightResetsTheDay)
{
    auto& clock = Sandbox::current().clock();
    // Makes room below the limit; a full player would have nothing to refill.
    ASSERT_EQ(client.player().charge({.stamina = 50}), Shortage::None);
    const int left = client.player()->stamina.points;
    // Two whole periods give two points. The 100 seconds over are not lost but shorten the wait
    // for the next point.
    clock.advance(2 * kStaminaPeriod + 100);
    clientpackage::self_livepoint_info stamina;
    fill(stamina, client.player());
    EXPECT_EQ(stamina.lp_now(), left + 2);
    EXPECT_EQ(stamina.next_update_time(), kStaminaPeriod - 100);

    client.player()->today.staminaPurchases = 2;
    // Three entries with different lifetimes: the daily one goes at midnight, the draw entry is
    // gone kMailDays days later, and the level fund stays.
    client.player()->events.progress = {{DailyChargeEvent, {6}}, {DrawEvent, {3}}, {LevelFund, {0, {1}}}};
    client.player().receiveMail({.title = "Hello"});
    // The last second of the day still has the old counters; one second later they are reset.
    clock.set(midnight(clock, 1) - 1);
    EXPECT_EQ(client.player()->today.staminaPurchases, 2);
    EXPECT_EQ(client.player()->stamina.points, staminaLimit(1));
    clock.advance(1);
    EXPECT_EQ(client.player()->today.staminaPurchases, 0);
    EXPECT_THAT(client.player()->events.progress, ElementsAre(testing::Key(DrawEvent), testing::Key(LevelFund)));
    EXPECT_THAT(events, ElementsAre(GameEvent::StaminaSpent, GameEvent::NewDay));

    clock.advance(kMailDays * kDay);
    EXPECT_THAT(client.player()->events.progress, ElementsAre(testing::Key(LevelFund)));
    EXPECT_TRUE(client.player()->mails.empty());
}

TEST_F(Economy, PetsGrowToTheirCapAndNoFurther)
{
    Pet pet{.kind = 1};
    const int attack = statsOf(pet).attack;
    // Far more than the cap can use. The level stops at the cap and the remaining exp stays below
    // what the next level would take.
    addPetExp(pet, kLargestAmount, 1);
    EXPECT_EQ(pet.level, levelCapOf(pet, 1));
    EXPECT_LT(pet.exp, tables().getUpExpData(pet.level));
    EXPECT_GT(statsOf(pet).attack, attack);
}

TEST_F(Economy, EveryComputerPlayerHasARankAndALegalTeam)
{
    std::set<int> ranks;
    for (const Player player : server.world().players()) {
        EXPECT_TRUE(ranks.insert(player->arena.rank).second);
        EXPECT_TRUE(player->leader()) << player->name;
        for (const auto& [innerId, pet] : player->pets)
            EXPECT_TRUE(statsOf(pet).hp > 0 && pet.level <= levelCapOf(pet, player->level)) << player->name;
    }
    // With no rank repeated, a highest rank equal to the count rules out gaps: 1, 2, 4 would give
    // 4 against 3.
    EXPECT_EQ(*ranks.rbegin(), std::ssize(ranks));
}

} // namespace
