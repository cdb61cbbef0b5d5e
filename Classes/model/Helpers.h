#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

// Small tools of the model's own source files.
namespace model {

// Sums of the server's numbers stop at the limits of an int instead of overflowing.
inline int saturated(std::int64_t value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

inline void addTo(int& total, std::int64_t n)
{
    total = saturated(total + n);
}

template <class Container>
bool inRange(const Container& container, std::int64_t index)
{
    return index >= 0 && index < std::ssize(container);
}

// The record at an index or under a key; null when there is none.
template <class Pointer>
Pointer recordAt(const std::vector<Pointer>& store, int index)
{
    return inRange(store, index) ? store[index] : nullptr;
}

template <class Key, class Pointer>
Pointer recordAt(const std::map<Key, Pointer>& records, const Key& key)
{
    const auto found = records.find(key);
    return found != records.end() ? found->second : nullptr;
}

// The records that pass a test, in key order.
template <class Key, class Pointer, class Test>
std::vector<Pointer> recordsWhere(const std::map<Key, Pointer>& records, Test test)
{
    std::vector<Pointer> list;
    for (const auto& [key, record] : records)
        if (test(record))
            list.push_back(record);
    return list;
}

template <class Key, class Pointer>
std::vector<Pointer> allRecords(const std::map<Key, Pointer>& records)
{
    return recordsWhere(records, [](const Pointer&) { return true; });
}

template <class Container, class Value>
bool contains(const Container& container, const Value& value)
{
    return std::find(container.begin(), container.end(), value) != container.end();
}

} // namespace model
