/*
 * Expands integer conversions from the front of the text: each step appends its result and removes
 * at least one character, so malformed input cannot stall the loop.
 */
#include "engine/base/Format.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

struct Conversion {
    /// Of the whole conversion; 0 when the text starts with none.
    std::size_t length = 0;
    std::string_view flagsAndWidth;
};

// Expects a leading '%'. "%02d" gives length 4 and "02"; "%100d" gives length 0, since after two
// width digits a 0 stands where the type should be.
Conversion integerConversion(std::string_view text)
{
    std::size_t end = 1;
    const auto skip = [&](std::string_view allowed, std::size_t atMost) {
        end = std::min({text.find_first_not_of(allowed, end), end + atMost, text.size()});
    };
    // The blank is no flag here: "50% damage" is prose.
    skip("+-0", 3);
    skip("0123456789", 2);
    const std::string_view flagsAndWidth = text.substr(1, end - 1);
    skip("l", 2);
    const bool isInteger = end < text.size() && std::string_view("diu").find(text[end]) != std::string_view::npos;
    return {isInteger ? end + 1 : 0, flagsAndWidth};
}

} // namespace

std::string formatNumbers(std::string_view format, std::initializer_list<long long> numbers)
{
    std::string text;
    const auto* number = numbers.begin();
    while (!format.empty()) {
        const Conversion conversion = format[0] == '%' ? integerConversion(format) : Conversion{};
        if (conversion.length > 0 && number != numbers.end()) {
            char digits[128];
            // The width is at most 99, so the result fits in `digits`. The "ll" is put in anew to
            // match the `long long` argument.
            std::snprintf(digits, sizeof digits, ("%" + std::string(conversion.flagsAndWidth) + "lld").c_str(),
                          *number++);
            text += digits;
            format.remove_prefix(conversion.length);
        } else {
            text += format[0];
            // Both signs go at once, or the second one in "%%d" would start a conversion.
            format.remove_prefix(format.starts_with("%%") ? 2 : 1);
        }
    }
    return text;
}

} // namespace engine
