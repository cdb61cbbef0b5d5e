#include "tests/drive/GameServer.h"

#include "engine/http/HttpClient.h"
#include "model/GameUser.h"
#include "model/records/UserPlayer.h"
#include "net/GameMsg.h"
#include "net/TCPSocket.h"
#include "net/TCPSocketManager.h"
#include "platform/Settings.h"
#include "tests/drive/Screen.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>

#include <fmt/ranges.h>

#include <chrono>
#include <set>

namespace drive {
namespace {

constexpr auto kLongestDelivery = std::chrono::seconds(60);
/// With this much unread, the system may hold the rest back until the game has read some.
constexpr int kFullWindow = 60'000;
/// What a frame lasts while another server owes a reply.
constexpr int kFrameMilliseconds = 16;

TCPSocket* gameSocket()
{
    TCPSocket* socket = TCPSocketManager::getInstance()->GetSocket(GameMsg::kSocketId);
    return socket && socket->descriptor() >= 0 ? socket : nullptr;
}

bool isReady(const TCPSocket& socket, short events, int milliseconds = 0)
{
    pollfd watch{socket.descriptor(), events, 0};
    return poll(&watch, 1, milliseconds) > 0;
}

int portOf(const TCPSocket& socket)
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket.descriptor(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

bool isAllDelivered(const TCPSocket& socket, const devserver::Traffic& traffic)
{
    int unread = 0;
    ioctl(socket.descriptor(), FIONREAD, &unread);
    return traffic.received == socket.bytesSent() &&
           (traffic.sent == socket.bytesReceived() + unread || unread >= kFullWindow);
}

void waitForOtherServer()
{
    if (const TCPSocket* socket = gameSocket(); socket && !GameMsg::getInstance()->isIdle())
        isReady(*socket, POLLIN, kFrameMilliseconds);
}

} // namespace

GameServer::GameServer(Driver& driver)
{
    const std::string& other = driver.options().serverList;
    if (other.empty()) {
        local_.emplace(devserver::ServerOptions{.clock = &driver.sandbox().clock()});
        local_->faults().cutAtRequest = driver.options().cutAtRequest;
        if (driver.options().cutAtRequest > 0)
            driver.beforeEachFrame([this] { tipAfterCut_ = tipAfterCut_ || (isCut() && screen::front("<TipDlg>")); });
        settings().serverListPort = local_->listPort();
        settings().mapService = fmt::format("http://127.0.0.1:{}", local_->tiles().port());
        driver.beforeEachFrame([this] { keepInStep(); });
        driver.beforeEachFrame([this] { deliverTiles(); });
    } else if (settings().setServerList(other)) {
        driver.beforeEachFrame(waitForOtherServer);
    } else {
        throw Failure("{} is no server's address", other);
    }
}

devserver::Server& GameServer::local()
{
    if (!local_)
        throw Failure("this needs the local server");
    return *local_;
}

devserver::Player GameServer::player()
{
    const auto found = nickname.empty() ? std::nullopt : local().world().playerOf(nickname);
    if (!found)
        throw Failure("the account '{}' has no role", nickname);
    return *found;
}

bool GameServer::isCut()
{
    return local_ && local_->faults().cutAtRequest > 0 && local_->faults().requests >= local_->faults().cutAtRequest;
}

namespace {

std::set<int> innerIdsOf(const devserver::Account& account)
{
    std::set<int> ids;
    for (const auto& [id, pet] : account.pets)
        ids.insert(id);
    return ids;
}

std::set<int> innerIdsOf(const GameUser& user)
{
    std::set<int> ids;
    for (const auto& [id, pet] : user.pets)
        ids.insert(id);
    return ids;
}

} // namespace

void GameServer::recoverFromCut(Driver& driver)
{
    driver.waitFor([this] { return tipAfterCut_ ? "" : "the network tip has not been shown"; });
    driver.waitForNode("<LoginScene>");
    if (nickname.empty() || !local().world().playerOf(nickname))
        return;
    // What the script had in store for its own requests is not for the second login.
    devserver::Faults& faults = local().faults();
    faults.refusals.clear();
    faults.muted = false;
    faults.hollowReplies = 0;
    faults.omissions.clear();
    driver.run("account " + nickname);
    const devserver::Account& account = player().account();
    const GameUser& user = *GameUser::getInstance();
    const int level = user.self_player ? user.self_player->level : 0;
    const std::string model = fmt::format("level {} exp {} gold {} diamonds {} pets {}", level, user.player_exp,
                                          user.money, user.diamond, fmt::join(innerIdsOf(user), ","));
    const std::string server = fmt::format("level {} exp {} gold {} diamonds {} pets {}", account.level, account.exp,
                                           account.gold, account.diamonds, fmt::join(innerIdsOf(account), ","));
    if (model != server)
        throw Failure("after the second login the model has {}, the server {}", model, server);
}

// The client's own time-out ends this wait at the latest.
void GameServer::deliverTiles()
{
    devserver::TileService& tiles = local().tiles();
    while (engine::http().pendingCount() > 0 && tiles.fault != devserver::TileService::Fault::Silent) {
        tiles.poll();
        engine::http().poll();
    }
}

// Game time stands still until nothing is under way in either direction, or the game can see that the line is closed.
void GameServer::keepInStep()
{
    // Other clients, such as the peers' phones, have requests of their own, which a cut line leaves alone.
    devserver::Server& server = local();
    if (const TCPSocket* socket = gameSocket())
        server.faults().cutPort = portOf(*socket);
    server.poll();
    const TCPSocket* socket = gameSocket();
    if (!socket)
        return;

    const auto deadline = std::chrono::steady_clock::now() + kLongestDelivery;
    for (;;) {
        const auto traffic = server.trafficWith(portOf(*socket));
        if (traffic ? isAllDelivered(*socket, *traffic) : isReady(*socket, POLLRDHUP))
            return;
        if (std::chrono::steady_clock::now() > deadline)
            throw Failure("the loopback connection has stalled");
        // The system would otherwise hold a small frame back until the one before it is acknowledged.
        const int on = 1;
        setsockopt(socket->descriptor(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        server.poll(1);
    }
}

} // namespace drive
