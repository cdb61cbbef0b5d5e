#pragma once

#include "pb/Forward.h"

#include <cstdint>
#include <optional>

/// What both ends know about the wire beyond the schema. A frame is, in little-endian order: the length of the rest
/// (u32), a marker (u8), the message type (u16), a sequence number (u32; 0 in a push) and a serialised envelope.
namespace wire {

constexpr int kServerListPort = 1130;

constexpr int kLengthSize = 4;
constexpr int kHeaderSize = 11;
constexpr std::uint8_t kMarker = 0xD2;

/// The one frame whose payload is no envelope.
constexpr std::uint16_t kHeartbeatType = 0xFFFF;

/// The number of the envelope field that carries a message type; 0 for a value that is no type.
int fieldOfType(int type);

/// The message type that an envelope field carries.
int typeOfField(int field);

/// The lowest type that the envelope carries; -1 for an empty one.
int firstTypeIn(const clientpackage::clientall& envelope);

/// Whether the envelope holds the message of that type.
bool carries(const clientpackage::clientall& envelope, int type);

/// The type of the reply to a request; nothing for the three requests that have none, and for any other type.
std::optional<int> replyTypeOf(int requestType);

/// The result code of the reply to a request of that type, 0 for a reply that is data only. Nothing when the envelope
/// lacks the reply, or the reply lacks its code.
std::optional<int> resultOf(const clientpackage::clientall& envelope, int requestType);

/// Whether the envelope holds the reply to a request of that type, and that reply reports success.
inline bool succeeded(const clientpackage::clientall& envelope, int requestType)
{
    return resultOf(envelope, requestType) == 0;
}

} // namespace wire
