#pragma once

#include <array>
#include <cstdint>

/// One client connection that never blocks, with a fixed send buffer and a fixed receive ring. It cuts the incoming
/// stream into frames by their 4-byte length prefix and knows nothing else about them.
class TCPSocket {
public:
    static constexpr int kOutBufSize = 163'840;
    /// Also the size of the largest frame.
    static constexpr int kInBufSize = 655'360;

    TCPSocket() = default;
    TCPSocket(const TCPSocket&) = delete;
    TCPSocket& operator=(const TCPSocket&) = delete;
    ~TCPSocket() { closeSocket(); }

    /// Starts connecting to a dotted IPv4 address. After the time-out the socket counts as connected, and a failure
    /// shows when the system reports it.
    bool Create(const char* ip, int port, int id, int timeoutSeconds, bool keepAlive);

    /// The per-frame poll; false when the socket must be dropped.
    bool Check(float dt);

    /// Copies the next whole frame, prefix included, into `out`, which must hold kInBufSize bytes.
    bool ReceiveMsg(void* out, int& size);

    /// Whether ReceiveMsg has a frame without asking the system for more bytes.
    bool holdsFrame() const;

    /// Queues bytes for the next Flush. Bytes that do not fit even after a flush close the socket.
    bool SendMsg(const void* buf, int len);

    /// Sends once; what the system does not take stays queued.
    bool Flush();

    /// Closes the socket without waiting and forgets what both buffers hold.
    void Destroy();

    int id() const { return mId; }
    int descriptor() const { return mSocketFd; }

    /// The bytes that the system has taken and delivered so far.
    std::int64_t bytesSent() const { return mBytesSent; }
    std::int64_t bytesReceived() const { return mBytesReceived; }

private:
    bool isClosed() const { return mSocketFd < 0; }
    bool isConnecting() const { return mConnectTimeLeft > 0; }
    bool startConnect(const char* ip, int port, bool keepAlive);
    bool recvFromSock();
    int readIntoRing();
    bool survives(long received);
    std::uint32_t nextLength() const;
    void closeSocket();
    static bool hasError();

    int mSocketFd = -1;
    int mId = 0;
    float mConnectTimeLeft = 0;
    std::int64_t mBytesSent = 0;
    std::int64_t mBytesReceived = 0;

    std::array<char, kOutBufSize> mOutBuf{};
    int mOutLen = 0;

    std::array<char, kInBufSize> mInBuf{};
    int mInStart = 0;
    int mInLen = 0;
};
