#pragma once

#include "net/SendMode.h"
#include "net/WorldPacket.h"
#include "pb/Forward.h"

#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>

/// The one place where requests leave and replies and pushes come in. It keeps one connection open on demand, matches
/// replies to requests by sequence number, counts the requests behind the loading overlay, and turns a time-out or a
/// lost connection into the network tip. Screens send through "net/Send.h".
class GameMsg {
public:
    /// The status is always 0. The envelope lives only for the call.
    using Callback = std::function<void(int status, clientpackage::clientall* reply)>;

    /// What this layer needs from the layers above it. The application installs them; any may stay empty.
    struct Hooks {
        /// Parses an incoming payload into the envelope and applies it to the player model, before any callback.
        /// Without it the payload is only parsed.
        std::function<void(const std::string& payload, clientpackage::clientall& envelope)> applyPayload;
        /// Covers the running scene with the overlay and that animation; false when it could not. The overlay calls
        /// overlayGone() when it leaves its scene.
        std::function<bool(const std::string& animation)> raiseOverlay;
        std::function<void()> removeOverlay;
        /// Shows the network tip and calls `onGone` when it goes.
        std::function<void(std::function<void()> onGone)> showNetTip;
        /// Pops to the root scene, destroys the player model and shows the login scene.
        std::function<void()> returnToLogin;
    };

    /// A request that waits for its reply.
    struct S_MSG_TARGET {
        std::unique_ptr<WorldPacket> packet;
        Callback callback;
        std::time_t sendTime = 0;
    };

    static constexpr int kSocketId = 1;

    /// Where the next connect goes: the server list at first, then the server that the player chose.
    static std::string serverIP;
    static int serverPort;

    static GameMsg* getInstance();

    /// Opens the connection unless there is one.
    bool connect();

    /// Moves an open connection to the current address, dropping its requests without a tip. False when there is none.
    bool reconnect();

    /// Whether the frame was sent, or queued on a connection that is still opening. A game request on a connection
    /// that has not entered the game is logged and not sent: the server would refuse it and close the line.
    bool sendMsg(int type, const std::string& payload, Callback callback, SendMode mode);
    bool sendHeartbeat();

    /// The per-frame check for a request that has waited too long.
    void running(float dt);

    /// The transport's report of a lost connection.
    void disconnect(int socketId);

    void showNetTip(std::function<void()> onGone);

    /// The overlay is counted: it goes when it has been lowered as often as it was raised.
    void showNetLinking(const std::string& animation = {});
    void hideNetLinking();
    void overlayGone();

    /// Whether the present connection has sent the enter-game request, and the server has not refused it.
    bool hasEnteredGame() const { return enteredGame_; }

    /// Whether every tracked request has been answered.
    bool isIdle() const { return pendingMsgs.empty(); }

    Hooks hooks;

    /// Set when the overlay is raised; cleared when it goes, and by a lowering that leaves it up. The guide reads it.
    bool linkingShown = false;

private:
    GameMsg() = default;
    void onFrame(int socketId, WorldPacket& frame);
    void showConnectionLost();
    static void releaseTarget(S_MSG_TARGET& target);

    bool tipOnDisconnect = true;
    std::map<int, S_MSG_TARGET> pendingMsgs;
    int nextSeq = 1;
    int overlayCount_ = 0;
    bool enteredGame_ = false;
};
