#pragma once

#include "net/ByteBuffer.h"

/// One whole frame, length prefix included. Most frames fit the storage that it starts with.
class WorldPacket : public ByteBuffer {
public:
    WorldPacket() { reserve(4096); }

    /// Always 0: a frame's type stands in its own bytes.
    const std::uint16_t mOpcode = 0;
};
