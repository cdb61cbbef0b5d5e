/*
 * Runs the real message layer against a peer on the loopback interface and pins down its frames,
 * its matching of replies, the overlay count, time-outs and reconnection. Hooks stand in for the
 * screens: they append to a log, flip a flag or store a tip's callback, so a test can check the
 * order of events and decide when a tip goes away. Sequence numbers in the tests rely on each
 * connection setup leaving the first number, 1, for the first tracked request. The last three
 * tests need no connection and check the envelope helpers and the schema itself.
 */
#include "net/GameMsg.h"
#include "net/Send.h"
#include "net/TCPSocketManager.h"
#include "pb/Envelope.h"
#include "pb/client.pb.h"
#include "tests/net/LoopbackPeer.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>

using clientpackage::clientall;
using testing::ElementsAre;
using namespace std::string_literals;

namespace {

struct Messages : testing::Test {
    void SetUp() override
    {
        GameMsg::serverPort = peer.port();
        msg.hooks = {
            .applyPayload =
                [this](const std::string& payload, clientall& envelope) {
                    envelope.ParsePartialFromString(payload);
                    // The log entry is made for each payload applied, before the request's own
                    // callback adds its name.
                    seen.push_back("applied");
                },
            .raiseOverlay = [this](const std::string& animation) { return overlay = animation == "loading"; },
            .removeOverlay = [this] { overlay = false; },
            .showNetTip = [this](std::function<void()> onGone) { tips.push_back(std::move(onGone)); },
            .returnToLogin = [this] { seen.push_back("login"); },
        };
        ASSERT_TRUE(msg.connect() && peer.accept());
        // Game requests go only on a connection that has entered the game.
        ASSERT_TRUE(msg.sendMsg(clientall::MSG_REQ_ENTERGAME, {}, nullptr, SendMode::Untracked));
        ASSERT_EQ(peer.read(wire::kHeaderSize).size(), wire::kHeaderSize);
    }

    bool ask(const std::string& name, SendMode mode = SendMode::Overlay)
    {
        clientall request;
        request.mutable_req_signin();
        return send(
            clientall::MSG_REQ_SIGNIN, request, [this, name](const clientall&) { seen.push_back(name); }, mode);
    }

    // The marker and the type are nonsense on purpose.
    void answer(std::uint32_t sequence, const std::string& payload = {})
    {
        // Waits for the log to grow, so it suits frames that get applied. One that is dropped,
        // such as a body too short for a header, has to be written directly.
        const std::size_t before = seen.size();
        peer.write(framed("???" + littleEndian(sequence) + payload));
        ASSERT_TRUE(LoopbackPeer::runUntil([&] { return seen.size() > before; }));
    }

    void letPass(double seconds)
    {
        // Moving the clock does nothing by itself. The frames that follow let the layer notice the
        // time that has passed.
        Sandbox::current().clock().advance(seconds);
        LoopbackPeer::runFrames(3);
    }

    GameMsg& msg = *GameMsg::getInstance();
    LoopbackPeer peer;
    std::vector<std::string> seen;
    std::vector<std::function<void()>> tips;
    bool overlay = false;
};

TEST_F(Messages, FramesRequestsAndLetsTheHeartbeatShareTheNextNumber)
{
    ask("first");
    msg.sendHeartbeat();
    ask("second");
    // The length 10 covers 7 header bytes and 3 of payload. The s suffix is needed because a plain
    // literal would end at its first zero byte.
    EXPECT_EQ(peer.read(14), "\x0A\0\0\0\xD2\x5B\0\x01\0\0\0\xE2\x05\0"s);
    // The heartbeat carries number 2 without using it up, and the next request goes out with 2 as
    // well.
    EXPECT_EQ(peer.read(27), "\x17\0\0\0\xD2\xFF\xFF\x02\0\0\0testtesttesttest"s);
    EXPECT_EQ(peer.read(14), "\x0A\0\0\0\xD2\x5B\0\x02\0\0\0\xE2\x05\0"s);
}

TEST_F(Messages, AppliesEveryFrameAndThenMatchesItByNumberAlone)
{
    ask("first");
    ask("second");
    // Six bytes cannot hold the 7-byte header, so the frame is skipped. The frames after it must
    // still be read from the right place.
    peer.write(framed("short!"));
    answer(0);
    // The payload does not parse, yet the callback runs: matching looks at the number alone. The
    // second reply with number 2 finds nothing waiting, so a callback runs once.
    answer(2, "\xFF no envelope");
    answer(2);
    answer(1);
    EXPECT_THAT(seen, ElementsAre("applied", "applied", "second", "applied", "applied", "first"));
    EXPECT_TRUE(msg.isIdle());
}

TEST_F(Messages, CountsTheRequestsBehindTheOverlay)
{
    ask("first");
    ask("second");
    EXPECT_TRUE(overlay && msg.linkingShown);
    answer(1);
    // The first reply clears linkingShown, but the overlay stays until both requests are answered.
    EXPECT_TRUE(overlay && !msg.linkingShown);
    answer(2);
    EXPECT_FALSE(overlay);

    // This request has no callback and gets number 3, the quiet one 4 and the blocking one 5. The
    // first two do not raise the overlay.
    ASSERT_TRUE(send(clientall::MSG_REQ_SIGNIN, clientall{}));
    ask("quiet", SendMode::Quiet);
    EXPECT_FALSE(overlay);
    ask("blocking");
    answer(3);
    EXPECT_TRUE(overlay) << "a reply without a callback lowers nothing";
    answer(4);
    EXPECT_FALSE(overlay) << "a quiet request's reply lowers it too";

    ask("left behind with its scene");
    // Imitates a scene change that takes the overlay with it. overlayGone must also forget the
    // count, or the next request would take the overlay for already shown.
    overlay = false;
    msg.overlayGone();
    EXPECT_FALSE(msg.linkingShown) << "the guide would swallow every touch";
    ask("on the next scene");
    EXPECT_TRUE(overlay);
}

TEST_F(Messages, ATimeOutReturnsToLoginAndSilencesEveryOtherRequest)
{
    ask("old");
    // A wait of exactly 60 seconds is still allowed. One second more makes the old request late,
    // while the young one has waited just 1.
    letPass(60);
    ask("young");
    EXPECT_EQ(tips.size(), 0U);
    letPass(1);
    ASSERT_EQ(tips.size(), 1U);
    EXPECT_TRUE(overlay);

    // Closing the tip leads to the login. The reply to the young request is still applied, but its
    // callback stays silent, and 100 more seconds bring no second tip.
    tips[0]();
    answer(2);
    letPass(100);
    EXPECT_THAT(seen, ElementsAre("login", "applied"));
    EXPECT_EQ(tips.size(), 1U);
}

TEST_F(Messages, ALostConnectionShowsOneTipAndTheNextSendReopensIt)
{
    ask("lost");
    peer.hangUp();
    ASSERT_TRUE(LoopbackPeer::runUntil([&] { return !tips.empty(); }));
    EXPECT_FALSE(overlay);
    // After a loss reconnect refuses, while sending a login opens a new connection by itself.
    EXPECT_FALSE(msg.reconnect());

    // A game request from before the loss would reach a connection that has not entered the game: it stays here.
    EXPECT_FALSE(ask("from before the loss"));
    EXPECT_EQ(TCPSocketManager::getInstance()->GetSocket(GameMsg::kSocketId), nullptr);
    clientall login;
    login.mutable_req_login();
    ASSERT_TRUE(send(clientall::MSG_REQ_LOGIN, login, [this](const clientall&) { seen.push_back("again"); }) &&
                peer.accept());
    // Number 1 belonged to the lost request, whose callback is gone. The refused ask took no
    // number, so the login is 2.
    answer(1);
    answer(2);
    EXPECT_THAT(seen, ElementsAre("applied", "applied", "again"));
    EXPECT_EQ(tips.size(), 1U);
}

TEST_F(Messages, GameRequestsWaitUntilTheirConnectionEntersTheGame)
{
    peer.hangUp();
    ASSERT_TRUE(LoopbackPeer::runUntil([&] { return !tips.empty(); }));
    // The heartbeat still opens a line when there is none, and the login goes on it.
    ASSERT_TRUE(msg.sendHeartbeat() && peer.accept());
    EXPECT_FALSE(ask("on the new line"));
    clientall login;
    login.mutable_req_login();
    ASSERT_TRUE(send(clientall::MSG_REQ_LOGIN, login));
    EXPECT_FALSE(msg.hasEnteredGame());
    EXPECT_FALSE(ask("before entering"));

    clientall enter;
    enter.mutable_req_entergame();
    ASSERT_TRUE(send(clientall::MSG_REQ_ENTERGAME, enter, [this](const clientall&) { seen.push_back("refused"); }));
    // Sending the enter-game request is enough to let others follow, without waiting for its
    // reply. A refusal takes that permission back.
    EXPECT_TRUE(ask("behind the enter-game request")) << "the server takes a connection's requests in order";
    clientall refusal;
    refusal.mutable_ret_entergame()->set_isok(2);
    // Refused asks take no number: the login was 1 and enter-game is 2.
    answer(2, refusal.SerializePartialAsString());
    EXPECT_FALSE(msg.hasEnteredGame());
    EXPECT_FALSE(ask("after a refusal"));
}

TEST_F(Messages, AReplyMayMoveTheConnectionWithoutATip)
{
    LoopbackPeer gameServer;
    // The callback replaces the connection while a reply from the old one is still being handled,
    // so that handling must survive the change.
    send(clientall::MSG_REQ_SUPERSERVER_LIST, clientall{}, [&](const clientall&) {
        GameMsg::serverPort = gameServer.port();
        EXPECT_TRUE(msg.reconnect());
        msg.sendHeartbeat();
    });
    ask("dropped");
    answer(1);
    ASSERT_TRUE(gameServer.accept());
    EXPECT_THAT(gameServer.read(27), testing::EndsWith("testtesttesttest"));
    // The request left on the old connection was forgotten with it. If it were still tracked, 100
    // seconds would bring up the time-out tip.
    letPass(100);
    EXPECT_TRUE(tips.empty());
}

TEST_F(Messages, AnIncompleteRequestIsNotSent)
{
    clientall request;
    // Other required fields are left unset. The request is refused before it is tracked or raises
    // the overlay, which would otherwise wait for a reply that cannot come.
    request.mutable_req_feed_pet()->set_feed_innerid(1);
    EXPECT_FALSE(send(clientall::MSG_REQ_FEED_PET, request, [](const clientall&) {}));
    EXPECT_TRUE(msg.isIdle() && !overlay);
}

TEST(Envelope, PairsEveryTypeWithItsFieldAndEveryRequestWithItsReply)
{
    int replies = 0;
    for (int type = 0; type <= clientall::CLIENTTYPE_MAX; ++type) {
        // Types and field numbers are mapped both ways, so a type without a field, or one that
        // does not map back, ends or fails the loop.
        const auto* field = clientall::descriptor()->FindFieldByNumber(wire::fieldOfType(type));
        ASSERT_TRUE(field) << type;
        EXPECT_EQ(wire::typeOfField(field->number()), type);
        if (wire::replyTypeOf(type)) {
            EXPECT_THAT(field->message_type()->name(), testing::StartsWith("_req_"));
            ++replies;
        }
    }
    // The total catches a request that loses its reply, which the loop would pass over in silence.
    EXPECT_EQ(replies, 99);
}

TEST(Envelope, AReplyWithoutItsFieldOrItsCodeIsNoSuccess)
{
    clientall reply;
    EXPECT_FALSE(wire::succeeded(reply, clientall::MSG_REQ_ACTIVE_FIGHT));
    reply.mutable_ret_active_fight();
    // An unset code reads as 0 in protobuf, the same as success, so its presence has to be checked
    // too.
    EXPECT_FALSE(wire::succeeded(reply, clientall::MSG_REQ_ACTIVE_FIGHT));
    reply.mutable_ret_active_fight()->set_isok(0);
    reply.mutable_ret_buy_event_ticket()->set_isok(3);
    reply.mutable_ret_superserver_list();
    EXPECT_TRUE(wire::succeeded(reply, clientall::MSG_REQ_ACTIVE_FIGHT));
    EXPECT_EQ(wire::resultOf(reply, clientall::MSG_REQ_BUY_EVENT_TICKET), 3);
    // This reply succeeds by being there, with no code set.
    EXPECT_TRUE(wire::succeeded(reply, clientall::MSG_REQ_SUPERSERVER_LIST));
}

// Deployed servers speak this schema; an edit that changes it by accident would part the client from them.
TEST(Envelope, TheSchemaKeepsItsMessagesFieldsAndLabels)
{
    using google::protobuf::Descriptor;
    using google::protobuf::FieldDescriptor;
    std::map<std::string, int> census;
    // A std::function, because the lambda calls itself for nested messages.
    const std::function<void(const Descriptor&)> count = [&](const Descriptor& message) {
        ++census["messages"];
        census["enums"] += message.enum_type_count();
        for (int index = 0; index < message.field_count(); ++index) {
            const FieldDescriptor& field = *message.field(index);
            ++census[field.is_required() ? "required" : field.is_repeated() ? "repeated" : "optional"];
            ++census[field.type_name()];
            // Adding 0 still creates the key, so the expected map must list defaults with 0.
            census["defaults"] += field.has_default_value();
        }
        for (int index = 0; index < message.nested_type_count(); ++index)
            count(*message.nested_type(index));
    };
    const google::protobuf::FileDescriptor& file = *clientall::descriptor()->file();
    for (int index = 0; index < file.message_type_count(); ++index)
        count(*file.message_type(index));

    EXPECT_EQ(file.name(), "client.proto");
    EXPECT_EQ(file.message_type_count(), 315);
    EXPECT_EQ(file.enum_type_count() + file.service_count() + file.extension_count() + file.dependency_count(), 0);
    // The labels and the types each count every field once, so both groups add up to the same
    // total: 522 + 528 + 94 = 1144. Of the 359 messages 315 are at the top level and 44 are
    // nested.
    EXPECT_EQ(census, (std::map<std::string, int>{{"messages", 359},
                                                  {"enums", 5},
                                                  {"required", 522},
                                                  {"optional", 528},
                                                  {"repeated", 94},
                                                  {"int32", 553},
                                                  {"string", 74},
                                                  {"message", 513},
                                                  {"double", 2},
                                                  {"float", 1},
                                                  {"bool", 1},
                                                  {"defaults", 0}}));

    const Descriptor& envelope = *clientall::descriptor();
    EXPECT_EQ(envelope.field_count(), 224);
    // Number 205 is a gap: 1 to 225 without it makes the 224 fields, one for each type.
    EXPECT_EQ(envelope.FindFieldByNumber(205), nullptr);
    EXPECT_EQ(envelope.FindFieldByNumber(225)->message_type()->name(), "_ret_buy_event_ticket");
    EXPECT_EQ(clientall::CLIENTTYPE_descriptor()->value_count(), 224);
}

} // namespace
