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

/// Frames over a non-blocking socket. It closes on anything that is no frame, and holds a bounded number of bytes.
class FrameStream {
public:
    explicit FrameStream(Socket socket) : socket_(std::move(socket)) {}

    int descriptor() const { return socket_.descriptor(); }
    bool isOpen() const { return socket_.isOpen(); }
    bool hasOutput() const { return !output_.empty(); }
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
};

} // namespace devserver
