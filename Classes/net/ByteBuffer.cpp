/*
 * Manages the buffer's storage, which comes from realloc and so must go back through free.
 */
#include "net/ByteBuffer.h"

#include <algorithm>
#include <cstdlib>
#include <new>

ByteBuffer::~ByteBuffer()
{
    std::free(mStorage);
}

void ByteBuffer::reserve(std::uint32_t capacity)
{
    capacity = std::max(capacity, mWritePos);
    if (capacity == 0)
        return;
    void* storage = std::realloc(mStorage, capacity);
    // A failed realloc leaves the old block intact, so the content survives the throw.
    if (!storage)
        throw std::bad_alloc();
    mStorage = static_cast<char*>(storage);
    mCapacity = capacity;
}

void ByteBuffer::append(std::string_view bytes)
{
    const auto end = static_cast<std::uint32_t>(mWritePos + bytes.size());
    // Rounds up to the next step: an end of 450 reserves 600.
    if (end > mCapacity)
        reserve((end / kGrowth + 1) * kGrowth);
    std::ranges::copy(bytes, mStorage + mWritePos);
    mWritePos = end;
}

void ByteBuffer::skip(std::uint32_t width)
{
    if (unread().size() >= width)
        mReadPos += width;
}
