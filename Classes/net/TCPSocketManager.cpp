/*
 * Drives the listed sockets from one scheduler callback. For each socket, running first checks the
 * connection; deliverFrames then copies whole frames into a scratch buffer, wraps each in a packet
 * and calls the handler registered under the socket's id. Lookups by id return the first match, so
 * a second socket with the same id stays out of reach until the first is removed.
 */
#include "net/TCPSocketManager.h"

#include "engine/base/Scheduler.h"
#include "net/TCPSocket.h"
#include "net/WorldPacket.h"

#include <algorithm>

TCPSocketManager* TCPSocketManager::mSingleton = nullptr;

// The largest frame fills a whole ring, and ReceiveMsg needs room for it.
TCPSocketManager::TCPSocketManager() : scratch_(TCPSocket::kInBufSize) {}

TCPSocketManager* TCPSocketManager::getInstance()
{
    if (!mSingleton) {
        mSingleton = new TCPSocketManager;
        engine::scheduler().everyFrame(mSingleton, "TCPSocketManager", [](float dt) { mSingleton->running(dt); });
    }
    return mSingleton;
}

TCPSocket* TCPSocketManager::createSocket(const char* ip, int port, int id, int timeoutSeconds, bool keepAlive)
{
    const auto socket = std::make_shared<TCPSocket>();
    if (!socket->Create(ip, port, id, timeoutSeconds, keepAlive) || !addSocket(socket))
        return nullptr;
    if (mOnConnected)
        mOnConnected(id);
    return socket.get();
}

bool TCPSocketManager::addSocket(const std::shared_ptr<TCPSocket>& socket)
{
    // Closed sockets that are still listed report -1, which a socket that has just been started
    // never has, so they do not count as duplicates.
    if (std::ranges::count(mSockets, socket->descriptor(), &TCPSocket::descriptor) > 0)
        return false;
    mSockets.push_back(socket);
    return true;
}

TCPSocket* TCPSocketManager::GetSocket(int id)
{
    const auto found = std::ranges::find(mSockets, id, &TCPSocket::id);
    return found == mSockets.end() ? nullptr : found->get();
}

// Unlike disconnect, this does not call mOnDisconnected.
bool TCPSocketManager::removeSocket(int id)
{
    const auto found = std::ranges::find(mSockets, id, &TCPSocket::id);
    if (found == mSockets.end())
        return false;
    (*found)->Destroy();
    mSockets.erase(found);
    return true;
}

bool TCPSocketManager::SendPacket(int id, const WorldPacket* packet)
{
    TCPSocket* socket = GetSocket(id);
    if (!socket || !packet)
        return false;
    socket->SendMsg(packet->contents().data(), static_cast<int>(packet->contents().size()));
    // When SendMsg overflows it closes the socket, so Flush returns false for that case as well.
    return socket->Flush();
}

void TCPSocketManager::disconnect(int id)
{
    TCPSocket* socket = GetSocket(id);
    if (!socket)
        return;
    socket->Destroy();
    if (mOnDisconnected)
        mOnDisconnected(id);
}

void TCPSocketManager::register_process(const std::uint16_t& key, Handler handler)
{
    mHandlers[key] = std::move(handler);
}

void TCPSocketManager::running(float dt)
{
    // The copy keeps a socket alive when its own handler removes it.
    for (const std::shared_ptr<TCPSocket>& socket : std::vector(mSockets)) {
        // A socket that an earlier handler removed during this pass fails the check too, but the
        // erase then finds nothing and no loss is reported.
        if (socket->Check(dt)) {
            deliverFrames(*socket);
        } else if (std::erase(mSockets, socket) > 0) {
            socket->Destroy();
            if (mOnDisconnected)
                mOnDisconnected(socket->id());
            // The sockets behind the lost one wait for the next frame.
            return;
        }
    }
}

// Stops asking the system for more after a ring's worth, so that a peer who never pauses cannot hold up the frame.
void TCPSocketManager::deliverFrames(TCPSocket& socket)
{
    for (int delivered = 0; delivered < TCPSocket::kInBufSize || socket.holdsFrame();) {
        int size = TCPSocket::kInBufSize;
        // This also ends the loop when the handler has just closed the socket.
        if (!socket.ReceiveMsg(scratch_.data(), size))
            return;
        delivered += size;

        WorldPacket packet;
        packet.append({scratch_.data(), static_cast<std::size_t>(size)});
        const auto found = mHandlers.find(static_cast<std::uint16_t>(socket.id()));
        // A copy, because a handler that reconnects replaces itself.
        if (const Handler handler = found == mHandlers.end() ? nullptr : found->second)
            handler(socket.id(), packet);
    }
}
