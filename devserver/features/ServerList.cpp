#include "devserver/features/Feature.h"

namespace devserver {
namespace {

enum ServerState { Smooth = 0, Busy = 1, InMaintenance = 2 };

struct ListedServer {
    const char* name;
    ServerState state;
};

// Three doors to one world. The client preselects the last, and itself keeps players out of the first.
constexpr ListedServer kServers[] = {
    {"Misty Marsh", InMaintenance},
    {"Pebble Bay", Busy},
    {"Clover Meadow", Smooth},
};

void listServers(Request& request, int gamePort)
{
    for (const ListedServer& server : kServers) {
        auto& entry = *request.reply.mutable_ret_superserver_list()->add_servers();
        entry.set_ip("127.0.0.1");
        entry.set_port(gamePort);
        entry.set_name(server.name);
        entry.set_state(server.state);
    }
}

} // namespace

void addServerList(Features& features)
{
    features.on(
        clientall::MSG_REQ_SUPERSERVER_LIST,
        [port = features.gamePort()](Request& request) { listServers(request, port); }, Stage::Listing,
        Stage::Connected);
}

} // namespace devserver
