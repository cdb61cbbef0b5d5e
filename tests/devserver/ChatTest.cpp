/*
 * Checks who hears a chat line and which lines the server turns down. Each talker is a client
 * signed in to one server and placed in a room; lines arrive as pushes, which a test collects
 * through heard(). Channel 1 reaches the speaker's room and channel 0 reaches everyone, the
 * speaker included in both.
 */
#include "pb/Envelope.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ServerClient.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using clientpackage::clientall;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Talker : ServerClient {
    Talker(devserver::Server& server, const std::string& account, const std::string& room) : ServerClient(server)
    {
        enter(account);
        ask(fmt::format("req_enterlocalchatroom {{ chatroom_id: '{}' }}", room));
        // Also takes the welcome out of the queue, so that later calls of heard() hold only the
        // lines a test sends.
        EXPECT_THAT(heard(), testing::Contains(testing::HasSubstr("Welcome")));
    }

    bool say(int channel, const std::string& text)
    {
        const auto reply = ask(fmt::format("req_send_chat {{ chat_type: {} chat_content: '{}' }}", channel, text));
        return wire::succeeded(reply, clientall::MSG_REQ_SEND_CHAT);
    }

    // Empties the push queue and keeps the chat lines in their order of arrival. Pushes of other
    // kinds are dropped, so they cannot be examined afterwards.
    std::vector<std::string> heard()
    {
        std::vector<std::string> lines;
        for (const clientall& push : takePushes())
            if (push.has_push_chatinfo())
                lines.push_back(push.push_chatinfo().chat_content());
        return lines;
    }
};

TEST(Chat, NearbyLinesStayInTheirRoom)
{
    devserver::Server server;
    Talker speaker(server, "veteran", "here"), neighbour(server, "veteran-2", "here"),
        far(server, "veteran-3", "there");
    EXPECT_TRUE(speaker.say(1, "near"));
    EXPECT_TRUE(neighbour.say(0, "all"));
    EXPECT_THAT(speaker.heard(), ElementsAre("near", "all"));
    EXPECT_THAT(neighbour.heard(), ElementsAre("near", "all"));
    EXPECT_THAT(far.heard(), ElementsAre("all"));
}

TEST(Chat, TheServerKeepsTheClientsRules)
{
    devserver::Server server;
    Talker veteran(server, "veteran", "here"), rookie(server, "rookie", "here");
    EXPECT_FALSE(rookie.say(0, "too young"));
    EXPECT_FALSE(veteran.say(2, "a forged announcement"));
    // One character over the limit of 80.
    EXPECT_FALSE(veteran.say(0, std::string(81, 'x')));
    EXPECT_THAT(rookie.heard(), IsEmpty());

    // Accepted straight after two refusals, so a refused line does not start the wait between
    // lines.
    EXPECT_TRUE(veteran.say(0, "one"));
    EXPECT_FALSE(veteran.say(0, "too soon"));
    Sandbox::current().clock().advance(10);
    EXPECT_TRUE(veteran.say(0, "two"));
}

} // namespace
