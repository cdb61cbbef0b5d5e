/*
 * Finds characters in one of two font files and draws them as coverage bitmaps. lookUp stores the
 * answer of search, from which advance takes the width and rasterise the face and glyph index.
 * rasterise then loads the outline, thickens it, sizes a blank bitmap around it and paints first
 * the band along the edges, if one is wanted, and then the glyph itself into the same bitmap.
 */
#include "engine/gfx/Font.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace engine {
namespace {

/// A font file and how it is drawn.
struct FaceFile {
    const char* path;
    FT_Int32 hinting;
    /// Added to every stroke, in font sizes: both faces are too thin for a game as they come.
    float extraWeight;
};

// Faces are searched in this order, and Entry::face is an index into it.
constexpr std::array kFaceFiles{
    FaceFile{"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", FT_LOAD_TARGET_LIGHT, 0.018f},
    FaceFile{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", FT_LOAD_NO_HINTING, 0.022f},
};

/// Outline coordinates are in 64ths of a pixel; transform factors are in 65536ths.
constexpr int kOutlineUnits = 64;
constexpr int kMatrixOne = 1 << 16;

FT_Pos toFixed(float pixels)
{
    return std::lround(pixels * kOutlineUnits);
}

bool isInvisible(char32_t character)
{
    const bool joinerOrDirection = character >= 0x200b && character <= 0x200f;
    const bool variationSelector = character >= 0xfe00 && character <= 0xfe0f;
    return character < U' ' || character == 0x7f || joinerOrDirection || variationSelector;
}

/// Adds a glyph's coverage to the bitmap, which it must lie within.
void paint(FT_Library library, FT_Outline& outline, Font::Bitmap& bitmap)
{
    // The shape is drawn into a buffer of its own and then added to the bitmap with 255 as the
    // limit: 200 and 100 give 255.
    std::vector<std::uint8_t> coverage(bitmap.coverage.size());
    FT_Bitmap target{};
    target.rows = static_cast<unsigned>(bitmap.rows);
    target.width = static_cast<unsigned>(bitmap.columns);
    target.pitch = bitmap.columns;
    target.buffer = coverage.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    // This changes the caller's outline in place: afterwards its x axis counts columns, not
    // pixels, and it has been moved. The shift follows the widening because bitmap.left is in
    // columns too.
    const FT_Matrix widen{FT_Fixed{Font::kColumnsPerPixel} * kMatrixOne, 0, 0, kMatrixOne};
    FT_Outline_Transform(&outline, &widen);
    FT_Outline_Translate(&outline, FT_Pos{-bitmap.left} * kOutlineUnits,
                         FT_Pos{bitmap.rows - bitmap.top} * kOutlineUnits);
    FT_Outline_Get_Bitmap(library, &outline, &target);
    for (std::size_t i = 0; i < coverage.size(); ++i)
        bitmap.coverage[i] = static_cast<std::uint8_t>(std::min(255, bitmap.coverage[i] + coverage[i]));
}

/// Paints a band of the given radius along the glyph's edges.
void paintEdges(FT_Library library, FT_Outline& outline, float radius, Font::Bitmap& bitmap)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, toFixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_UInt points = 0;
    FT_UInt contours = 0;
    FT_Outline band;
    if (FT_Stroker_ParseOutline(stroker, &outline, false) == 0 &&
        FT_Stroker_GetCounts(stroker, &points, &contours) == 0 &&
        FT_Outline_New(library, points, static_cast<FT_Int>(contours), &band) == 0) {
        // FT_Outline_New sets the counts to the full size and the export appends behind them, so
        // they must start from zero.
        band.n_points = 0;
        band.n_contours = 0;
        FT_Stroker_Export(stroker, &band);
        paint(library, band, bitmap);
        FT_Outline_Done(library, &band);
    }
    FT_Stroker_Done(stroker);
}

Font::Bitmap blankBitmapFor(const FT_Outline& outline, float margin)
{
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    const auto pixels = [](FT_Pos fixed) { return static_cast<float>(fixed) / kOutlineUnits; };
    Font::Bitmap bitmap;
    // Edges are rounded outwards so that nothing is cut off: an xMin of -0.3 with a margin of 1
    // gives -2.6 columns, so left is -3. Unlike left, top is in whole pixels.
    bitmap.left = static_cast<int>(std::floor((pixels(box.xMin) - margin) * Font::kColumnsPerPixel));
    bitmap.top = static_cast<int>(std::ceil(pixels(box.yMax) + margin));
    bitmap.columns = static_cast<int>(std::ceil((pixels(box.xMax) + margin) * Font::kColumnsPerPixel)) - bitmap.left;
    bitmap.rows = bitmap.top - static_cast<int>(std::floor(pixels(box.yMin) - margin));
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.columns) * bitmap.rows);
    return bitmap;
}

} // namespace

/// The open font files. One that is missing is reported once and then has no characters.
struct Font::Faces {
    FT_Library library = nullptr;
    std::array<std::optional<FT_Face>, kFaceFiles.size()> opened;

    Faces() { FT_Init_FreeType(&library); }
    // FreeType closes the faces along with their library, so they need no release of their own.
    ~Faces() { FT_Done_FreeType(library); }

    FT_Face get(std::size_t index)
    {
        // An empty optional means the file was not tried yet, a null face that it was tried and
        // could not be opened. This keeps a missing file from being opened and reported again.
        std::optional<FT_Face>& face = opened[index];
        if (!face) {
            FT_Face made = nullptr;
            if (FT_New_Face(library, kFaceFiles[index].path, 0, &made) != 0)
                reportMissing(kFaceFiles[index].path);
            face = made;
        }
        return *face;
    }
};

Font::Font() : faces_(std::make_unique<Faces>()) {}

Font::~Font() = default;

Font& Font::shared()
{
    static Font font;
    return font;
}

Font::Bitmap Font::rasterise(char32_t character, float size, float outline)
{
    const Entry entry = lookUp(character);
    if (entry.face < 0)
        return {};
    const FaceFile& file = kFaceFiles[entry.face];
    FT_Face face = faces_->get(entry.face);
    // At 72 dots per inch a point is a pixel, so the size is in pixels. A glyph without points,
    // such as a space, ends here as an empty bitmap.
    if (FT_Set_Char_Size(face, 0, toFixed(size), 72, 72) != 0 ||
        FT_Load_Glyph(face, entry.index, FT_LOAD_NO_BITMAP | file.hinting) != 0 || face->glyph->outline.n_points == 0)
        return {};

    FT_Outline& shape = face->glyph->outline;
    // Only sideways for the most part, which leaves the hinted horizontal edges on their pixels.
    const FT_Pos weight = toFixed(size * file.extraWeight);
    FT_Outline_EmboldenXY(&shape, weight, weight / 2);
    // Emboldening grows the shape to the right, so half of the growth is taken back to keep the
    // glyph centred on its advance.
    FT_Outline_Translate(&shape, -weight / 2, 0);
    Bitmap bitmap = blankBitmapFor(shape, outline);
    // The edges must come first, because paint leaves the shape widened and moved.
    if (outline > 0)
        paintEdges(faces_->library, shape, outline, bitmap);
    paint(faces_->library, shape, bitmap);
    return bitmap;
}

const Font::Entry& Font::lookUp(char32_t character)
{
    const auto found = entries_.find(character);
    // Failed searches are stored as well, so a character is searched for only once.
    return found != entries_.end() ? found->second : entries_.emplace(character, search(character)).first->second;
}

Font::Entry Font::search(char32_t character)
{
    if (character == U'\t')
        return search(U' ');
    if (isInvisible(character))
        return {};
    // Both faces are tried for the character itself before the replacement mark, and then the
    // question mark, stand in for it.
    for (char32_t wanted : {character, utf8::kReplacement, U'?'}) {
        for (std::size_t i = 0; i < kFaceFiles.size(); ++i) {
            FT_Face face = faces_->get(i);
            const FT_UInt index = face ? FT_Get_Char_Index(face, wanted) : 0;
            // Unscaled metrics are in font units: an advance of 600 at 1000 units per em is 0.6
            // font sizes, whatever size is drawn later.
            if (index != 0 && FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0)
                return {static_cast<int>(i), index,
                        static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM};
        }
    }
    return {};
}

} // namespace engine
