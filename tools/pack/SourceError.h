#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace pack {

/// A fault in a file under Resources/, worded like a compiler's so that editors can jump to it.
struct SourceError : std::runtime_error {
    SourceError(std::string_view file, int line, std::string_view reason)
        : std::runtime_error(fmt::format("Resources/{}:{}: {}", file, line, reason))
    {
    }
};

/// Thrown by code that does not know which line it is reading; `atLine` adds that.
using BadValue = std::invalid_argument;

/// Runs `body` and blames a `BadValue` from it on the given line.
template <typename Body>
auto atLine(std::string_view file, int line, Body&& body)
{
    try {
        return body();
    } catch (const BadValue& error) {
        throw SourceError(file, line, error.what());
    }
}

} // namespace pack
