/*
 * Runs the whole local server from one call, `poll`, which steps through accepting, due world
 * actions, serving, saving, flushing and map tiles in that order. Connections share one world, one
 * feature table and one set of faults. `drop` only closes connections; the next `poll` takes them
 * out of the list.
 */
#include "devserver/Server.h"

#include "pb/client.pb.h"

#include <google/protobuf/text_format.h>

#include <poll.h>

namespace devserver {
namespace {

/// Well under the usual limit of open files.
constexpr std::size_t kMostConnections = 256;

} // namespace

// Members initialise in declaration order, which this relies on: the game listener must exist
// before gamePort() is asked, the file before the world loads from it, and the world before the
// features.
Server::Server(const ServerOptions& options)
    : listListener_(options.listPort), gameListener_(options.gamePort), tiles_(options.tilePort), file_(options.folder),
      world_(*options.clock, file_.load()), features_(world_, gamePort())
{
}

void Server::poll(int waitMilliseconds)
{
    if (waitMilliseconds > 0)
        waitForWork(waitMilliseconds);
    accept(listListener_, Stage::Listing);
    accept(gameListener_, Stage::Connected);

    // The `|=` below calls serve() on every connection; a short-circuiting `||` would skip the
    // rest after the first change.
    bool changed = world_.runDueActions();
    for (Connection& connection : connections_)
        changed |= connection.serve();
    if (changed)
        file_.save(world_.state());

    for (Connection& connection : connections_)
        connection.stream().flush();
    connections_.remove_if([](Connection& connection) { return !connection.stream().isOpen(); });
    tiles_.poll();
}

void Server::waitForWork(int milliseconds)
{
    std::vector<pollfd> watched{{listListener_.descriptor(), POLLIN}, {gameListener_.descriptor(), POLLIN}};
    for (Connection& connection : connections_) {
        const FrameStream& stream = connection.stream();
        // Writability is watched only while output waits. An idle socket is nearly always
        // writable, so asking for it each time would end the wait at once.
        watched.push_back({stream.descriptor(), static_cast<short>(stream.hasOutput() ? POLLIN | POLLOUT : POLLIN)});
    }
    tiles_.watch(watched);
    ::poll(watched.data(), watched.size(), milliseconds);
}

void Server::accept(Listener& listener, Stage stage)
{
    for (;;) {
        Socket socket = listener.accept();
        if (!socket.isOpen())
            return;
        // Above the limit a socket is still accepted, then dropped, so that it does not stay in
        // the queue and wake every wait.
        if (connections_.size() < kMostConnections)
            connections_.emplace_back(std::move(socket), stage, world_, features_, faults_);
    }
}

std::optional<Traffic> Server::trafficWith(int clientPort)
{
    for (Connection& connection : connections_)
        if (connection.stream().peerPort() == clientPort)
            return connection.stream().traffic();
    return std::nullopt;
}

void Server::drop()
{
    for (Connection& connection : connections_)
        connection.close();
}

bool Server::pushText(const std::string& envelope)
{
    google::protobuf::TextFormat::Parser parser;
    parser.AllowPartialMessage(true);
    clientpackage::clientall parsed;
    if (!parser.ParseFromString(envelope, &parsed))
        return false;
    world_.pushToAll(parsed);
    return true;
}

} // namespace devserver
