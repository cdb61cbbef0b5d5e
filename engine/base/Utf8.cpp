/*
 * Converts between UTF-8 and code points. Decoding, counting and cutting all step through `next`,
 * so they agree on what one character is, even in malformed text.
 */
#include "engine/base/Utf8.h"

#include <bit>

namespace engine::utf8 {
namespace {

/// The lowest character that needs a sequence of each length.
constexpr char32_t kLowest[] = {0, 0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t code)
{
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

} // namespace

// The text must not be empty. A malformed sequence uses up only its first byte, so reading resumes
// at the byte after it and callers' loops always end.
char32_t next(std::string_view& text)
{
    const std::string_view sequence = text;
    text.remove_prefix(1);
    const auto lead = static_cast<unsigned char>(sequence[0]);
    // The leading one bits give the sequence length: 0xE2 is 11100010, so three bytes. A single
    // one bit marks a continuation byte, which cannot start a character.
    const auto bytes = static_cast<std::size_t>(std::countl_one(lead));
    if (bytes == 0)
        return lead;
    if (bytes == 1 || bytes > 4 || bytes > sequence.size())
        return kReplacement;

    char32_t code = lead & (0x7F >> bytes);
    for (const char byte : sequence.substr(1, bytes - 1)) {
        if ((byte & 0xC0) != 0x80)
            return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    // Rejects overlong forms, such as 0xC0 0x80 for zero, as well as surrogates and values above
    // the Unicode range.
    if (code < kLowest[bytes] || !isCharacter(code))
        return kReplacement;
    text = sequence.substr(bytes);
    return code;
}

std::u32string decode(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += next(text);
    return characters;
}

std::string encode(std::u32string_view text)
{
    std::string bytes;
    for (char32_t code : text) {
        if (!isCharacter(code))
            code = kReplacement;
        // For 0x20AC two bytes follow. The low byte of 0xFF80 >> 2 is 0xE0, and the top bits add
        // 2, which gives 0xE2.
        const int following = (code >= kLowest[2]) + (code >= kLowest[3]) + (code >= kLowest[4]);
        const unsigned lead = following == 0 ? 0 : 0xFF80 >> following;
        bytes += static_cast<char>(lead | code >> 6 * following);
        for (int rest = following - 1; rest >= 0; --rest)
            bytes += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
    }
    return bytes;
}

// Each malformed byte that `next` replaces counts as one character, which matches the size of what
// `decode` returns.
std::size_t length(std::string_view text)
{
    std::size_t characters = 0;
    for (; !text.empty(); ++characters)
        next(text);
    return characters;
}

std::string_view prefix(std::string_view text, std::size_t characters)
{
    std::string_view rest = text;
    for (; characters > 0 && !rest.empty(); --characters)
        next(rest);
    // Cuts between sequences and leaves the bytes unchanged; a text with fewer characters is
    // returned whole.
    return text.substr(0, text.size() - rest.size());
}

} // namespace engine::utf8
