#pragma once

#include "devserver/world/World.h"
#include "pb/Forward.h"

#include <optional>
#include <stdexcept>

namespace devserver {

/// How far a connection has come.
enum class Stage {
    /// On the server list's port, where it stays.
    Listing,
    Connected,
    /// Its sid has given a nickname.
    Identified,
    LoggedIn,
    Playing,
};

/// What the server knows about one connection.
struct Login {
    Stage stage = Stage::Connected;
    std::string nickname;
    /// 0 until the game is entered.
    int playerId = 0;
};

/// The result code of a request that the client should never have sent.
constexpr int kInvalid = -1;

/// One request and its reply. When the handler returns, the reply goes out behind everything that was pushed
/// meanwhile. It always holds its own field, the result code is 0 unless the handler refused, and a refusal gets the
/// required fields that it lacks.
class Request {
public:
    Request(World& sharedWorld, Login& sender, const clientpackage::clientall& request,
            clientpackage::clientall& answer)
        : world(sharedWorld), login(sender), message(request), reply(answer)
    {
    }

    /// The sender, for handlers that run in the game, which only a login that has entered it reaches.
    Player player() const
    {
        const std::optional<Player> sender = world.player(login.playerId);
        if (!sender)
            throw std::logic_error("a request of the game from a login that has not entered it");
        return *sender;
    }

    /// Meant for `return request.refuse(kTooLittleGold);`, before anything has been changed.
    void refuse(int code) { result_ = code; }
    int result() const { return result_; }

    World& world;
    Login& login;
    /// Holds the field of the request's type, with every required field set.
    const clientpackage::clientall& message;
    clientpackage::clientall& reply;

private:
    int result_ = 0;
};

} // namespace devserver
