#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

/// A growable run of bytes, written at its end and read from its start. Integers are little-endian.
class ByteBuffer {
public:
    ByteBuffer() = default;
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;
    ~ByteBuffer();

    /// Makes the storage exactly that large, though never smaller than its content.
    void reserve(std::uint32_t capacity);

    template <std::unsigned_integral Integer>
    ByteBuffer& operator<<(Integer value)
    {
        if (mWritePos + sizeof value > mCapacity)
            reserve(mCapacity + kGrowth);
        for (unsigned byte = 0; byte < sizeof value; ++byte)
            mStorage[mWritePos++] = static_cast<char>(value >> (8 * byte));
        return *this;
    }

    void append(std::string_view bytes);

    /// Yields 0 and stays in place when too few bytes remain.
    template <std::unsigned_integral Integer>
    Integer read()
    {
        Integer value = 0;
        if (unread().size() < sizeof value)
            return 0;
        for (unsigned byte = 0; byte < sizeof value; ++byte)
            value |= static_cast<Integer>(static_cast<unsigned char>(mStorage[mReadPos++])) << (8 * byte);
        return value;
    }

    /// Stays in place when too few bytes remain.
    void skip(std::uint32_t width);

    std::string_view contents() const { return {mStorage, mWritePos}; }
    std::string_view unread() const { return contents().substr(mReadPos); }

private:
    static constexpr std::uint32_t kGrowth = 200;

    char* mStorage = nullptr;
    std::uint32_t mReadPos = 0;
    std::uint32_t mWritePos = 0;
    std::uint32_t mCapacity = 0;
};
