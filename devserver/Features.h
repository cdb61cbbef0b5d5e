#pragma once

#include "devserver/Request.h"

namespace devserver {

/// The table from request type to handler, which each feature adds its rows to.
class Features {
public:
    using Handler = std::function<void(Request& request)>;

    struct Route {
        Handler handler;
        Stage from;
        Stage until;
    };

    /// Asks every feature for its handlers.
    Features(World& world, int gamePort);

    /// A request from a connection outside the two stages closes it. Throws when the type has a handler already.
    void on(int requestType, Handler handler, Stage from = Stage::Playing, Stage until = Stage::Playing);

    /// Hears the events of one kind, or all of them.
    void when(GameEvent::Kind kind, World::Listener listener);
    void whenAnythingHappens(World::Listener listener) { world_.listen(std::move(listener)); }

    const Route* routeOf(int requestType) const;
    int gamePort() const { return gamePort_; }

private:
    World& world_;
    int gamePort_;
    std::map<int, Route> routes_;
};

} // namespace devserver
