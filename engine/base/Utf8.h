#pragma once

#include <string>
#include <string_view>

/// UTF-8 texts as characters. Each byte that belongs to no valid sequence counts as one replacement mark.
namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Takes the first character off a text that is not empty.
char32_t next(std::string_view& text);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);

std::size_t length(std::string_view text);

/// The first `characters` characters, or the whole text when it is shorter.
std::string_view prefix(std::string_view text, std::size_t characters);

} // namespace engine::utf8
