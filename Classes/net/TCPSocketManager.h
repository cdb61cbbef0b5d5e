#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class TCPSocket;
class WorldPacket;

/// Owns the open sockets, polls them once a frame and hands each whole frame to its socket's handler. Sockets are told
/// apart by an id of the caller's choosing. Handlers may open and close sockets, their own included.
class TCPSocketManager {
public:
    using Handler = std::function<void(int id, WorldPacket& frame)>;

    /// Creates the manager on first use; from then on it polls every frame.
    static TCPSocketManager* getInstance();

    /// Null when the connect could not be started. It does not look for a socket that has the id already.
    TCPSocket* createSocket(const char* ip, int port, int id, int timeoutSeconds, bool keepAlive);
    TCPSocket* GetSocket(int id);
    bool removeSocket(int id);

    /// Queues the frame and flushes at once.
    bool SendPacket(int id, const WorldPacket* packet);

    /// Closes the socket and reports it. It stays listed, so the next poll reports it again unless it is removed.
    void disconnect(int id);

    /// The key is a socket id; a frame for an id without a handler is dropped.
    void register_process(const std::uint16_t& key, Handler handler);

    void running(float dt);

    /// Called once a connect has been started, not when it completes.
    std::function<void(int id)> mOnConnected;
    std::function<void(int id)> mOnDisconnected;

private:
    TCPSocketManager();
    bool addSocket(const std::shared_ptr<TCPSocket>& socket);
    void deliverFrames(TCPSocket& socket);

    static TCPSocketManager* mSingleton;

    std::vector<std::shared_ptr<TCPSocket>> mSockets;
    std::map<std::uint16_t, Handler> mHandlers;
    std::vector<char> scratch_;
};
