#pragma once

#include <cstddef>
#include <functional>

namespace pack {

/// Calls `body` for 0 to count - 1 on all cores. An exception stops the remaining calls and is thrown again here.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& body);

} // namespace pack
