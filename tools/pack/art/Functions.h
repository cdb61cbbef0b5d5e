#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pack {

/// Applies one of the functions that art expressions may use. Throws `BadValue` for a wrong name or argument.
std::string callFunction(std::string_view name, const std::vector<std::string>& arguments);

} // namespace pack
