#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

std::string_view trimmed(std::string_view text);

/// The non-empty, trimmed pieces between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

/// The number that the whole text spells, if it does.
std::optional<double> asNumber(std::string_view text);

/// Like `asNumber`, but throws `BadValue`.
double toNumber(std::string_view text);

/// The numbers of a list separated by blanks or commas; throws `BadValue`.
std::vector<double> toNumbers(std::string_view text);

/// The shortest text of the number rounded to four decimals: "3", "0.25".
std::string numberText(double value);

} // namespace pack
