#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A text broken into lines at one font size. An empty text has one empty line.
struct TextLayout {
    /// The characters of one line, without the blanks at which it was wrapped.
    struct Line {
        std::u32string characters;
        float width = 0;
    };

    float fontSize = 0;
    float lineHeight = 0;
    /// From one line's top to the next one's.
    float lineStep = 0;
    Size size{0, 0};
    std::vector<Line> lines;
};

/// Breaks at line feeds and, with a positive width, after blanks and hyphens and around Chinese characters. A word
/// that is wider than a line is cut.
TextLayout layOutText(std::u32string_view text, float fontSize, float lineSpacing, float wrapWidth);

/// The length in bytes of the longest start of a UTF-8 text that, with the ending after it, is no wider than the
/// width when laid out without wrapping; 0 when none is. A start ends at the text's end or before a byte that does
/// not continue a sequence, so that no character is split. The ending begins a character of its own. The text is
/// measured once, whatever its length.
std::size_t fittingLength(std::string_view text, std::string_view ending, float fontSize, float width);

} // namespace engine
