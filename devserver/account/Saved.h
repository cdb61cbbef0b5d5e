#pragma once

#include <string_view>
#include <tuple>

/// Names the members of a record for the save file, which holds them under these names. Every member must be listed:
/// a list of another length does not compile. A member may be an integer, a bool, an enumeration, a string, another
/// such record, or a vector, set, optional or int-keyed map of those. What a file lacks keeps its default.
#define SAVED_FIELDS(...)                                                                                              \
    static constexpr std::string_view kSavedNames = #__VA_ARGS__;                                                      \
    static auto savedFields(auto& record)                                                                              \
    {                                                                                                                  \
        auto& [__VA_ARGS__] = record;                                                                                  \
        return std::tie(__VA_ARGS__);                                                                                  \
    }
