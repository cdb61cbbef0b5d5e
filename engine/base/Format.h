#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// Fills a text that comes from a table. Only integer conversions ("%d", "%02d", "%+i", "%ld" ...) and "%%" are
/// understood; anything else, and a conversion with no number left for it, stays as it is written.
std::string formatNumbers(std::string_view format, std::initializer_list<long long> numbers);

template <class... Numbers>
std::string formatNumbers(std::string_view format, Numbers... numbers)
{
    return formatNumbers(format, {static_cast<long long>(numbers)...});
}

} // namespace engine
