/*
 * Runs the game's message layer and its GameUser model in one process and on one thread with a
 * local Server, and compares the model with the server's account. A test logs in and enters the
 * game through requests, changes the account either by requests or directly through player(), and
 * lets settle() carry the traffic. The order is fixed: server list, platform account, login, then
 * entering the game. The model and GameMsg are process-wide, so the fixture drops GameUser around
 * each test and at each restart, while the save folder lasts for the whole test.
 */
#include "app/ModelWiring.h"
#include "core/ClientVersion.h"
#include "core/GameStr.h"
#include "devserver/Rules.h"
#include "devserver/Server.h"
#include "devserver/world/Schedule.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/ui/Widgets.h"
#include "model/GameUser.h"
#include "net/GameMsg.h"
#include "net/Send.h"
#include "pb/DesktopSid.h"
#include "pb/Envelope.h"
#include "pb/client.pb.h"
#include "tests/support/Frames.h"
#include "tests/support/Sandbox.h"
#include "ui/dialogs/ContactTip.h"

#include <gtest/gtest.h>

#include <algorithm>

using clientpackage::clientall;
using namespace devserver;

namespace {

/// The game's own message layer and model against the local server, over TCP.
struct RealClient : testing::Test {
    void SetUp() override
    {
        connectModel();
        restartBoth();
    }

    void TearDown() override { GameUser::destroyInstance(); }

    static GameUser& user() { return *GameUser::getInstance(); }

    // Stands for closing and reopening both programs. emplace destroys the old Server before it
    // builds the next one on the same folder, so whatever a test finds afterwards has come through
    // the save file. The port is read anew from the new server before the client reconnects to it.
    void restartBoth()
    {
        GameUser::destroyInstance();
        server.emplace(ServerOptions{.folder = folder});
        GameMsg::serverPort = server->listPort();
        GameMsg::getInstance()->reconnect();
    }

    // Alternates server and client until the client is idle. Neither side advances by itself, so
    // nothing sent is seen before this runs.
    void settle()
    {
        if (!server) {
            ADD_FAILURE() << "the server has not started";
            return;
        }
        // At least five rounds run even when the client is idle, because a push belongs to no
        // request and idleness does not tell whether one is on its way. The bound of 5000 ends the
        // loop when an answer never comes.
        for (int step = 0; step < 5 || (step < 5000 && !GameMsg::getInstance()->isIdle()); ++step) {
            server->poll(1);
            engine::scheduler().update(0);
        }
    }

    // Sends one request and returns its reply, with the type taken from the field that is set. The
    // callback writes into a local, which works because settle() delivers the reply before this
    // returns. The checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value; a failed request therefore still hands back its answer.
    clientall ask(const clientall& request)
    {
        const int type = wire::firstTypeIn(request);
        clientall answer;
        EXPECT_TRUE(send(type, request, [&answer](const clientall& reply) { answer = reply; }));
        settle();
        EXPECT_TRUE(wire::succeeded(answer, type)) << type;
        return answer;
    }

    // Asks for the server list, moves to the port of the third entry and logs in there. The login
    // must carry the nickname that the platform answer gave on the same connection, hence the
    // nested ask.
    void logIn(const std::string& account)
    {
        clientall list;
        list.mutable_req_superserver_list();
        GameMsg::serverPort = ask(list).ret_superserver_list().servers().at(2).port();
        GameMsg::getInstance()->reconnect();

        clientall identify;
        identify.mutable_req_platform_accinfo()->mutable_quvo_acc()->set_sid(desktopSid(account));
        clientall login;
        login.mutable_req_login()->set_plat_user(ask(identify).ret_platform_accinfo().quvo_accinfo().nickname());
        ask(login);
    }

    /// Answers how many of the server-managed settings came along.
    std::size_t enterGame()
    {
        clientall request;
        request.mutable_req_entergame()->set_version(getVersionNumber());
        // The version at position i of settingVersion is sent as field i of the message, so both
        // must keep the same order.
        auto& held = *request.mutable_req_entergame()->mutable_client_setting_ver();
        for (int index = 0; index < held.GetDescriptor()->field_count(); ++index)
            held.GetReflection()->SetInt32(&held, held.GetDescriptor()->field(index),
                                           GameData::getInstance()->settingVersion[index]);

        // Copied, not bound by reference: the reply is a temporary that is gone after this
        // statement. ListFields then lists just the fields that are set, which are the settings
        // the server sent.
        const auto settings = ask(request).ret_entergame().info().client_setting();
        std::vector<const google::protobuf::FieldDescriptor*> sent;
        settings.GetReflection()->ListFields(settings, &sent);
        return sent.size();
    }

    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a missing server or player fails the test by the exception
    Player player() { return server.value().world().player(user().self_player->id).value(); }

    // Turns the model's records into the id-to-count form of the account. Null slots and records
    // with a count of 0 are left out, so a stack spent to nothing equals one that the account no
    // longer lists.
    static Stacks stacksOf(const auto& store)
    {
        Stacks stacks;
        for (const auto& record : store)
            if (record && record->num > 0)
                stacks[record->id] = record->num;
        return stacks;
    }

    // Settles first, so that pushes from a preceding grant or charge have reached the model.
    // Badges and mails are compared by number, the other stacks entry by entry.
    void expectModelToMirrorAccount()
    {
        settle();
        const Account& account = player().account();
        EXPECT_EQ(std::tie(user().self_player->name, user().self_player->level, user().player_exp),
                  std::tie(account.name, account.level, account.exp));
        EXPECT_EQ(std::tie(user().money, user().diamond, user().jjc_honour, user().live_point),
                  std::tie(account.gold, account.diamonds, account.honour, account.stamina.points));
        EXPECT_EQ(stacksOf(user().items), account.items);
        EXPECT_EQ(stacksOf(user().souls), account.souls);
        EXPECT_EQ(stacksOf(user().pieces), account.pieces);
        EXPECT_EQ(stacksOf(user().badges).size(), account.badges.size());
        EXPECT_EQ(user().mails.size(), account.mails.size());
        // With equal sizes and each of the account's ids found by at(), the two sets of pets are
        // the same. The ASSERT leaves this helper, not the calling test.
        ASSERT_EQ(user().pets.size(), account.pets.size());
        for (const auto& [innerId, pet] : account.pets)
            EXPECT_EQ(user().pets.at(innerId)->atk, statsOf(pet).attack);
    }

    const std::string folder = Sandbox::current().makeFolder("server");
    std::optional<Server> server;
};

TEST_F(RealClient, CreatesARoleAndFindsItAgainAfterARestartOfBoth)
{
    logIn("new");
    ASSERT_FALSE(user().self_player);
    clientall request;
    auto& role = *request.mutable_req_createrole();
    role.set_userid(user().user_id);
    role.set_playername("小安");
    role.set_playersex(0);
    role.set_petindex(2);
    ask(request);
    enterGame();
    expectModelToMirrorAccount();
    // std::tuple copies the values; std::tie would keep references into the GameUser that
    // restartBoth() destroys.
    const auto before = std::tuple(user().user_id, user().self_player->id, user().money);

    restartBoth();
    logIn("new");
    enterGame();
    EXPECT_EQ(std::tuple(user().user_id, user().self_player->id, user().money), before);
    EXPECT_EQ(user().self_player->name, "小安");
    EXPECT_EQ(user().self_player->team.at(0)->catalogue->id, 19);
    EXPECT_TRUE(user().push_list.empty()) << "one login gift a day";
}

// The game is entered once, before the changes, so no later snapshot can repair a model that
// missed a push.
TEST_F(RealClient, TheModelFollowsTheWalletByItsPushesAlone)
{
    logIn("veteran");
    enterGame();
    expectModelToMirrorAccount();
    EXPECT_GT(user().getDayLeveltimes(1), 0);

    // The veteran owns badge 1 already.
    player().grant({.exp = 5000,
                    .gold = 1,
                    .diamonds = 2,
                    .honour = 3,
                    .items = {{21, 4}},
                    .souls = {{4, 5}},
                    .pieces = player()->pieces,
                    .pets = {28, 28},
                    .badges = {1, 5}});
    player().grantPet(37);
    expectModelToMirrorAccount();
    EXPECT_GT(player()->level, 31);

    // Charging the account's own items empties every stack at once. The grant after it brings item
    // 21 back, so that item goes from at least 4 to 0 and then to 1, and the model must follow
    // both steps.
    ASSERT_EQ(player().charge({.diamonds = 9, .honour = 9, .stamina = 9, .items = player()->items, .souls = {{4, 1}}}),
              Shortage::None);
    expectModelToMirrorAccount();
    player().grant({.items = {{21, 1}}});
    expectModelToMirrorAccount();
}

TEST_F(RealClient, ARequestFromBeforeALostLineStaysHomeRatherThanBeRefusedOnTheNext)
{
    logIn("veteran");
    enterGame();
    std::vector<std::string> log;
    engine::setLogSink([&log](std::string_view line) { log.emplace_back(line); });
    server->drop();
    settle();

    // Between the lost line and the login scene, a screen of the old login still sends. Sent, it would open a line
    // that has not entered the game, and the server would refuse it and close that line too.
    clientall signIn;
    signIn.mutable_req_signin();
    EXPECT_FALSE(send(clientall::MSG_REQ_SIGNIN, signIn));
    settle();
    // The sink holds a reference to the local log, so it must be taken out before the test ends.
    engine::setLogSink(nullptr);
    const auto says = [&log](std::string_view words) {
        return std::ranges::any_of(log,
                                   [words](const std::string& line) { return line.find(words) != std::string::npos; });
    };
    EXPECT_FALSE(says("out of order"));
    EXPECT_TRUE(says("not sending request 91"));

    logIn("veteran");
    enterGame();
    // The very request that was held back succeeds once the new login has entered the game.
    EXPECT_TRUE(wire::succeeded(ask(signIn), clientall::MSG_REQ_SIGNIN));
}

// GameData is not destroyed by restartBoth(), so the setting versions of one entry are offered at
// the next. What the server sends then depends on the clock alone.
TEST_F(RealClient, GetsTheSettingsThatChangedWithPeriodsAroundTheClock)
{
    auto& clock = Sandbox::current().clock();
    const GameData& data = *GameData::getInstance();
    const auto enterAgain = [&] {
        restartBoth();
        logIn("rookie");
        const std::size_t settings = enterGame();
        EXPECT_TRUE(data.getPagodaData(clock.now()));
        EXPECT_FALSE(data.signList.empty());
        for (int kind = LoginEvent; kind <= VipShop; ++kind) {
            std::vector<EventPtr> rows;
            user().getEventList(rows, kind);
            EXPECT_FALSE(rows.empty()) << kind;
        }
        return settings;
    };
    // Nine settings come at first, none while the clock stands still, one after 7 days and three
    // after 297 days in all. Even with none sent, the checks inside enterAgain must still find a
    // current tower and rows for each kind of event.
    EXPECT_EQ(enterAgain(), 9U);
    EXPECT_EQ(enterAgain(), 0U);
    clock.advance(7 * kDay);
    EXPECT_EQ(enterAgain(), 1U) << "the tower";
    clock.advance(290 * kDay);
    EXPECT_EQ(enterAgain(), 3U) << "the tower, the events and the calendar";
}

// A packaged character's profile comes from the server, yet the model keeps the record that it placed on the map.
TEST_F(RealClient, APackagedCharacterLooksTheSameInTheModelAndOnTheServer)
{
    logIn("rookie");
    enterGame();
    settle();
    ASSERT_EQ(user().getPlayerData(GameUser::Place{48.85, 2.35}), user().self_player);
    const PlayerPtr tobin = UserPlayer::createTempPlayer(2);
    ASSERT_TRUE(tobin);

    clientall request;
    request.mutable_req_otherplayer_info()->set_otherplayer_playerid(tobin->id);
    ask(request);
    // Pointers are compared, so a new record with equal fields would fail. The checks below read
    // through the old pointer for the same reason.
    EXPECT_EQ(user().getPlayerData(tobin->id), tobin);
    EXPECT_EQ(std::tie(tobin->name, tobin->level, tobin->sex), std::tuple("Tobin", 7, 1));
    EXPECT_EQ(std::tie(tobin->intro, tobin->range_text), std::tie(tobin->info, "400 m"));
    ASSERT_TRUE(tobin->team[1] && tobin->team[1]->catalogue);
    EXPECT_EQ(std::tie(tobin->team[1]->catalogue->pid, tobin->team[1]->level), std::tuple("p024a", 5));
    EXPECT_FALSE(tobin->team[2]);
}

} // namespace

TEST_F(RealClient, FeedbackIsSentUnlessEmptyAndThenThanked)
{
    logIn("rookie");
    enterGame();
    Node* scene = runEmptyScene();
    ContactTip* tip = ContactTip::show();
    scene->addChild(tip);
    auto* submit = tip->findByName<Button>("1butten_popup_butten");

    tip->menuAfterTouch(submit);
    // Checked without settle(), which runs until the client is idle and would hide a request that
    // was sent.
    EXPECT_TRUE(GameMsg::getInstance()->isIdle());

    tip->findByName<TextEntry>("1butten_popup_text")->setText("More hats, 100%s");
    tip->menuAfterTouch(submit);
    settle();
    // The reply has closed the dialog by now, so the lookups start from the scene and no longer
    // touch tip or submit.
    EXPECT_FALSE(scene->findByName<Widget>("fankui_popup_bg"));
    ASSERT_TRUE(scene->findByName<Widget>("error_text2"));
    EXPECT_EQ(scene->findByName<Widget>("error_text2")->shownText(), gameText("tips_39", "tips"));
}
