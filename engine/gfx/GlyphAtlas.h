#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class Texture;

/// Drawn glyphs of every size, packed in rows on a shared page so that all text goes into one batch. A full page is
/// left to the texts that use it and a new one is begun.
class GlyphAtlas {
public:
    /// A blank has no page.
    struct Glyph {
        std::shared_ptr<Texture> page;
        Rect source;
        /// Where it goes, in pixels from the pen.
        Rect ink;
    };

    static GlyphAtlas& shared();

    /// Size and outline are in pixels. The answer is valid until the next call.
    const Glyph& glyph(char32_t character, float size, float outline);

private:
    Glyph add(char32_t character, float size, float outline);
    void makeRoom(int width, int height);

    std::shared_ptr<Texture> page_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    int x_ = 0;
    int y_ = 0;
    int rowHeight_ = 0;
};

} // namespace engine
