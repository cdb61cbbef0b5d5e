/*
 * Follows a fight from the server's reply to its settlement. Small helpers write protobuf text for
 * single steps, which the tests join into whole fights. Some tests only convert a reply into
 * playback steps; others play it frame by frame until a result stands, then answer the settlement
 * request by hand and check awards and progress. The scene's state is static and shared, so a test
 * that plays several fights leaves each before starting the next. Dialogues are checked here too,
 * on the scene that lies beneath the fight.
 */
#include "app/GameApplication.h"
#include "core/GameSave.h"
#include "engine/action/Actions.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/SceneStack.h"
#include "engine/scene/Sprite.h"
#include "model/GameUser.h"
#include "net/GameMsg.h"
#include "pb/Envelope.h"
#include "pb/client.pb.h"
#include "scenes/FightScene/CustScene.h"
#include "scenes/FightScene/FightScene.h"
#include "scenes/FightScene/FightSlot.h"
#include "scenes/FightScene/hud/fightRoom.h"
#include "scenes/FightScene/playback/fightView.h"
#include "tests/scenes/HandServer.h"
#include "tests/support/Frames.h"
#include "ui/Fill.h"
#include "ui/ScreenLinks.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

using clientpackage::clientall;
using testing::ElementsAre;
using testing::FieldsAre;
using Step = FightCtr::S_Fight_Step;

namespace {

constexpr int kHp = 100;
// The values of both enums go into the reply as numbers, so their order must match the protocol: 0
// for our side, 1 for the enemy, and 3 for a skipped move.
enum Side { kOwn, kEnemy };
enum Move { kNormal, kSmall, kBig, kSkip };

clientall parse(const std::string& text)
{
    clientall envelope;
    google::protobuf::TextFormat::Parser parser;
    // Steps carry just the fields a test needs; without this, a missing required field would make
    // the parse fail.
    parser.AllowPartialMessage(true);
    EXPECT_TRUE(parser.ParseFromString(text, &envelope)) << text;
    return envelope;
}

std::string step(std::string_view part)
{
    return fmt::format("step {{ {} }}", part);
}

std::string at(Side side, int pose)
{
    return fmt::format("pos {{ side: {} pose: {} }}", static_cast<int>(side), pose);
}

// The last argument is pasted in as further fields, such as a dodge or a critical hit.
std::string hit(Side side, int pose, int damage, std::string_view more = {})
{
    return fmt::format("action_result {{ target_side: {} target_pose: {} damage_value: {} {} }}",
                       static_cast<int>(side), pose, damage, more);
}

std::string action(Side side, int pose, Move move, std::string_view results)
{
    return step(fmt::format("pet_action {{ {} type: {} {} }}", at(side, pose), static_cast<int>(move), results));
}

std::string death(Side side, int pose)
{
    return step(fmt::format("pet_dead {{ {} }}", at(side, pose)));
}

std::string round(int number, std::string_view balls = "roll_num: 4")
{
    // A round is two steps, its start and its roll. The default roll names one ball and leaves the
    // other reels without a value.
    return step(fmt::format("round_start {{ round_num: {} }}", number)) +
           step(fmt::format("roll_result {{ {} }}", balls));
}

std::string endOfWave(int number)
{
    return step(fmt::format("set_end {{ num: {} }}", number));
}

/// Two fire pets against one enemy in each wave.
clientall fightOf(const std::string& steps, int waves = 1, std::string_view reply = "ret_raid_fight")
{
    const auto& kind = *GameData::getInstance()->getPetData(1);
    const std::string pet =
        fmt::format("petid: 1 petmode: '{}' petHP: {} petNormalAtt: {} petSkillSmall: {} petSkillBig: {}", kind.pid,
                    kHp, kind.skill_normal, kind.skill_small, kind.skill_big);
    std::string pets;
    for (int pose = 0; pose < 2; ++pose)
        pets += fmt::format("self_pet_info {{ {} petstar: 1 petquality: 1 petPowerSlot: 5 TeamPose: {} }}", pet, pose);
    // The enemies have no place of their own, so each reads as place 0. The boss flag is the wave
    // less one: 0 in the first wave and 1 in the second.
    for (int wave = 1; wave <= waves; ++wave)
        pets += fmt::format("enermy_pet_info {{ {} petsize: 1 wave: {} isBoss: {} }}", pet, wave, wave - 1);
    return parse(fmt::format("{} {{ IsOK: 0 fightinfos {{ {} {} {} }} }}", reply, pets, step("fight_start {}"), steps));
}

std::string quickWin()
{
    // One blow takes all 100 points, then come the death and the end of the wave.
    return round(1) + action(kOwn, 0, kNormal, hit(kEnemy, 0, kHp)) + death(kEnemy, 0) + endOfWave(1);
}

struct FightTest : testing::Test {
    FightTest()
    {
        GameApplication::get().launch();
        connectInGame(server.peer.port());
        user().self_player = std::make_shared<UserPlayer>();
        // Auto-fight stops the rolls, so fights play to their end without taps.
        user().fight_auto = true;
        lobby = runEmptyScene();
    }

    static GameUser& user() { return *GameUser::getInstance(); }
    static Node* shown(const char* name) { return FightScene::getInstance()->findByName(name); }

    static std::vector<Step> convert(const clientall& reply)
    {
        // The teams must exist before the conversion, which turns sides and places into the pets
        // of these teams.
        user().createFightTeam(&reply);
        return FightCtr::convertFight(&reply, user().fight_team, user().enemy_team);
    }

    static void playUntil(const std::function<bool()>& done)
    {
        // Waits at most 1800 frames. The assertion ends just this helper when the time is up, so
        // the test goes on with the failure recorded.
        for (int frame = 0; frame < 60 * 30 && !done(); ++frame)
            stepFrames(1);
        ASSERT_TRUE(done());
    }

    static void play(const clientall& reply, const FightOccasion& occasion = {})
    {
        ASSERT_TRUE(FightScene::start(reply, occasion));
        // Waits for the result alone; the settlement is still open, and the test answers it.
        playUntil([] { return FightScene::fightResult != FightScene::kUndecided; });
    }

    static void leave()
    {
        // The extra frame lets the scene change take effect before the next fight starts.
        FightScene::leave();
        stepFrames(1);
    }

    void settle(const std::string& answer)
    {
        server.answer(clientall::MSG_REQ_FIGHT_SETTLE, "ret_fight_settle {" + answer + "}");
    }

    HandServer server;
    Node* lobby = nullptr;
};

TEST_F(FightTest, ConversionGroupsStatesAndDeathsAndMarksTheChangeOfSides)
{
    // A state that begins carries its type and damage, here 10 and 7. One that ends is marked as
    // deleted and comes out with its type negated, 34 as -34.
    const std::string burn = step("pet_state {" + at(kOwn, 1) + "effected_state_type: 10 damage_value: 7 }");
    const std::string thaw = step("pet_state {" + at(kOwn, 0) + "effected_state_type: 34 is_del: 1 }");
    // The script puts the special cases in one fight: balls out of range, a skipped move, a dodge,
    // a dodge that is also critical, a target at an empty place, two states in a row, and loot
    // that arrives after its wave.
    const auto steps = convert(fightOf(
        round(1, "roll_num: [0, 4, 99, -7]") + action(kOwn, 1, kSkip, "") +
            action(kOwn, 0, kBig, hit(kEnemy, 0, 5, "is_doge: 1") + hit(kEnemy, 6, 9, "is_doge: 1 is_crit: 1")) +
            action(kEnemy, 0, kNormal, hit(kOwn, 0, 3)) + burn + thaw + death(kEnemy, 0) + endOfWave(1) +
            step("pet_loot {" + at(kEnemy, 2) + "loot { items { id: 8 } chips { id: 4 } } }") + endOfWave(2) +
            step("pet_loot {" + at(kEnemy, 0) + "loot { money: 5 } }") + burn,
        2));

    std::vector<int> types;
    std::ranges::transform(steps, std::back_inserter(types), &Step::type);
    // Loot moves to the front, so it is known before the first blow. The skipped move leaves no
    // step. An empty group of deaths and a roll mark the point where the enemy's turn begins, and
    // the burn at the very end yields nothing.
    ASSERT_THAT(types, ElementsAre(Step::kLoot, Step::kLoot, Step::kWaveBanner, Step::kRoll, Step::kAction,
                                   Step::kDeaths, Step::kRoll, Step::kAction, Step::kStates, Step::kDeaths,
                                   Step::kWaveBanner, Step::kWaveBanner));
    const PetPtr enemy = user().enemy_team[0];
    // The loot of place 2 came first in the reply yet stands second here: the later one was put
    // before it. The item wins over the chip at the same place.
    EXPECT_THAT(steps[1].loot[2], FieldsAre(FightCtr::S_Fight_Loot::kItem, 8));
    // Balls are raised by one, 0 to 1 and 4 to 5. The values out of range, 99 and -7, both become
    // 6, and the two reels without a value stay 0.
    EXPECT_THAT(steps[3].rolls, ElementsAre(1, 5, 6, 6, 0, 0));
    EXPECT_TRUE(steps[4].is_crit);
    // A plain dodge brings the damage of 5 down to 0. The critical hit overrules its dodge and
    // keeps its 9, and place 6 has no pet, so its target is null.
    EXPECT_THAT(steps[4].targets, ElementsAre(FieldsAre(enemy, 0, 0, 0), FieldsAre(nullptr, 9, 0, 0)));
    EXPECT_THAT(steps[8].targets,
                ElementsAre(FieldsAre(user().fight_team[1], 7, 10, 0), FieldsAre(user().fight_team[0], 0, -34, 0)));
    EXPECT_THAT(steps[9].dead, ElementsAre(enemy));
    EXPECT_TRUE(steps[10].boss_wave);
    // The end of the second wave still yields a banner, numbered 3, although the reply has two
    // waves.
    EXPECT_EQ(steps[11].set_num, 3);
}

TEST_F(FightTest, OnlyOneAcceptedFightOpens)
{
    // A code other than 0 refuses the fight, and an empty envelope holds none. Neither may leave a
    // scene behind, or the good reply after them would be turned away as the last one is.
    clientall refused = fightOf(quickWin());
    refused.mutable_ret_raid_fight()->set_isok(6);
    EXPECT_FALSE(FightScene::start(refused));
    EXPECT_FALSE(FightScene::start({}));
    EXPECT_EQ(FightScene::getInstance(), nullptr);
    EXPECT_TRUE(FightScene::start(fightOf(quickWin())));
    EXPECT_FALSE(FightScene::start(fightOf(quickWin())));
}

TEST_F(FightTest, StepsThatRunOutEndTheFight)
{
    // The blow takes 10 of 100 points, so the enemy falls only through the death step. No script
    // here sends the end of a wave.
    const std::string blow = action(kOwn, 0, kNormal, hit(kEnemy, 0, 10));
    const std::string kill = death(kEnemy, 0) + step("round_end {}");
    // A result of 1 is a win. Killing the single wave wins, killing the first of two does not, and
    // a kill in round 30 comes too late. The friend duel is won in round 20 with the enemy still
    // standing.
    const struct {
        clientall reply;
        int result;
    } cases[] = {
        {fightOf(round(1) + blow), FightScene::kLost},
        {fightOf(round(1) + blow + kill), 1},
        {fightOf(round(1) + blow + kill, 2), FightScene::kLost},
        {fightOf(round(30) + blow + kill), FightScene::kLost},
        {fightOf(round(20), 1, "ret_friend_pk"), 1},
    };
    for (const auto& [reply, result] : cases) {
        play(reply);
        EXPECT_EQ(FightScene::fightResult, result);
        // A lost fight asks for its settlement too, so the request is answered before the next
        // fight.
        settle("IsOK: 0");
        leave();
    }
}

TEST_F(FightTest, EveryBlowLandsOnceWhenActionsCrowdEachOther)
{
    // A pet acts twice running, a report arrives during the cinematic, and a target does not exist.
    ASSERT_TRUE(FightScene::start(fightOf(
        round(1) + action(kOwn, 0, kNormal, hit(kEnemy, 0, 1)) + action(kOwn, 0, kNormal, hit(kEnemy, 0, 2)) +
        action(kOwn, 1, kBig, hit(kEnemy, 3, 50) + hit(kEnemy, 0, 4)) + action(kOwn, 1, kSmall, hit(kEnemy, 0, 8)))));
    std::vector<std::string> cinematics;
    playUntil([&] {
        // Each half of the cinematic is renamed once its movement is noted, so one that stays for
        // many frames is listed once. A cinematic played twice would bring new halves and lengthen
        // the list.
        for (Node* child : FightScene::currentView()->rootWidget->children()) {
            if (auto* half = dynamic_cast<engine::Skeleton*>(child); half && half->name() != "seen") {
                half->setName("seen");
                cinematics.push_back(half->currentMovement());
            }
        }
        return FightScene::fightResult != FightScene::kUndecided;
    });
    EXPECT_THAT(cinematics, ElementsAre("bsdh_03", "bsdh_04"));
    // The blows are 1, 2, 4 and 8, so any one missed or doubled gives a different sum. The 50 went
    // to an empty place and must not count: 100 - 15 = 85.
    EXPECT_EQ(FightScene::enemyList[0]->hp, kHp - 15);
}

TEST_F(FightTest, TheMenuHoldsTheNextWaveAndGivingUpReleasesTheSceneBeneath)
{
    // A move of one second on the scene beneath serves as a probe: after giving up, two seconds of
    // frames must see it finished at x 10.
    lobby->runAction(act::moveBy(1, {10, 0}));
    ASSERT_TRUE(FightScene::start(fightOf(quickWin() + round(2), 2)));
    playUntil([] { return FightScene::isPaused(); });
    FightScene::getInstance()->viewMenuByName("fight_top_Button");
    // A second tap on the menu button is refused while the menu is open.
    EXPECT_FALSE(FightScene::getInstance()->viewMenuByName("fight_top_Button"));
    // This is one way for the playback to go on; with the menu open, neither it nor ten more
    // seconds may bring the next wave's sign or a second turn.
    FightScene::hide_alpha();
    stepSeconds(10);
    EXPECT_EQ(shown("area_number"), nullptr);
    EXPECT_EQ(FightScene::fightTurns, 1);

    FightScene::getInstance()->viewMenuByName("popup_button_giveup");
    stepSeconds(2);
    EXPECT_NEAR(lobby->x(), 10, 0.01);
}

TEST_F(FightTest, ARollShowsTheChargeOfFallenPetsAndOnlyAShownSignOpensTheNextWave)
{
    // The second own pet falls in round 1, and the enemy in round 2, so the roll of round 2 runs
    // with one of our pets already dead.
    const std::string firstWave = round(1) + action(kEnemy, 0, kNormal, hit(kOwn, 1, kHp)) + death(kOwn, 1) + round(2) +
                                  action(kOwn, 0, kNormal, hit(kEnemy, 0, kHp)) + death(kEnemy, 0);
    ASSERT_TRUE(FightScene::start(fightOf(firstWave + endOfWave(1) + round(3), 2)));
    const PetPtr& fallen = FightScene::teamList[1];
    playUntil([] { return FightScene::fightTurns == 2; });
    ASSERT_EQ(fallen->fight_state, UserPet::kDead);
    // Set by hand after the death, so the panel has a charge that it has not drawn yet. Two must
    // light the second mark and leave the third dark.
    fallen->skill_counter = 2;
    const auto rolling = [] {
        return std::ranges::any_of(FightScene::currentView()->children(),
                                   [](const auto& child) { return dynamic_cast<FightSlot*>(child.get()); });
    };
    playUntil([&] { return !rolling(); });
    Node* panel = FightScene::currentView()->ownPanels[1];
    EXPECT_TRUE(widgetAt(panel, "power_02")->isVisible());
    EXPECT_FALSE(widgetAt(panel, "power_03")->isVisible());

    // The player opens the second wave by tapping its sign, but not while the sign is hidden.
    playUntil([] { return FightScene::enemyList[0]->fight_state == UserPet::kDead; });
    // Switched off before the sign appears, or the next wave could open by itself and there would
    // be no tap to check.
    user().fight_auto = false;
    playUntil([] { return shown("nextWave") != nullptr; });
    fightView& view = *FightScene::currentView();
    // The same call is made twice with only the sign's visibility changed, so the second result
    // can be put down to the sign.
    shown("nextWave")->setVisible(false);
    view.skipCallback(nullptr, TouchPhase::Ended);
    EXPECT_EQ(shown("area_number"), nullptr);
    shown("nextWave")->setVisible(true);
    view.skipCallback(nullptr, TouchPhase::Ended);
    EXPECT_NE(shown("area_number"), nullptr);
}

TEST_F(FightTest, TheFastSpeedIsSavedButNeverHurriesTheTutorial)
{
    user().self_player->level = 10;
    ASSERT_TRUE(FightScene::start(fightOf(quickWin())));
    stepFrames(2);
    tapAt(shown("auto_fight_butten")->worldPosition());
    EXPECT_EQ(user().fight_speed, GameUser::UserFightSpeedUp);
    // Read through a new save object, which shows that the choice was stored and not just kept in
    // the running game.
    EXPECT_EQ(GameSave().getFightSpeed(), 2);
    leave();

    // The fast speed is still in the save at this point, so neither the saved choice nor another
    // tap may speed up the tutorial.
    ASSERT_TRUE(FightScene::start(fightOf(quickWin(), 1, "ret_guide_fight")));
    stepFrames(2);
    tapAt(shown("auto_fight_butten")->worldPosition());
    EXPECT_EQ(user().fight_speed, GameUser::UserFightSpeed);
    EXPECT_EQ(shown("fight_top_Button"), nullptr);
}

TEST_F(FightTest, TheSettlementListsEachAwardOnce)
{
    play(fightOf(quickWin()));
    // The same item and the same piece come twice and must be merged: 2 + 3 = 5 and 1 + 6 = 7. The
    // pet stands first, with its kind and its inner id.
    settle(R"(IsOK: 0 result { award { money: 35 pets { innerid: 70 pet_info { petid: 4 } }
        items { id: 1 num: 2 } items { id: 1 num: 3 } pieces { id: 1 num: 1 } pieces { id: 1 num: 6 } } })");
    using Given = FightScene::S_Fight_Given;
    ASSERT_EQ(FightScene::FightAward.size(), 10u);
    EXPECT_THAT(FightScene::FightAward[0], FieldsAre(Given::kPet, 4, 70));
    EXPECT_THAT(FightScene::FightAward[8], FieldsAre(Given::kItem, 1, 5));
    EXPECT_THAT(FightScene::FightAward[9], FieldsAre(Given::kPiece, 1, 7));
    EXPECT_EQ(FightScene::fightEgg, 3);
    EXPECT_EQ(FightScene::fightGold, 35);
    // The top bar's counters end on the settled figures, whatever the drops showed.
    EXPECT_EQ(widgetAt(FightScene::getInstance(), "gold_bg/gold_number")->shownText(), "00035");
    EXPECT_EQ(widgetAt(FightScene::getInstance(), "egg_bg/egg_number")->shownText(), "03");
}

TEST_F(FightTest, OnlyAnAcceptedSettlementMovesTheProgressForward)
{
    // The scene is left before the answer comes, so the progress has to be written without it.
    // Ordinary and high levels have separate marks, and each call returns both.
    const auto win = [this](int level, const std::string& answer) {
        user().cur_level.ID = level;
        play(fightOf(quickWin()), {.levelId = level});
        // The reply counts even when the scene is gone.
        leave();
        settle(answer);
        return std::pair(user().last_raid_level.ID, user().last_highraid_id);
    };
    // The high mark has not been set by any fight yet, so its starting value is left open.
    EXPECT_THAT(win(1002, "IsOK: 0 result { player_exp: 3 }"), FieldsAre(1002, testing::_));
    EXPECT_THAT(win(501002, "IsOK: 0"), FieldsAre(1002, 501002));
    // Winning a lower level again does not pull the mark back: it stays at 501002.
    EXPECT_THAT(win(501001, "IsOK: 0"), FieldsAre(1002, 501002));
    EXPECT_THAT(win(1003, "IsOK: 1 result { player_exp: 3 }"), FieldsAre(1002, 501002));
    // Both replies with a result offer 3 points, but the second is refused: the total is 3, not 6.
    EXPECT_EQ(user().player_exp, 3);
}

TEST_F(FightTest, TheSettlementClearsTheCellAndUsesARiftTry)
{
    const MapGridPtr cell = user().map_grids["cell"] = std::make_shared<UserMapGrid>();
    // The refusal comes first, because a cell once cleared would stay so and hide a refusal that
    // wrongly cleared it.
    for (const int code : {1, 0}) {
        play(fightOf(quickWin(), 1, "ret_mapraid_fight"), {.mapId = "cell"});
        settle(fmt::format("IsOK: {}", code));
        EXPECT_EQ(cell->award_taken, code == 0);
        leave();
    }

    user().rift_raids[2] = {.id = 2, .times = 3};
    // The settlement names no rift, so the current one is asked for through this link; it must
    // match the key set above for the tries to go from 3 to 2.
    screenLinks().currentRiftId = [] { return 2; };
    play(fightOf(round(1), 1, "ret_rift_fight"));
    settle("IsOK: 0");
    EXPECT_EQ(user().rift_raids[2].times, 2);
}

TEST_F(FightTest, ADialogueEndsAtAGapAndStopsListeningOffStage)
{
    const auto line = [](int number, const char* text) {
        CustScene::Line made;
        made.steps = number;
        made.text = text;
        return made;
    };
    // The counted pointer keeps the dialogue alive while it has no parent, which both the removal
    // below and the last check need.
    const Ptr dialogue = CustScene::create({line(1, "one"), line(2, "two"), line(2, "again"), line(4, "four")}, 0);
    lobby->addChild(dialogue);
    // Taken off without cleanup, as it is to be put back. The tap in between must be ignored: had
    // it counted, the next tap would already have run past "two".
    lobby->removeChild(dialogue, false);
    tapAt({1, 1});
    lobby->addChild(dialogue);
    tapAt({1, 1});
    // Of two lines with the same number, the first is shown.
    EXPECT_EQ(widgetAt(dialogue, "Image_1/text")->shownText(), "two");
    tapAt({1, 1});
    EXPECT_EQ(dialogue->parent(), nullptr);
}

// Body pictures look left, so the speaker on the left is the one mirrored: the two face each other.
TEST_F(FightTest, TheSpeakersOfADialogueFaceEachOther)
{
    // Side 0 is the left and side 1 the right, so the first speaker is mirrored and the second is
    // not.
    const auto line = [](int number, int side) {
        CustScene::Line made;
        made.steps = number;
        made.pid = "p004a";
        made.left_and_right = side;
        made.size = 1;
        return made;
    };
    const Ptr dialogue = CustScene::create({line(1, 0), line(2, 1)}, 0);
    lobby->addChild(dialogue);
    for (const bool mirrored : {true, false}) {
        const auto& shown = widgetAt(dialogue, "ScrollView_9")->children();
        // One portrait at a time: the earlier speaker's must be gone when the next line shows.
        ASSERT_EQ(shown.size(), 1u);
        const auto* portrait = dynamic_cast<const engine::Sprite*>(shown.front().get());
        ASSERT_TRUE(portrait);
        EXPECT_EQ(portrait->isFlippedX(), mirrored);
        dialogue->do_next_step();
    }
}

} // namespace
