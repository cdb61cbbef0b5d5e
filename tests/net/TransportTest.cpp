/*
 * Runs the socket manager over a real loopback connection. SetUp points the disconnect callback
 * and the frame handler at two vectors, then opens a socket under kId; tests write raw bytes from
 * the peer, wait for the vectors to fill and compare them. The manager is a singleton that
 * outlives each test, so SetUp registers the callbacks anew.
 */
#include "net/TCPSocket.h"
#include "net/TCPSocketManager.h"
#include "net/WorldPacket.h"
#include "tests/net/LoopbackPeer.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <netinet/tcp.h>

#include <random>

using testing::ElementsAre;

namespace {

constexpr int kId = 7;

// The same size and seed give the same bytes on every run, so a failure can be repeated.
std::string noise(std::size_t size, unsigned seed)
{
    std::minstd_rand random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

struct Transport : testing::Test {
    void SetUp() override
    {
        manager.mOnDisconnected = [this](int id) { dropped.push_back(id); };
        manager.register_process(kId, [this](int, WorldPacket& frame) { frames.emplace_back(frame.contents()); });
        socket = manager.createSocket("127.0.0.1", peer.port(), kId, 10, true);
        ASSERT_TRUE(socket && peer.accept());
    }

    bool send(const std::string& bytes)
    {
        WorldPacket packet;
        packet.append(bytes);
        return manager.SendPacket(kId, &packet);
    }

    // The count covers everything since the last clear, so a test that loops must clear frames
    // before it writes again.
    bool waitForFrames(std::size_t count)
    {
        return LoopbackPeer::runUntil([&] { return frames.size() >= count; });
    }

    bool waitForDrop()
    {
        return LoopbackPeer::runUntil([&] { return !dropped.empty(); });
    }

    TCPSocketManager& manager = *TCPSocketManager::getInstance();
    LoopbackPeer peer;
    TCPSocket* socket = nullptr;
    std::vector<std::string> frames;
    std::vector<int> dropped;
};

// A failed call gives -1, which tells it apart from an option that is merely off and reads 0.
int socketOption(int descriptor, int level, int option)
{
    int value = -1;
    socklen_t size = sizeof value;
    return getsockopt(descriptor, level, option, &value, &size) == 0 ? value : -1;
}

TEST_F(Transport, SendsEachFrameAtOnceAndKeepsTheLineAlive)
{
    EXPECT_EQ(socketOption(socket->descriptor(), IPPROTO_TCP, TCP_NODELAY), 1);
    EXPECT_EQ(socketOption(socket->descriptor(), SOL_SOCKET, SO_KEEPALIVE), 1);
    // The last argument alone decides keep-alive: true gave 1 above, false gives 0 here, while
    // TCP_NODELAY is on for both.
    TCPSocket* quiet = manager.createSocket("127.0.0.1", peer.port(), 3, 10, false);
    ASSERT_TRUE(quiet);
    EXPECT_EQ(socketOption(quiet->descriptor(), IPPROTO_TCP, TCP_NODELAY), 1);
    EXPECT_EQ(socketOption(quiet->descriptor(), SOL_SOCKET, SO_KEEPALIVE), 0);
    manager.removeSocket(3);
}

TEST_F(Transport, CutsFramesWhereverTheStreamIsSplit)
{
    const std::string stream = framed("first") + framed("") + framed("third");
    // Stops before stream.size() so that neither part is empty. The 22 bytes give cuts 1 to 21,
    // inside prefixes, inside texts and exactly between frames.
    for (std::size_t cut = 1; cut < stream.size(); ++cut) {
        frames.clear();
        peer.write(stream.substr(0, cut));
        peer.write(stream.substr(cut));
        ASSERT_TRUE(waitForFrames(3));
        EXPECT_THAT(frames, ElementsAre(framed("first"), framed(""), framed("third"))) << cut;
    }
}

TEST_F(Transport, KeepsFramesWholeAcrossTheEndOfTheRing)
{
    // The second frame's prefix straddles the end; the third fills the ring from its middle.
    const std::vector sent = {framed(noise(TCPSocket::kInBufSize - 6, 1)), framed(noise(300'000, 2)),
                              framed(noise(TCPSocket::kInBufSize - 4, 3)), framed("last")};
    // A frame is its text behind a four-byte length. The first therefore ends two bytes short of
    // the ring's end, and the third is exactly kInBufSize bytes long.
    peer.write(sent[0] + sent[1] + sent[2] + sent[3]);
    ASSERT_TRUE(waitForFrames(4));
    // A plain truth check keeps the noise out of the failure message.
    EXPECT_TRUE(frames == sent);
}

TEST_F(Transport, DiscardsInputAfterAnOversizeLengthAndStaysOpen)
{
    // With the four-byte prefix added, the last two lengths wrap in 32 bits to 0 and 3, so a limit
    // tested on that sum would let them pass.
    for (const std::uint32_t length : {655'357U, 0x7FFFFFFFU, 0xFFFFFFFCU, 0xFFFFFFFFU}) {
        frames.clear();
        // Whatever follows the bad length in the same write is lost with it; the next write is
        // read as a fresh frame.
        peer.write(littleEndian(length) + framed("lost"));
        peer.write(framed("kept"));
        ASSERT_TRUE(waitForFrames(1));
        EXPECT_THAT(frames, ElementsAre(framed("kept"))) << length;
    }
    EXPECT_THAT(dropped, ElementsAre());
}

TEST_F(Transport, KeepsUnsentBytesInOrderAndClosesWhenTheyNoLongerFit)
{
    const int small = 4096;
    // A small kernel buffer leaves most of the bytes in the socket's own buffer, from where Flush
    // must send them while the peer reads.
    setsockopt(socket->descriptor(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    const std::string bytes = noise(TCPSocket::kOutBufSize, 4);
    ASSERT_TRUE(send(bytes));
    EXPECT_TRUE(peer.read(bytes.size(), [&] { socket->Flush(); }) == bytes);

    // Nobody reads now, so sends pile up until one is refused. The cap of 1000 only keeps the loop
    // finite.
    int accepted = 0;
    while (accepted < 1000 && send(bytes.substr(0, 50'000)))
        ++accepted;
    EXPECT_LT(accepted, 1000);
    EXPECT_TRUE(waitForDrop());
}

TEST_F(Transport, DeliversWhatAPeerSentBeforeItClosed)
{
    peer.write(framed("goodbye"));
    peer.hangUp();
    // Writing on after the peer has closed can raise SIGPIPE, which by default ends the process.
    // The results are ignored, since only survival counts here.
    for (int attempt = 0; attempt < 3; ++attempt)
        send("must not raise SIGPIPE");
    ASSERT_TRUE(waitForDrop());
    EXPECT_THAT(frames, ElementsAre(framed("goodbye")));
    EXPECT_THAT(dropped, ElementsAre(kId));
    EXPECT_EQ(manager.GetSocket(kId), nullptr);
}

TEST_F(Transport, ReportsARefusedConnectAndRejectsWhatIsNoAddress)
{
    // The second address has sixteen characters, one more than the longest dotted IPv4 address.
    for (const char* address : {"localhost", "127.000.000.0001", "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(manager.createSocket(address, peer.port(), 2, 10, false), nullptr);

    // The temporary peer dies at the end of this statement, which leaves its port without a
    // listener.
    const int closedPort = LoopbackPeer().port();
    // The refusal is not seen here: a socket is returned, and the failure arrives later through
    // mOnDisconnected.
    ASSERT_TRUE(manager.createSocket("127.0.0.1", closedPort, 2, 10, false));
    ASSERT_TRUE(waitForDrop());
    EXPECT_THAT(dropped, ElementsAre(2));
}

TEST_F(Transport, ClosesWithoutWaitingForUnsentBytes)
{
    const int small = 4096;
    setsockopt(socket->descriptor(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    send(noise(TCPSocket::kOutBufSize, 5));
    const auto start = std::chrono::steady_clock::now();
    manager.disconnect(kId);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

    LoopbackPeer::runFrames(2);
    // One disconnect is reported twice under the same id, so whoever listens must cope with the
    // repeat.
    EXPECT_THAT(dropped, ElementsAre(kId, kId));
}

TEST_F(Transport, AHandlerMayRemoveItsOwnSocket)
{
    int calls = 0;
    manager.register_process(kId, [&](int id, WorldPacket&) {
        // Both happen while the first frame is still being handed over; the second frame must then
        // reach nobody.
        manager.register_process(kId, nullptr);
        manager.removeSocket(id);
        ++calls;
    });
    peer.write(framed("one") + framed("two"));
    ASSERT_TRUE(LoopbackPeer::runUntil([&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(dropped, ElementsAre());
}

} // namespace
