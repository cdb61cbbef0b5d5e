#pragma once

#include <algorithm>
#include <map>
#include <vector>

// The ways to find a row; each gives null when there is none.
namespace table {

template <class Record>
const Record* at(const std::vector<Record>& list, long long position)
{
    return position >= 0 && position < std::ssize(list) ? &list[static_cast<size_t>(position)] : nullptr;
}

template <class Key, class Record>
const Record* find(const std::map<Key, Record>& map, const Key& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

template <class Record, class Test>
const Record* first(const std::vector<Record>& list, Test matches)
{
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? nullptr : &*found;
}

template <class Record, class Test>
const Record* last(const std::vector<Record>& list, Test matches)
{
    const auto found = std::find_if(list.rbegin(), list.rend(), matches);
    return found == list.rend() ? nullptr : &*found;
}

/// A number that a lookup may not have found.
inline int orZero(const int* value)
{
    return value ? *value : 0;
}

/// A field of a row that a lookup may not have found.
template <class Record>
int orZero(const Record* row, int Record::*field)
{
    return row ? row->*field : 0;
}

template <class Record, class Test>
std::vector<Record> all(const std::vector<Record>& list, Test matches)
{
    std::vector<Record> rows;
    std::ranges::copy_if(list, std::back_inserter(rows), matches);
    return rows;
}

} // namespace table
