/*
 * Measures label text and draws emoji through SDL_ttf. Each font is opened on first use and then
 * stays open. Both functions take the mutex before they touch their static font, so opening it is
 * covered by the lock too.
 */
#include "tools/pack/art/Fonts.h"

#include "tools/pack/SourceError.h"

#include <SDL_ttf.h>
#include <glib.h>

#include <memory>
#include <mutex>

namespace pack {

namespace {

constexpr const char* kLabelFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr int kMeasuringSize = 200;
// The only size that the emoji font holds.
constexpr int kEmojiSize = 109;

// SDL_ttf is not thread-safe.
std::mutex fontMutex;

// TTF_Init may be called again for the second font. If this throws, the caller's static stays
// uninitialised and the next call tries again.
TTF_Font* openFont(const char* path, int size)
{
    TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(path, size) : nullptr;
    if (!font)
        throw std::runtime_error(fmt::format("cannot open the font {}", path));
    return font;
}

} // namespace

double labelWidth(const std::string& text)
{
    const std::lock_guard lock(fontMutex);
    static TTF_Font* const font = openFont(kLabelFont, kMeasuringSize);
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    // 500 pixels at size 200 make a width of 2.5, which callers multiply by their font size.
    return double(width) / kMeasuringSize;
}

Image drawEmoji(const std::string& emoji)
{
    const std::lock_guard lock(fontMutex);
    static TTF_Font* const font = openFont(kEmojiFont, kEmojiSize);
    // Only the first code point is looked up, while the whole text is drawn, so a sequence with
    // modifiers is judged by its start.
    const bool known = TTF_GlyphIsProvided32(font, g_utf8_get_char_validated(emoji.c_str(), -1));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> glyph(
        known ? TTF_RenderUTF8_Blended(font, emoji.c_str(), {255, 255, 255, 255}) : nullptr, SDL_FreeSurface);
    if (!glyph)
        throw BadValue(fmt::format("the emoji font has no \"{}\"", emoji));
    Image image(glyph->w, glyph->h);
    // RGBA32 means the byte order red, green, blue, alpha on every platform, which is the order of
    // Image.
    SDL_ConvertPixels(glyph->w, glyph->h, glyph->format->format, glyph->pixels, glyph->pitch, SDL_PIXELFORMAT_RGBA32,
                      image.pixels.data(), image.width * int(sizeof(Image::Pixel)));
    return image;
}

} // namespace pack
