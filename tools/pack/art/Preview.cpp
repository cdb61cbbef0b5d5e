/*
 * Builds a contact sheet. The chosen pictures are zoomed, each gets a cell with room for a
 * caption, and the cells are packed on shelves. Background, patches and captions are then drawn as
 * one picture of their own, and the finished pictures are painted over their patches. Cell and
 * picture share an index throughout; packing works through pointers, so the order it uses does not
 * disturb that pairing.
 */
#include "tools/pack/art/Preview.h"

#include "tools/pack/Disk.h"
#include "tools/pack/Parallel.h"
#include "tools/pack/Text.h"
#include "tools/pack/art/ArtStep.h"
#include "tools/pack/art/Raster.h"
#include "tools/pack/art/Shelves.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace pack {

namespace {

constexpr int kPageWidth = 1600;
constexpr int kGap = 8;
constexpr int kCaptionHeight = 18;
// Leaves tiny pictures enough width for a caption.
constexpr int kNarrowestCell = 90;

std::vector<Picture> selectPictures(Build& build, const Folders& folders, const PreviewOptions& options)
{
    const std::string prefix = std::filesystem::relative(options.path, folders.source);
    // The source folder itself is "." relative to itself and is passed on as an empty prefix.
    std::vector<Picture> pictures = readPictures(build, prefix == "." ? "" : prefix);
    // An empty match is found in every name and so keeps all pictures.
    std::erase_if(pictures, [&](const Picture& p) { return p.name.find(options.match) == std::string::npos; });
    if (pictures.empty())
        throw std::runtime_error(fmt::format("{} has no such picture", options.path));
    // Only the pixel size is zoomed. The view stays, so the drawing is rendered at the new size
    // instead of being resampled. Tiny results are held at one pixel.
    for (Picture& picture : pictures) {
        picture.width = std::max(1, int(picture.width * options.zoom));
        picture.height = std::max(1, int(picture.height * options.zoom));
    }
    return pictures;
}

Element rectangle(const Box& box, const char* color)
{
    return makeElement("rect", {{"x", numberText(box.x)},
                                {"y", numberText(box.y)},
                                {"width", numberText(box.width)},
                                {"height", numberText(box.height)},
                                {"fill", color}});
}

// Serves both the patch and the painting, which keeps them aligned. A picture 40 wide in a cell of
// 90 starts 25 from the cell's left edge.
Box pictureBox(const Picture& picture, const Box& cell)
{
    return {cell.x + (cell.width - picture.width) / 2, cell.y + kGap, picture.width, picture.height};
}

// The page with the captions, and a patch that shows the bounds of each picture.
Image drawPage(const std::vector<Picture>& pictures, const std::vector<Box>& cells, const Box& bounds)
{
    Picture page;
    page.width = bounds.width;
    page.height = bounds.height;
    // The view matches the pixel size, so boxes can be used as coordinates directly. These fields
    // bypass setGeometry, whose limit on the sides does not apply here.
    page.view = {0, 0, double(page.width), double(page.height)};
    page.drawing = makeElement("g", {}, {rectangle(bounds, "#4b5563")});
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const Box& cell = cells[index];
        page.drawing.children.push_back(rectangle(pictureBox(pictures[index], cell), "#8b95a3"));
        // The caption is a label like those in art sources, lowered by rasterise, and "fit"
        // shrinks long names to the cell.
        page.drawing.children.push_back(makeElement("label",
                                                    {{"x", numberText(cell.x + cell.width / 2.0)},
                                                     {"y", numberText(cell.y + cell.height - kCaptionHeight / 2.0)},
                                                     {"size", "12"},
                                                     {"fit", numberText(cell.width - kGap)}},
                                                    {textRun(std::filesystem::path(pictures[index].name).stem())}));
    }
    return rasterise(page);
}

// The box must lie within the page and match the picture's size, as nothing is clipped.
void paintOver(Image& page, const Image& picture, const Box& box)
{
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            const Image::Pixel& over = picture.at(x, y);
            Image::Pixel& under = page.at(box.x + x, box.y + y);
            // Alpha is straight, so it serves as the share: 200 over 100 with alpha 51 gives 120.
            // The page's own alpha is left alone, as its background is opaque.
            for (std::size_t channel = 0; channel < 3; ++channel)
                under[channel] = std::uint8_t(std::lerp(under[channel], over[channel], over[3] / 255.0));
        }
    }
}

} // namespace

void writePreview(const Folders& folders, const PreviewOptions& options)
{
    Build build(folders);
    const std::vector<Picture> pictures = selectPictures(build, folders, options);
    // Sized in advance, because the pointers collected below must stay valid.
    std::vector<Box> cells(pictures.size());
    std::vector<Box*> order;
    for (const Picture& picture : pictures) {
        // The argument is evaluated before the pointer is added, so the old length is the index of
        // this picture's cell.
        Box* cell = order.emplace_back(&cells[order.size()]);
        cell->width = std::max(picture.width + kGap, kNarrowestCell);
        cell->height = picture.height + kGap + kCaptionHeight;
    }
    Box bounds;
    bounds.height = placeOnShelves(order, kPageWidth);
    // The sheet ends at the rightmost cell rather than at the full page width.
    for (const Box& cell : cells)
        bounds.width = std::max(bounds.width, cell.x + cell.width);

    Image page = drawPage(pictures, cells, bounds);
    // The calls write to one page without a lock, which relies on the cells not overlapping.
    parallelFor(pictures.size(), [&](std::size_t index) {
        paintOver(page, decodePng(picturePng(build, pictures[index])), pictureBox(pictures[index], cells[index]));
    });
    storeFile(folders.output, encodePng(page));
}

} // namespace pack
