#pragma once

#include "net/GameMsg.h"
#include "pb/Envelope.h"
#include "pb/client.pb.h"
#include "tests/net/LoopbackPeer.h"

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

/// Points the game's connection at the port, as a login leaves it: it has asked to enter the game, so it carries the
/// game's requests. The peers of these tests pass over that first request.
inline void connectInGame(int port)
{
    GameMsg::serverPort = port;
    GameMsg::getInstance()->sendMsg(clientpackage::clientall::MSG_REQ_ENTERGAME, {}, nullptr, SendMode::Untracked);
}

/// A game server worked by hand: it passes over the client's requests until one of a type comes, and answers that
/// one with the reply of the next type number.
struct HandServer {
    /// Waits for a request of that type and answers it with the envelope in text form.
    void answer(int requestType, const std::string& reply)
    {
        std::string header = passOver(requestType);
        ASSERT_EQ(header.size(), std::size_t{wire::kHeaderSize});
        header[wire::kLengthSize + 1] = static_cast<char>(requestType + 1);
        clientpackage::clientall envelope;
        google::protobuf::TextFormat::Parser parser;
        parser.AllowPartialMessage(true);
        ASSERT_TRUE(parser.ParseFromString(reply, &envelope)) << reply;
        peer.write(framed(header.substr(wire::kLengthSize) + envelope.SerializePartialAsString()));
    }

    /// Reads the requests up to one of that type and gives its header; empty when the line ended first. The types
    /// of the others are added to `passed`.
    std::string passOver(int requestType)
    {
        if (!std::exchange(connected, true) && !peer.accept())
            return {};
        for (std::string header;;) {
            header = peer.read(wire::kHeaderSize);
            if (header.size() != std::size_t{wire::kHeaderSize})
                return {};
            std::uint32_t length = 0;
            std::uint16_t type = 0;
            std::memcpy(&length, header.data(), sizeof length);
            std::memcpy(&type, header.data() + wire::kLengthSize + 1, sizeof type);
            peer.read(length + wire::kLengthSize - wire::kHeaderSize);
            if (type == requestType)
                return header;
            passed.push_back(type);
        }
    }

    LoopbackPeer peer;
    bool connected = false;
    std::vector<int> passed;
};
