#include "devserver/net/FrameStream.h"

#include "pb/Envelope.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace devserver {
namespace {

/// The size of the client's send buffer: no real request is larger.
constexpr std::size_t kLargestFrame = 163'840;
/// A client that leaves this much unread has stopped reading.
constexpr std::size_t kLargestBacklog = 8 << 20;

std::uint32_t takeInteger(std::string_view& bytes, int width)
{
    std::uint32_t value = 0;
    for (int byte = 0; byte < width; ++byte)
        value |= std::uint32_t{static_cast<unsigned char>(bytes[byte])} << (8 * byte);
    bytes.remove_prefix(width);
    return value;
}

void putInteger(std::string& bytes, std::size_t value, int width)
{
    for (int byte = 0; byte < width; ++byte)
        bytes += static_cast<char>(value >> (8 * byte));
}

} // namespace

int FrameStream::peerPort() const
{
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    return getpeername(descriptor(), reinterpret_cast<sockaddr*>(&peer), &size) == 0 ? ntohs(peer.sin_port) : 0;
}

void FrameStream::close()
{
    socket_.close();
    input_.clear();
    output_.clear();
}

void FrameStream::receive()
{
    const std::size_t received = socket_.receiveInto(input_, kLargestFrame);
    traffic_.received += received;
    if (received == 0 || !isOpen())
        return;
    // The client's system holds its next frame back until this one is acknowledged. Left to the usual delay of 40 ms,
    // that would be many seconds of a test's game time.
    const int on = 1;
    setsockopt(descriptor(), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
}

std::optional<Frame> FrameStream::next()
{
    if (input_.size() < wire::kHeaderSize)
        return std::nullopt;
    std::string_view bytes = input_;
    const std::size_t size = wire::kLengthSize + std::size_t{takeInteger(bytes, 4)};
    if (takeInteger(bytes, 1) != wire::kMarker || size < wire::kHeaderSize || size > kLargestFrame) {
        close();
        return std::nullopt;
    }
    if (input_.size() < size)
        return std::nullopt;

    Frame frame{static_cast<int>(takeInteger(bytes, 2)), takeInteger(bytes, 4),
                std::string(bytes.substr(0, size - wire::kHeaderSize))};
    input_.erase(0, size);
    return frame;
}

void FrameStream::send(const Frame& frame)
{
    if (!isOpen())
        return;
    putInteger(output_, wire::kHeaderSize - wire::kLengthSize + frame.payload.size(), 4);
    putInteger(output_, wire::kMarker, 1);
    putInteger(output_, frame.type, 2);
    putInteger(output_, frame.sequence, 4);
    output_ += frame.payload;
    if (output_.size() > kLargestBacklog)
        close();
}

void FrameStream::flush()
{
    if (!isOpen())
        return;
    traffic_.sent += socket_.sendFrom(output_);
    if (!isOpen())
        close();
}

} // namespace devserver
