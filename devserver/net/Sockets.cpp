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

} // namespace

void Socket::close()
{
    if (isOpen())
        ::close(std::exchange(descriptor_, -1));
}

Listener::Listener(int port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
{
    setsockopt(descriptor(), SOL_SOCKET, SO_REUSEADDR, &kOn, sizeof kOn);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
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
    Socket client(accept4(descriptor(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (client.isOpen())
        setsockopt(client.descriptor(), IPPROTO_TCP, TCP_NODELAY, &kOn, sizeof kOn);
    return client;
}

} // namespace devserver
