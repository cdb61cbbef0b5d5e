#pragma once

#include "devserver/Server.h"
#include "pb/client.pb.h"

/// A bare client for testing the local server's handlers: real frames over real TCP, without the game. It steps the
/// server while it waits, and fails the test on a message that lacks a required field.
class ServerClient {
public:
    using Envelope = clientpackage::clientall;

    /// Connects to the game's port unless another is given.
    explicit ServerClient(devserver::Server& server, int port = 0);

    /// Identifies and logs in; answers the login reply.
    Envelope logIn(const std::string& nickname);

    /// Logs in to an existing or prepared account and enters the game; answers the snapshot.
    clientpackage::self_info enter(const std::string& nickname);

    /// Sends the one request that the envelope holds and answers its reply: an empty envelope when none came.
    Envelope ask(const Envelope& request);
    /// The same from protobuf's text format: "req_signin {}".
    Envelope ask(const std::string& request);

    void sendBytes(std::string_view bytes);

    /// The pushes that came since the last call, in order.
    std::vector<Envelope> takePushes();

    bool isOpen();

    /// The server's side of the account that `enter` entered.
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a missing player fails the test by its exception
    devserver::Player player() const { return server_.world().player(playerId_).value(); }

private:
    /// Steps the server and reads until a reply comes, the connection closes or the steps are used up.
    void exchange(int steps);

    devserver::Server& server_;
    devserver::FrameStream stream_;
    std::uint32_t sequence_ = 0;
    std::optional<Envelope> reply_;
    std::vector<Envelope> pushes_;
    int playerId_ = 0;
};
