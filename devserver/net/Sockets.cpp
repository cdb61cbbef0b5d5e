/*
 * Wraps non-blocking TCP sockets so that callers see only byte counts and whether the socket is
 * open. The listener hands out connected sockets, which then move bytes to and from the caller's
 * strings. A call that would block counts as no bytes and leaves the socket open, while an end or
 * a real error closes it.
 */
#include "devserver/net/Sockets.h"

#include <fmt/core.h>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace devserver {
namespace {

constexpr int kOn = 1;

// Must follow the system call directly, before anything else can change errno. An interrupted call
// counts as blocked too, and is left to the next round.
bool wouldBlock(ssize_t result)
{
    return result < 0 && (errno == EAGAIN || errno == EINTR);
}

} // namespace

void Socket::close()
{
    if (isOpen())
        ::close(std::exchange(descriptor_, -1));
}

std::size_t Socket::receiveInto(std::string& buffer, std::size_t enough)
{
    const std::size_t before = buffer.size();
    char chunk[16'384];
    // The limit is checked before each read, so the buffer can pass it by almost a chunk.
    while (isOpen() && buffer.size() < enough) {
        const ssize_t received = recv(descriptor_, chunk, sizeof chunk, 0);
        if (wouldBlock(received))
            break;
        // A result of 0 means that the peer has ended its side. What was read before stays in the
        // buffer.
        if (received > 0)
            buffer.append(chunk, received);
        else
            close();
    }
    return buffer.size() - before;
}

std::size_t Socket::sendFrom(std::string& buffer)
{
    if (!isOpen() || buffer.empty())
        return 0;
    // Without MSG_NOSIGNAL, writing to a peer that has gone would raise SIGPIPE, which ends the
    // process by default.
    const ssize_t sent = send(descriptor_, buffer.data(), buffer.size(), MSG_NOSIGNAL);
    if (sent < 0) {
        if (!wouldBlock(sent))
            close();
        return 0;
    }
    buffer.erase(0, sent);
    return sent;
}

Listener::Listener(int port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
{
    if (descriptor() < 0)
        throw std::runtime_error(fmt::format("cannot open a socket: {}", std::strerror(errno)));
    setsockopt(descriptor(), SOL_SOCKET, SO_REUSEADDR, &kOn, sizeof kOn);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // Reading the address back gives the real port when 0 was asked for.
    if (bind(descriptor(), generic, size) != 0 || listen(descriptor(), SOMAXCONN) != 0 ||
        getsockname(descriptor(), generic, &size) != 0) {
        throw std::runtime_error(errno == EADDRINUSE
                                     ? fmt::format("port {} is in use; is another local server running?", port)
                                     : fmt::format("cannot listen on port {}: {}", port, std::strerror(errno)));
    }
    port_ = ntohs(address.sin_port);
}

Socket Listener::accept()
{
    // Linux does not pass the listener's flags on to accepted sockets, so they are given again.
    Socket client(accept4(descriptor(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (client.isOpen())
        setsockopt(client.descriptor(), IPPROTO_TCP, TCP_NODELAY, &kOn, sizeof kOn);
    return client;
}

} // namespace devserver
