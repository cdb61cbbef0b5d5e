/*
 * Plays the client's end of the connection on the same thread as the server. `ask` numbers and
 * queues a request, then `exchange` alternates between both ends and sorts what arrives into
 * `reply_` and `pushes_`. Nothing moves between calls, so even `isOpen` and `takePushes` must run
 * a few steps first.
 */
#include "tests/support/ServerClient.h"

#include "core/ClientVersion.h"
#include "pb/DesktopSid.h"
#include "pb/Envelope.h"

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/socket.h>

namespace {

// In steps of the server, each of which waits a millisecond at most.
constexpr int kStepsForAReply = 2000;
// Used where no reply is awaited, so these steps are normally all spent.
constexpr int kStepsForStragglers = 5;

devserver::Socket connectTo(int port)
{
    devserver::Socket client(socket(AF_INET, SOCK_STREAM, 0));
    if (client.descriptor() < 0) {
        ADD_FAILURE() << "cannot open a socket";
        return client;
    }
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(client.descriptor(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Only after connecting, which may block because the listening socket's backlog completes it
    // without a server step. Reads must not block, or the server would never get its turn.
    fcntl(client.descriptor(), F_SETFL, O_NONBLOCK);
    return client;
}

} // namespace

ServerClient::ServerClient(devserver::Server& server, int port)
    : server_(server), stream_(connectTo(port != 0 ? port : server.gamePort()))
{
}

ServerClient::Envelope ServerClient::logIn(const std::string& nickname)
{
    Envelope identify;
    identify.mutable_req_platform_accinfo()->mutable_quvo_acc()->set_sid(desktopSid(nickname));
    Envelope login;
    // The login names the account by the nickname in the identify reply, not by the one passed in.
    login.mutable_req_login()->set_plat_user(ask(identify).ret_platform_accinfo().quvo_accinfo().nickname());
    return ask(login);
}

clientpackage::self_info ServerClient::enter(const std::string& nickname)
{
    playerId_ = logIn(nickname).ret_login().playerid();
    Envelope request;
    request.mutable_req_entergame()->set_version(getVersionNumber());
    const Envelope reply = ask(request);
    EXPECT_TRUE(wire::succeeded(reply, Envelope::MSG_REQ_ENTERGAME)) << nickname;
    return reply.ret_entergame().info();
}

ServerClient::Envelope ServerClient::ask(const std::string& request)
{
    Envelope parsed;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(request, &parsed)) << request;
    return ask(parsed);
}

ServerClient::Envelope ServerClient::ask(const Envelope& request)
{
    // A reply left from the last call would end `exchange` before its first step.
    reply_.reset();
    // The number rises before use, so the first request carries 1 and 0 stays free for pushes.
    // Partial serialising lets a test send a request that lacks required fields.
    stream_.send({wire::firstTypeIn(request), ++sequence_, request.SerializePartialAsString()});
    exchange(server_.faults().muted ? kStepsForStragglers : kStepsForAReply);
    return reply_.value_or(Envelope{});
}

void ServerClient::sendBytes(std::string_view bytes)
{
    EXPECT_EQ(send(stream_.descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

std::vector<ServerClient::Envelope> ServerClient::takePushes()
{
    // Called for its steps, which collect pushes still on their way; the answer is not needed.
    isOpen();
    return std::exchange(pushes_, {});
}

bool ServerClient::isOpen()
{
    reply_.reset();
    exchange(kStepsForStragglers);
    return stream_.isOpen();
}

void ServerClient::exchange(int steps)
{
    // With `ask`, the loop ends at the reply, so pushes sent after it may wait for the next call.
    while (steps-- > 0 && stream_.isOpen() && !reply_) {
        stream_.flush();
        server_.poll(1);
        stream_.receive();
        while (const auto frame = stream_.next()) {
            Envelope envelope;
            // Parsing partially first lets the next check name the missing fields in its failure.
            EXPECT_TRUE(envelope.ParsePartialFromString(frame->payload));
            EXPECT_EQ(envelope.InitializationErrorString(), "");
            // After the third request, a frame numbered 0 is a push, 3 is the reply, and 2 fails
            // the test as a late or repeated answer.
            if (frame->sequence == 0)
                pushes_.push_back(envelope);
            else if (frame->sequence == sequence_)
                reply_ = envelope;
            else
                ADD_FAILURE() << "a reply with the number " << frame->sequence;
        }
    }
}
