#pragma once

#include "engine/base/Scheduler.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

/// The far end of a real TCP connection, worked by hand so that a test decides where the stream is cut.
class LoopbackPeer {
public:
    LoopbackPeer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (listener_ >= 0 && bind(listener_, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
            listen(listener_, 4) == 0)
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }

    ~LoopbackPeer()
    {
        hangUp();
        close(listener_);
    }

    int port() const { return port_; }

    /// Runs frames until the condition holds; false when it has not after some seconds.
    static bool runUntil(const std::function<bool()>& done)
    {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            poll(nullptr, 0, 1);
            engine::scheduler().update(0.001F);
        }
        return done();
    }

    static void runFrames(int count)
    {
        runUntil([&] { return count-- <= 0; });
    }

    /// Takes the next connection, and lets the client notice that it is connected.
    bool accept()
    {
        hangUp();
        const bool accepted = runUntil(
            [&] { return client_ >= 0 || (client_ = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0; });
        runFrames(2);
        return accepted;
    }

    void hangUp()
    {
        if (client_ >= 0)
            close(client_);
        client_ = -1;
    }

    /// Sends everything, running frames while the system's buffers are full and some afterwards. False when the
    /// client has closed the connection first.
    bool write(std::string_view bytes, int framesAfter = 3)
    {
        bool closed = false;
        runUntil([&] {
            const ssize_t sent = ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            closed = sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
            bytes.remove_prefix(sent > 0 ? sent : 0);
            return bytes.empty() || closed;
        });
        runFrames(framesAfter);
        return !closed;
    }

    /// Waits for that many bytes, calling `meanwhile` between tries.
    std::string read(
        std::size_t count, const std::function<void()>& meanwhile = [] {})
    {
        std::string bytes(count, '\0');
        std::size_t held = 0;
        runUntil([&] {
            meanwhile();
            const ssize_t received = held < count ? recv(client_, bytes.data() + held, count - held, 0) : 0;
            held += received > 0 ? received : 0;
            return held == count;
        });
        return bytes.substr(0, held);
    }

private:
    int listener_;
    int client_ = -1;
    int port_ = 0;
};

inline std::string littleEndian(std::uint32_t value)
{
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

inline std::string framed(const std::string& body)
{
    return littleEndian(static_cast<std::uint32_t>(body.size())) + body;
}
