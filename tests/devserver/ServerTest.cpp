/*
 * Drives a Server in the same process through ServerClient, which sends requests written as
 * protobuf text, or raw bytes, and collects replies and pushes. The first tests cover the order
 * that a connection must keep (platform account, login, role, entering the game) and which
 * mistakes get a refusal and which cost the connection. Others use the server's fault switches,
 * and the last three work on the save file, by restart, by damage and by killing a process that is
 * saving.
 */
#include "core/ClientVersion.h"
#include "engine/base/Files.h"
#include "pb/Envelope.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ServerClient.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/wait.h>

#include <csignal>

using clientpackage::clientall;
using namespace devserver;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Doubled braces are fmt's way to print one. The name is put between quotes as it is, so escapes
// in it are read by the protobuf text parser: "a\\nb" here arrives as a name with a line break.
std::string createRole(int userId, const std::string& name, int starter = 1)
{
    return fmt::format("req_createrole {{ userid: {} playername: '{}' playersex: 0 petindex: {} }}", userId, name,
                       starter);
}

std::string enterGame(const std::string& version = getVersionNumber())
{
    return fmt::format("req_entergame {{ version: '{}' }}", version);
}

TEST(Server, ListsAServerInMaintenanceAndThenTwoOpenOnes)
{
    Server server;
    ServerClient client(server, server.listPort());
    // The s suffix keeps the zero bytes, at the first of which a plain literal would end. The
    // server must pass over this message and still answer the list request that follows on the
    // same connection.
    client.sendBytes("\x17\0\0\0\xD2\xFF\xFF\x07\0\0\0testtesttesttest"s);
    const clientall reply = client.ask("req_superserver_list {}");
    const auto& servers = reply.ret_superserver_list().servers();
    ASSERT_EQ(servers.size(), 3);
    EXPECT_TRUE(servers[0].state() == 2 && servers[1].state() != 2 && servers[2].state() != 2);
    EXPECT_TRUE(client.isOpen());
    EXPECT_TRUE(ServerClient(server, servers[0].port()).logIn("ann").has_ret_login());

    // The first server still holds its port, so a second one on it must throw from its
    // constructor.
    EXPECT_THAT([&] { Server({.listPort = server.listPort()}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
}

TEST(Server, TakesANewPlayerThroughRoleCreationAndItsRefusals)
{
    Server server;
    ServerClient client(server);
    const auto login = client.logIn("new").ret_login();
    // A login without a role succeeds, but with player id 0 and no name.
    EXPECT_TRUE(login.isok() == 0 && login.playerid() == 0 && !login.has_playername());
    EXPECT_NE(client.ask(enterGame()).ret_entergame().isok(), 0);

    const int user = login.userid();
    // The order matters. The first five attempts must leave the account without a role, or the
    // sixth could not succeed, and the seventh is refused because the sixth made one.
    const std::pair<std::string, int> attempts[] = {
        {createRole(user, "Linnet"), 1},         {createRole(user, ""), 1},
        {createRole(user, "a\\nb"), 1},          {createRole(user, "Ann", 3), kInvalid},
        {createRole(user + 1, "Ann"), kInvalid}, {createRole(user, "Ann"), 0},
        {createRole(user, "Again"), kInvalid},
    };
    for (const auto& [request, code] : attempts)
        EXPECT_EQ(wire::resultOf(client.ask(request), clientall::MSG_REQ_CREATEROLE), code) << request;

    EXPECT_EQ(client.ask(enterGame("0.9.0.0")).ret_entergame().isok(), 2);
    const auto info = client.ask(enterGame()).ret_entergame().info();
    // Walks the message's descriptor, so a field added to the snapshot later is demanded here
    // without a change to the test.
    for (int index = 0; index < info.GetDescriptor()->field_count(); ++index)
        EXPECT_TRUE(info.GetReflection()->HasField(info, info.GetDescriptor()->field(index))) << index;
    const auto& team = info.pet_info().team_info().teams(0).team_member();
    ASSERT_EQ(team.size(), 1);
    // createRole's default starter, 1, gives pet 10.
    EXPECT_EQ(team[0].petinfo().pet_info().petid(), 10);

    // The first day's gift is in the snapshot already, so nothing but its dialog may follow.
    const auto pushes = client.takePushes();
    ASSERT_EQ(pushes.size(), 1U);
    EXPECT_EQ(pushes[0].req_newer_loginaward().finished_days(), 1);
}

// A wrong nickname is answered with a refusal, but entering the game without a login closes the
// connection.
TEST(Server, LogsInOnlyTheNicknameThatTheSidGave)
{
    Server server;
    ServerClient client(server);
    client.ask("req_platform_accinfo { quvo_acc { sid: 'desktop:ann' } }");
    EXPECT_EQ(client.ask("req_login { plat_user: 'veteran' }").ret_login().isok(), 1);
    client.ask(enterGame());
    EXPECT_FALSE(client.isOpen());
}

TEST(Server, ASecondLoginTakesTheAccountOver)
{
    Server server;
    ServerClient first(server);
    ServerClient second(server);
    first.enter("rookie");
    second.enter("rookie");
    EXPECT_FALSE(first.isOpen());
    second.player().grant({.gold = 1});
    EXPECT_EQ(second.takePushes().size(), 1U);
}

// The bystander logs in before the bad messages and asks something after them, which shows that
// closing one connection leaves another's session intact.
TEST(Server, ClosesOnlyTheConnectionThatMisbehaves)
{
    Server server;
    ServerClient bystander(server);
    bystander.enter("rookie");

    const std::string cases[] = {
        "GET / HTTP/1.1\r\n\r\n",
        "\xFF\xFF\xFF\xFF\xD2\x03\0\x01\0\0\0"s,             // oversize
        "\x02\0\0\0\xD2\x03\0\x01\0\0\0"s,                   // shorter than its header
        "\x08\0\0\0\xD2\xA7\0\x01\0\0\0\xFF"s,               // no envelope
        "\x07\0\0\0\xD2\xA7\0\x01\0\0\0"s,                   // lacks its type's field
        "\x07\0\0\0\xD2\xE8\x03\x01\0\0\0"s,                 // no such type
        "\x09\0\0\0\xD2\x03\0\x01\0\0\0\x22\0"s,             // a login before the sid
        "\x0A\0\0\0\xD2\x5B\0\x01\0\0\0\xE2\x05\0"s,         // a sign-in before the login
        "\x0C\0\0\0\xD2\xA7\0\x01\0\0\0\xC2\x0A\x02\x0A\0"s, // a required field missing
    };
    for (const std::string& bytes : cases) {
        // A new client for each case, since the one before has lost its connection.
        ServerClient client(server);
        client.sendBytes(bytes);
        EXPECT_FALSE(client.isOpen()) << testing::PrintToString(bytes);
    }
    EXPECT_TRUE(wire::succeeded(bystander.ask("req_get_dailyraid_info {}"), clientall::MSG_REQ_GET_DAILYRAID_INFO));
}

TEST(Server, ARefusalOfAnyRequestIsWellFormed)
{
    Server server;
    ServerClient client(server);
    client.enter("rookie");

    // Those whose refusals have required fields beside the code, and one whose reply is data only.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"req_feed_pet { feed_innerid: 1 feed_type: 0 }", 4},
        {"req_exploed_pet { pet_innerid: 1 }", 4},
        {"req_buy_gather_times { id { id: 'x' } }", 4},
        {"req_buy_event_ticket {}", 4},
        {"req_friendlist {}", std::nullopt},
    };
    for (const auto& [request, result] : cases) {
        // Arms a refusal with code 4 for every type number, so the case need not name its own. The
        // type is then read back from the last request that the server noted. An empty optional
        // means that the reply carries no result code at all.
        for (int type = 0; type <= clientall::CLIENTTYPE_MAX; ++type)
            server.faults().refusals[type] = 4;
        const clientall reply = client.ask(request);
        EXPECT_EQ(wire::resultOf(reply, server.faults().received.back()), result) << request;
    }
}

TEST(Server, MutesPushesAndDropsOnDemand)
{
    Server server;
    ServerClient client(server);
    client.enter("starter");
    client.takePushes();
    // Drops what entering the game has recorded, so that the list below holds just the three guide
    // steps.
    server.faults().received.clear();

    client.ask("req_finish_guidestep { guide_id: 10 guide_step: 65535 }");
    client.ask("req_finish_guidestep { guide_id: 10 guide_step: 0 }");
    server.faults().muted = true;
    client.ask("req_finish_guidestep { guide_id: 20 guide_step: 0 }");
    EXPECT_THAT(server.faults().received, ElementsAre(70, 70, 70));
    // Step 0 does not take guide 10 back from its finished state. Guide 20 is missing although its
    // request was recorded: a muted server notes a request without carrying it out.
    EXPECT_THAT(client.player()->guides, ElementsAre(std::pair(10, kGuideFinished)));

    EXPECT_FALSE(server.pushText("no_such_field {}"));
    // The server is still muted here, yet a push made by hand goes out.
    EXPECT_TRUE(server.pushText("push_announce { content: 'Hello' }"));
    EXPECT_EQ(client.takePushes().at(0).push_announce().content(), "Hello");
    server.drop();
    EXPECT_FALSE(client.isOpen());
}

TEST(Server, FindsEveryAccountUnchangedAfterARestart)
{
    // Both servers get the same folder. The inner block ends the first one before the second
    // starts.
    const ServerOptions options{.folder = Sandbox::current().makeFolder("server")};
    clientpackage::self_info before;
    {
        Server server(options);
        ServerClient client(server);
        client.enter("patron");
        // Characters that are hard to store: quotes, a backslash, a line break, a byte that is not
        // valid UTF-8, and a zero byte kept by the s suffix. The gatherEnd below needs more than
        // 32 bits.
        client.player()->intro = "\"Quotes\", \\, \n, \xFF, 宠物 and a \0"s;
        client.player()->map.cells.push_back(
            {.id = "cell", .raidName = "raid", .gatherStart = 5, .gatherEnd = 1L << 32});
        client.player()->today.rifts[1].used = 1;
        // A second login takes the account over after the edits, so this snapshot includes them.
        before = ServerClient(server).enter("patron");
    }
    Server server(options);
    EXPECT_EQ(ServerClient(server).enter("patron").DebugString(), before.DebugString());
}

TEST(Server, WillNotStartOverADamagedFile)
{
    const std::string folder = Sandbox::current().makeFolder("server");
    engine::files::write(folder + "accounts.json", R"({"accounts":{"1001":)");
    // An unreadable file must stop the start. A server that went on with an empty world could
    // later save it over the accounts.
    EXPECT_THAT([&] { Server({.folder = folder}); }, ThrowsMessage<std::runtime_error>(HasSubstr("damaged")));
}

TEST(Server, AKillDuringASaveLosesNoAccount)
{
    const std::string folder = Sandbox::current().makeFolder("server");
    WorldState state = World(engine::wallClock(), {}).state();
    // One complete save comes first, so that there is a file to find even if the child is killed
    // before it has written anything.
    SaveFile(folder).save(state);

    for (int milliseconds = 1; milliseconds <= 20; ++milliseconds) {
        const pid_t saver = fork();
        // A failed fork gives -1, and kill(-1) would signal every process that the user may
        // signal.
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The child saves until it is killed, somewhere in the middle of a write.
            for (SaveFile file(folder);; file.save(state))
                ++state.accounts.begin()->second.gold;
        }
        usleep(milliseconds * 1000);
        kill(saver, SIGKILL);
        // Waits until the child is really gone, so that nothing writes while the file is loaded.
        waitpid(saver, nullptr, 0);
        ASSERT_EQ(SaveFile(folder).load().accounts.size(), state.accounts.size());
    }
}

} // namespace
