#pragma once

#include "devserver/Server.h"
#include "tests/drive/Driver.h"

namespace drive {

/// The server that a script plays against: the local one, kept in step with the game's frames, or another.
class GameServer {
public:
    /// Points the settings at the server.
    explicit GameServer(Driver& driver);

    /// Fails the script when it plays against another server.
    devserver::Server& local();

    /// The account of the last login; fails the script while it has no role.
    devserver::Player player();

    /// Whether the local server has cut the line as the options asked.
    bool isCut();

    /// What must follow a cut line: the network tip, the login scene, and a second login to the same account whose
    /// model matches the server's.
    void recoverFromCut(Driver& driver);

    /// The name that the last login used.
    std::string nickname;

private:
    void keepInStep();
    void deliverTiles();

    std::optional<devserver::Server> local_;
    /// The network tip lives only a moment, so each frame after the cut looks for it.
    bool tipAfterCut_ = false;
};

} // namespace drive
