#pragma once

#include "devserver/Connection.h"
#include "devserver/tiles/TileService.h"
#include "devserver/world/SaveFile.h"

#include <list>

namespace devserver {

struct ServerOptions {
    /// 0 takes any free port.
    int listPort = 0;
    int gamePort = 0;
    int tilePort = 0;
    /// Where the accounts are kept; empty keeps them in memory only.
    std::string folder;
    /// Must outlive the server.
    const engine::Clock* clock = &engine::wallClock();
};

/// The local server: the server list, the game server and the map tiles, on loopback. It has no thread and works only
/// inside `poll`, so a test can step it between the game's frames.
class Server {
public:
    /// Throws std::runtime_error when a port cannot be had or the saved accounts cannot be read.
    explicit Server(const ServerOptions& options = {});

    int listPort() const { return listListener_.port(); }
    int gamePort() const { return gameListener_.port(); }

    /// Waits at most that long for something to do, and does it. Changes are saved before their replies leave.
    void poll(int waitMilliseconds = 0);

    World& world() { return world_; }
    Features& features() { return features_; }
    Faults& faults() { return faults_; }
    TileService& tiles() { return tiles_; }

    /// Nothing while the client on that port has no connection here.
    std::optional<Traffic> trafficWith(int clientPort);

    /// Closes every connection.
    void drop();

    /// Pushes an envelope in protobuf's text format to everyone in the game; false when it does not parse. Required
    /// fields may be left out.
    bool pushText(const std::string& envelope);

private:
    void waitForWork(int milliseconds);
    void accept(Listener& listener, Stage stage);

    Listener listListener_;
    Listener gameListener_;
    TileService tiles_;
    SaveFile file_;
    World world_;
    Features features_;
    Faults faults_;
    std::list<Connection> connections_;
};

} // namespace devserver
