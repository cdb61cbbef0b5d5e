/*
 * The constructor passes itself to one add function for each entry of All.inc, which can then
 * register through `on` and `when`. Afterwards `routeOf` finds the route for a request type, or
 * null. The functions run in the constructor's body, so world_ and gamePort_ are already set by
 * then.
 */
#include "devserver/Features.h"

#include <fmt/core.h>

#include <stdexcept>

namespace devserver {

Features::Features(World& world, int gamePort) : world_(world), gamePort_(gamePort)
{
// Declaring each function right where it is called spares the features a header.
#define FEATURE(name)                                                                                                  \
    void add##name(Features&);                                                                                         \
    add##name(*this);
#include "devserver/features/All.inc"
#undef FEATURE
}

void Features::on(int requestType, Handler handler, Stage from, Stage until)
{
    if (!routes_.emplace(requestType, Route{std::move(handler), from, until}).second)
        throw std::logic_error(fmt::format("request type {} has two handlers", requestType));
}

void Features::when(GameEvent::Kind kind, World::Listener listener)
{
    world_.listen([kind, listener = std::move(listener)](Player player, const GameEvent& event) {
        if (event.kind == kind)
            listener(player, event);
    });
}

const Features::Route* Features::routeOf(int requestType) const
{
    const auto found = routes_.find(requestType);
    return found == routes_.end() ? nullptr : &found->second;
}

} // namespace devserver
