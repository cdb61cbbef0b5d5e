/*
 * Splits text and converts it to and from numbers for the builder's parsers. Bad numbers throw
 * BadValue without a place, which the caller adds.
 */
#include "tools/pack/Text.h"

#include "tools/pack/SourceError.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pack {

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    // In a text of blanks both searches find nothing: here everything is removed, and below npos +
    // 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (const std::string_view piece = trimmed(text.substr(start, end - start)); !piece.empty())
            pieces.emplace_back(piece);
        // The last piece ends at the text's size, so start passes it and the loop stops.
        start = end + 1;
    }
    return pieces;
}

std::optional<double> asNumber(std::string_view text)
{
    text = trimmed(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters as in "3px" are refused, and so are "inf" and "nan", which from_chars
    // accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double toNumber(std::string_view text)
{
    if (const auto value = asNumber(text))
        return *value;
    throw BadValue(fmt::format("\"{}\" is not a number", text));
}

std::vector<double> toNumbers(std::string_view text)
{
    std::vector<double> numbers;
    for (const std::string& piece : split(text, " ,\t\r\n"))
        numbers.push_back(toNumber(piece));
    return numbers;
}

// 2.00004 becomes 20000 after scaling and rounding, and so "2"; -0.00001 rounds to negative zero
// and gives "0".
std::string numberText(double value)
{
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{}", std::round(value * 1e4) / 1e4 + 0.0);
}

} // namespace pack
