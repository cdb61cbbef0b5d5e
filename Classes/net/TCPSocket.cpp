/*
 * Runs a non-blocking TCP connection between two buffers. Create only begins the connect; Check
 * then polls until it is through, flushes what was queued meanwhile and from then on peeks at the
 * stream for a lost connection. SendMsg appends to a linear buffer that Flush empties from the
 * front, while ReceiveMsg cuts frames out of a ring that recvFromSock refills. An error or the end
 * of the stream closes the descriptor, after which sends and reads return false.
 */
#include "net/TCPSocket.h"

#include "pb/Envelope.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

using wire::kLengthSize;

bool TCPSocket::Create(const char* ip, int port, int id, int timeoutSeconds, bool keepAlive)
{
    if (!ip || std::strlen(ip) >= INET_ADDRSTRLEN)
        return false;
    if (!startConnect(ip, port, keepAlive)) {
        closeSocket();
        return false;
    }
    mConnectTimeLeft = static_cast<float>(timeoutSeconds);
    // A partial frame left from an earlier connection would otherwise be read as the start of the
    // new stream.
    mInLen = mInStart = mOutLen = 0;
    mId = id;
    return true;
}

bool TCPSocket::startConnect(const char* ip, int port, bool keepAlive)
{
    closeSocket();
    mSocketFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (isClosed())
        return false;

    const int on = 1;
    if (keepAlive && setsockopt(mSocketFd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on) != 0)
        return false;
    // Frames are small and each is wanted at once: a second one must not wait for the peer to acknowledge the first.
    if (setsockopt(mSocketFd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0)
        return false;
    if (fcntl(mSocketFd, F_SETFL, O_NONBLOCK) != 0)
        return false;

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (inet_pton(AF_INET, ip, &address.sin_addr) != 1)
        return false;
    // A non-blocking connect normally fails with EINPROGRESS, which hasError does not count; Check
    // follows it up.
    return connect(mSocketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 || !hasError();
}

bool TCPSocket::Check(float dt)
{
    if (isClosed())
        return false;

    if (isConnecting()) {
        mConnectTimeLeft -= dt;
        pollfd watch{mSocketFd, POLLOUT | POLLPRI, 0};
        const int ready = poll(&watch, 1, 0);
        // Zero means that the connect is still under way, and an interrupted poll proves nothing;
        // both keep the socket for the next call.
        if (ready <= 0)
            return ready == 0 || errno == EINTR;
        if (watch.revents & (POLLPRI | POLLNVAL))
            return false;
        // A refused connect is ready too; the flush or the peek reports its error.
        mConnectTimeLeft = 0;
        if (!Flush())
            return false;
    }

    char peeked = 0;
    // The peek leaves the byte for ReceiveMsg. A result of 0 means that the peer has closed its
    // end, EAGAIN only that nothing has come.
    return survives(recv(mSocketFd, &peeked, 1, MSG_PEEK));
}

// Closes the socket when a read's result says that the connection has ended.
bool TCPSocket::survives(long received)
{
    if (received > 0 || (received < 0 && !hasError()))
        return true;
    Destroy();
    return false;
}

bool TCPSocket::recvFromSock()
{
    if (mInLen >= kInBufSize || isClosed())
        return false;
    if (isConnecting())
        return true;

    const int received = readIntoRing();
    if (received > 0 && mInStart + mInLen == kInBufSize && mInLen < kInBufSize)
        readIntoRing();
    // A second read follows only a successful first one, so errno still belongs to `received` when
    // that is negative.
    return survives(received);
}

// Reads into the free space up to the ring's physical end or its oldest byte, whichever comes first.
int TCPSocket::readIntoRing()
{
    // With mInStart 655,000 and mInLen 100, the free space starts at 655,100 and the room is 260.
    // Once those are filled, a second call starts at 0 with room for 655,000, just short of the
    // oldest byte.
    const int free = (mInStart + mInLen) % kInBufSize;
    const int room = std::min(kInBufSize - free, kInBufSize - mInLen);
    const int received = static_cast<int>(recv(mSocketFd, &mInBuf[free], room, 0));
    mInLen += std::max(received, 0);
    mBytesReceived += std::max(received, 0);
    return received;
}

std::uint32_t TCPSocket::nextLength() const
{
    std::uint32_t length = 0;
    for (int byte = 0; byte < kLengthSize; ++byte)
        length |= std::uint32_t{static_cast<unsigned char>(mInBuf[(mInStart + byte) % kInBufSize])} << (8 * byte);
    return length;
}

bool TCPSocket::holdsFrame() const
{
    // The prefix must be there first: a negative difference would turn into a huge unsigned
    // number. Length bytes 44, 1, 0, 0 mean 300, so 304 bytes must be buffered.
    return mInLen >= kLengthSize && nextLength() <= static_cast<std::uint32_t>(mInLen - kLengthSize);
}

bool TCPSocket::ReceiveMsg(void* out, int& size)
{
    if (!out || size <= 0 || isClosed())
        return false;
    if (mInLen < kLengthSize && (!recvFromSock() || mInLen < kLengthSize))
        return false;

    if (nextLength() > kInBufSize - kLengthSize) {
        mInLen = mInStart = 0;
        return false;
    }
    if (!holdsFrame() && (!recvFromSock() || !holdsFrame()))
        return false;

    size = static_cast<int>(nextLength()) + kLengthSize;
    const int beforeWrap = std::min(size, kInBufSize - mInStart);
    std::memcpy(out, &mInBuf[mInStart], beforeWrap);
    std::memcpy(static_cast<char*>(out) + beforeWrap, mInBuf.data(), size - beforeWrap);
    mInStart = (mInStart + size) % kInBufSize;
    mInLen -= size;
    return true;
}

bool TCPSocket::SendMsg(const void* buf, int len)
{
    if (!buf || len <= 0 || isClosed())
        return false;
    // During the connect Flush succeeds without freeing any room, so overflowing the buffer then
    // closes the socket too.
    if (len > kOutBufSize - mOutLen && (!Flush() || len > kOutBufSize - mOutLen)) {
        Destroy();
        return false;
    }
    std::memcpy(&mOutBuf[mOutLen], buf, len);
    mOutLen += len;
    return true;
}

bool TCPSocket::Flush()
{
    if (isClosed())
        return false;
    if (isConnecting() || mOutLen == 0)
        return true;

    const int sent = static_cast<int>(send(mSocketFd, mOutBuf.data(), mOutLen, MSG_NOSIGNAL));
    if (sent > 0) {
        mOutLen -= sent;
        mBytesSent += sent;
        std::memmove(mOutBuf.data(), mOutBuf.data() + sent, mOutLen);
    } else if (hasError()) {
        Destroy();
        return false;
    }
    return true;
}

void TCPSocket::Destroy()
{
    closeSocket();
    mInLen = mInStart = mOutLen = 0;
    mInBuf.fill(0);
    mOutBuf.fill(0);
}

// Lingering stays off: the system delivers what was sent in the background, and the frame loop never waits for it.
void TCPSocket::closeSocket()
{
    if (!isClosed())
        close(mSocketFd);
    mSocketFd = -1;
}

bool TCPSocket::hasError()
{
    // Meaningful only right after a failed system call, since success leaves errno as it was.
    return errno != EINPROGRESS && errno != EAGAIN;
}
