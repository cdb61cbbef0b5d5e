#include "net/GameMsg.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "net/TCPSocketManager.h"
#include "pb/Envelope.h"
#include "pb/client.pb.h"

#include <algorithm>

namespace {

constexpr int kConnectTimeout = 10;
constexpr std::time_t kReplyTimeout = 60;
constexpr const char* kScheduleName = "GameMsg";

using clientpackage::clientall;

/// What a connection may carry before it has entered the game: the server list, the logins, the role and the
/// tutorial fight that comes before it, and the heartbeat.
bool goesBeforeTheGame(int type)
{
    constexpr int kTypes[] = {clientall::MSG_REQ_SUPERSERVER_LIST,
                              clientall::MSG_REQ_PLATFORM_ACCINFO,
                              clientall::MSG_REQ_LOGIN,
                              clientall::MSG_REQ_CREATEROLE,
                              clientall::MSG_REQ_ENTERGAME,
                              clientall::MSG_REQ_GUIDE_FIGHT,
                              wire::kHeartbeatType};
    return std::ranges::find(kTypes, type) != std::end(kTypes);
}

/// The type that a frame built by sendMsg carries.
int typeOf(const WorldPacket& frame)
{
    const std::string_view bytes = frame.contents();
    constexpr std::size_t kTypeAt = wire::kLengthSize + 1;
    return bytes.size() < kTypeAt + 2
               ? -1
               : static_cast<unsigned char>(bytes[kTypeAt]) | static_cast<unsigned char>(bytes[kTypeAt + 1]) << 8;
}

} // namespace

std::string GameMsg::serverIP = "127.0.0.1";
int GameMsg::serverPort = wire::kServerListPort;

GameMsg* GameMsg::getInstance()
{
    static GameMsg* const instance = new GameMsg;
    return instance;
}

bool GameMsg::connect()
{
    TCPSocketManager* transport = TCPSocketManager::getInstance();
    if (transport->GetSocket(kSocketId))
        return true;
    if (!transport->createSocket(serverIP.c_str(), serverPort, kSocketId, kConnectTimeout, true))
        return false;
    enteredGame_ = false;

    transport->mOnDisconnected = [this](int id) { disconnect(id); };
    transport->register_process(kSocketId, [this](int id, WorldPacket& frame) { onFrame(id, frame); });
    engine::scheduler().everyFrame(this, kScheduleName, [this](float dt) { running(dt); });
    return true;
}

bool GameMsg::reconnect()
{
    TCPSocketManager* transport = TCPSocketManager::getInstance();
    if (!transport->GetSocket(kSocketId))
        return false;

    tipOnDisconnect = false;
    transport->disconnect(kSocketId);
    transport->removeSocket(kSocketId);
    const bool connected = connect();
    tipOnDisconnect = true;
    return connected;
}

bool GameMsg::sendMsg(int type, const std::string& payload, Callback callback, SendMode mode)
{
    // Such a request comes from a screen of a login that has ended, or that has not begun: the connection has been
    // lost, or the player is still logging in.
    const bool lineIsOpen = TCPSocketManager::getInstance()->GetSocket(kSocketId) != nullptr;
    if (!(lineIsOpen && enteredGame_) && !goesBeforeTheGame(type & 0xFFFF)) {
        engine::log("not sending request {}: the connection has not entered the game", type);
        return false;
    }
    if (!connect())
        return false;

    auto packet = std::make_unique<WorldPacket>();
    *packet << static_cast<std::uint32_t>(wire::kHeaderSize - wire::kLengthSize + payload.size()) << wire::kMarker
            << static_cast<std::uint16_t>(type) << static_cast<std::uint32_t>(nextSeq);
    packet->append(payload);
    if (!TCPSocketManager::getInstance()->SendPacket(kSocketId, packet.get()))
        return false;
    // The server takes the requests of a connection in order, so those that follow this one are in the game unless
    // its reply refuses it.
    if (type == clientall::MSG_REQ_ENTERGAME)
        enteredGame_ = true;
    if (mode == SendMode::Untracked)
        return true;

    const bool blocksPlayer = callback && mode == SendMode::Overlay;
    pendingMsgs[nextSeq++] = {std::move(packet), std::move(callback), engine::wallClock().now()};
    if (blocksPlayer)
        showNetLinking();
    return true;
}

bool GameMsg::sendHeartbeat()
{
    return sendMsg(wire::kHeartbeatType, "testtesttesttest", nullptr, SendMode::Untracked);
}

// A reply is known by its sequence number alone; the marker and the type stay unread.
void GameMsg::onFrame(int socketId, WorldPacket& frame)
{
    if (socketId != kSocketId || frame.contents().size() < wire::kHeaderSize)
        return;
    frame.skip(wire::kHeaderSize - sizeof(std::uint32_t));
    const auto sequence = static_cast<int>(frame.read<std::uint32_t>());
    const std::string payload(frame.unread());

    clientpackage::clientall envelope;
    if (hooks.applyPayload)
        hooks.applyPayload(payload, envelope);
    else
        envelope.ParsePartialFromString(payload);

    auto answered = pendingMsgs.extract(sequence);
    if (!answered)
        return;
    if (answered.mapped().packet && typeOf(*answered.mapped().packet) == clientall::MSG_REQ_ENTERGAME &&
        !wire::succeeded(envelope, clientall::MSG_REQ_ENTERGAME))
        enteredGame_ = false;
    if (const Callback& callback = answered.mapped().callback) {
        callback(0, &envelope);
        hideNetLinking();
    }
    releaseTarget(answered.mapped());
}

void GameMsg::releaseTarget(S_MSG_TARGET& target)
{
    target.callback = nullptr;
    target.packet.reset();
}

void GameMsg::running(float)
{
    const std::time_t now = engine::wallClock().now();
    const auto expired = std::ranges::find_if(
        pendingMsgs, [now](const auto& pending) { return now - pending.second.sendTime > kReplyTimeout; });
    if (expired == pendingMsgs.end())
        return;
    pendingMsgs.erase(expired);
    showConnectionLost();
}

void GameMsg::disconnect(int socketId)
{
    if (socketId != kSocketId)
        return;
    engine::scheduler().cancel(this, kScheduleName);
    pendingMsgs.clear();
    enteredGame_ = false;
    if (tipOnDisconnect) {
        hideNetLinking();
        showConnectionLost();
    }
}

void GameMsg::showConnectionLost()
{
    showNetTip([this] {
        // Their callbacks belong to the screens and the model that are about to go.
        pendingMsgs.clear();
        if (hooks.returnToLogin)
            hooks.returnToLogin();
    });
}

void GameMsg::showNetTip(std::function<void()> onGone)
{
    if (hooks.showNetTip)
        hooks.showNetTip(std::move(onGone));
}

void GameMsg::showNetLinking(const std::string& animation)
{
    if (overlayCount_ > 0) {
        ++overlayCount_;
    } else if (hooks.raiseOverlay && hooks.raiseOverlay(animation.empty() ? "loading" : animation)) {
        overlayCount_ = 1;
        linkingShown = true;
    }
}

void GameMsg::hideNetLinking()
{
    if (overlayCount_ == 0)
        return;
    if (--overlayCount_ == 0 && hooks.removeOverlay)
        hooks.removeOverlay();
    linkingShown = false;
}

void GameMsg::overlayGone()
{
    overlayCount_ = 0;
    linkingShown = false;
}
