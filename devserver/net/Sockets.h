#pragma once

#include <string>
#include <utility>

namespace devserver {

/// Owns a socket's descriptor.
class Socket {
public:
    explicit Socket(int descriptor = -1) : descriptor_(descriptor) {}
    Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    ~Socket() { close(); }

    int descriptor() const { return descriptor_; }
    bool isOpen() const { return descriptor_ >= 0; }
    void close();

    /// Appends what has arrived, until the buffer holds `enough`. Like `sendFrom`, it answers the number of
    /// bytes, never blocks, and closes a socket that has failed or ended.
    std::size_t receiveInto(std::string& buffer, std::size_t enough);
    /// Takes off the buffer's front what could be sent.
    std::size_t sendFrom(std::string& buffer);

private:
    int descriptor_;
};

/// A non-blocking listening socket on loopback.
class Listener {
public:
    /// Port 0 takes any free one. Throws std::runtime_error when the port cannot be had.
    explicit Listener(int port);

    int port() const { return port_; }
    int descriptor() const { return socket_.descriptor(); }

    /// A closed socket when nobody waits.
    Socket accept();

private:
    Socket socket_;
    int port_ = 0;
};

} // namespace devserver
