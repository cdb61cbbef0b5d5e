// The bytes that the server sends, in pieces of any size, into the transport and the player model.

#include "devserver/Server.h"
#include "devserver/world/Presets.h"
#include "devserver/world/Sections.h"
#include "engine/base/Log.h"
#include "model/GameUser.h"
#include "net/GameMsg.h"
#include "net/TCPSocketManager.h"
#include "pb/Envelope.h"
#include "pb/client.pb.h"
#include "tests/fuzz/Fuzzing.h"
#include "tests/net/LoopbackPeer.h"
#include "tests/support/Sandbox.h"

#include <cstdint>

namespace {

using clientpackage::clientall;

LoopbackPeer* peer = nullptr;

bool isClosed()
{
    return TCPSocketManager::getInstance()->GetSocket(GameMsg::kSocketId) == nullptr;
}

/// Cuts a stream into the pieces of an input.
std::string inPieces(std::string_view stream)
{
    std::string input;
    // A piece is a byte N, then 1 + 4 N bytes of the stream, as the fuzzer below reads them.
    constexpr int kLength = 40;
    constexpr std::size_t kPiece = 1 + 4 * std::size_t{kLength};
    for (std::size_t at = 0; at < stream.size(); at += kPiece) {
        input += static_cast<char>(kLength);
        input += stream.substr(at, kPiece);
    }
    return input;
}

std::string frameOf(const clientall& envelope, std::uint32_t sequence = 0)
{
    const int type = wire::firstTypeIn(envelope);
    std::string body{static_cast<char>(wire::kMarker), static_cast<char>(type), static_cast<char>(type >> 8)};
    body += littleEndian(sequence) + envelope.SerializePartialAsString();
    return framed(body);
}

// The veteran's snapshot and some pushes, as the local server sends them.
void writeSeeds()
{
    devserver::Server server({.clock = &Sandbox::current().clock()});
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the prepared accounts are built in; a missing one throws
    const devserver::Player veteran = devserver::createPreparedAccount(server.world(), "veteran").value();
    clientall snapshot;
    snapshot.mutable_ret_entergame()->set_isok(0);
    devserver::fill(*snapshot.mutable_ret_entergame()->mutable_info(), veteran);
    fuzzing::writeSeed("snapshot", inPieces(frameOf(snapshot)));

    clientall money;
    money.mutable_push_current_money()->set_info(4242);
    clientall announce;
    announce.mutable_push_announce()->set_content("Hi");
    fuzzing::writeSeed("pushes", inPieces(frameOf(money) + frameOf(announce)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::startGame();
    if (!fuzzing::seedFolder().empty())
        writeSeeds();
    peer = new LoopbackPeer;
    GameMsg::serverIP = "127.0.0.1";
    GameMsg::serverPort = peer->port();
    return 0;
}

// The first byte of each piece gives the length of the next; the connection closes after the last.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    GameMsg::getInstance()->sendHeartbeat();
    if (!peer->accept())
        return 0;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    while (!bytes.empty() && !isClosed()) {
        const std::size_t piece = std::min<std::size_t>(bytes.size() - 1, 1 + 4 * static_cast<std::uint8_t>(bytes[0]));
        if (!peer->write(bytes.substr(1, piece), 1))
            break;
        bytes.remove_prefix(piece + 1);
    }
    peer->hangUp();
    LoopbackPeer::runUntil(isClosed);
    fuzzing::endRound();
    return 0;
}
