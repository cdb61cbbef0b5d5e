#pragma once

#include "devserver/net/Sockets.h"

#include <cstdint>
#include <optional>
#include <string>

namespace devserver {

struct Frame {
    int type = 0;
    std::uint32_t sequence = 0;
    std::string payload;
};

/// The bytes that a connection has carried, as the server counts them.
struct Traffic {
    std::int64_t received = 0;
    std::int64_t sent = 0;
};

/// Frames over a non-blocking socket. It closes on anything that is no frame, and holds a bounded number of bytes.
class FrameStream {
public:
    explicit FrameStream(Socket socket) : socket_(std::move(socket)) {}

    int descriptor() const { return socket_.descriptor(); }
    bool isOpen() const { return socket_.isOpen(); }
    bool hasOutput() const { return !output_.empty(); }
    const Traffic& traffic() const { return traffic_; }
    /// The port of the other end; 0 once closed.
    int peerPort() const;
    void close();

    /// Takes in what has arrived. The frames of a peer that has closed can still be read.
    void receive();
    std::optional<Frame> next();

    /// Queues a frame for the next flush.
    void send(const Frame& frame);
    void flush();

private:
    Socket socket_;
    std::string input_;
    std::string output_;
    Traffic traffic_;
};

} // namespace devserver
