/*
 * Draws the SVG art sources and writes them as loose images or as packed sheets with an index of
 * frames. Library definitions are merged first, then sources are expanded and references between
 * pictures resolved. The pictures are split by path into loose files and sheets. A sheet is laid
 * out before it is painted, because the layout yields both the places and the cache key. Sheets
 * hold pointers into a vector of pictures, which must stay unchanged until writing is done.
 */
#include "tools/pack/art/ArtStep.h"

#include "tools/pack/Json.h"
#include "tools/pack/Parallel.h"
#include "tools/pack/art/ArtSource.h"
#include "tools/pack/art/Raster.h"
#include "tools/pack/art/Reuse.h"
#include "tools/pack/art/Shelves.h"
#include "tools/pack/pets/PetStep.h"

#include <algorithm>

namespace pack {

namespace {

constexpr std::string_view kLibraryFolder = "art/";
// Marks a source as part of a sheet: "ui/icons.sheet/a.svg" belongs to the sheet with the stem
// "ui/icons".
constexpr std::string_view kSheetFolderEnd = ".sheet/";
// Each frame's edge is repeated this far outwards, so that filtering never reads a neighbour.
constexpr int kMargin = 2;

/// The frames of one sheet and their places on its texture, margins included.
struct Sheet {
    /// The output path without its extension.
    std::string stem;
    // Not owned. places[i] belongs to frames[i], so neither list may be reordered alone.
    std::vector<const Picture*> frames;
    std::vector<Box> places;
    Box page;
    std::string key;
};

[[noreturn]] void blame(const Picture& picture, std::string_view reason)
{
    throw SourceError(picture.drawing.file, picture.drawing.line, reason);
}

void claimName(std::map<std::string, const Picture*>& owners, const std::string& name, const Picture& picture)
{
    if (const auto [owner, isNew] = owners.emplace(name, &picture); !isNew)
        blame(picture, fmt::format("\"{}\" is also drawn at {}:{}", name, owner->second->drawing.file,
                                   owner->second->drawing.line));
}

std::string loosePath(const Picture& picture)
{
    if (!picture.name.ends_with(".png") && !picture.name.ends_with(".jpg"))
        blame(picture, "a loose picture's name must end in .png or .jpg");
    if (picture.name.find("..") != std::string::npos)
        blame(picture, "a loose picture must stay below its source's folder");
    // A source without a slash works too: rfind() gives npos, adding 1 wraps to 0, and the folder
    // is empty. "ui/main.svg" with "logo.png" gives "ui/logo.png".
    return picture.source.substr(0, picture.source.rfind('/') + 1) + picture.name;
}

std::string looseFile(Build& build, const Picture& picture)
{
    if (picture.name.ends_with(".png"))
        return picturePng(build, picture);
    // The JPEG is made from the cached PNG. The prefix keeps its key apart from that of the PNG,
    // which is stored under the bare raster key.
    return build.cached("jpeg " + rasterKey(picture),
                        [&] { return encodeJpeg(decodePng(picturePng(build, picture))); });
}

void layOut(Sheet& sheet)
{
    for (const Picture* frame : sheet.frames)
        sheet.places.push_back({0, 0, frame->width + 2 * kMargin, frame->height + 2 * kMargin});
    sheet.page = packBoxes(sheet.places);
    if (std::max(sheet.page.width, sheet.page.height) > kLargestSide)
        blame(*sheet.frames.back(), fmt::format("the sheet {0} outgrows {1} x {1} pixels", sheet.stem, kLargestSide));
    // The key covers the page size, the places and the raster keys, so a moved or redrawn frame
    // gives a new texture.
    sheet.key = fmt::format("sheet {} {}", sheet.page.width, sheet.page.height);
    for (std::size_t index = 0; index < sheet.frames.size(); ++index) {
        const Box& place = sheet.places[index];
        sheet.key += fmt::format(" {} {} {}", place.x, place.y, rasterKey(*sheet.frames[index]));
    }
}

std::string paintTexture(Build& build, const Sheet& sheet)
{
    Image texture(sheet.page.width, sheet.page.height);
    for (std::size_t index = 0; index < sheet.frames.size(); ++index) {
        const Image frame = decodePng(picturePng(build, *sheet.frames[index]));
        const Box& place = sheet.places[index];
        for (int y = 0; y < place.height; ++y) {
            // Clamping repeats the first and last rows into the margins: for a height of 20, y
            // runs from 0 to 23 and the rows read are 0, 0, 0, 1 and so on up to 19, 19, 19.
            const Image::Pixel* from = &frame.at(0, std::clamp(y - kMargin, 0, frame.height - 1));
            // fill_n() and copy_n() return the end of what they wrote, so left margin, row and
            // right margin follow on without further index arithmetic. The decoded frame must be
            // as wide as the picture says, or the row would not fit its box.
            Image::Pixel* to = std::fill_n(&texture.at(place.x, place.y + y), kMargin, from[0]);
            std::fill_n(std::copy_n(from, frame.width, to), kMargin, from[frame.width - 1]);
        }
    }
    return encodePng(texture);
}

std::string describe(const Sheet& sheet)
{
    std::vector<std::string> lines;
    for (std::size_t index = 0; index < sheet.frames.size(); ++index) {
        const Picture& frame = *sheet.frames[index];
        const Box& place = sheet.places[index];
        const std::string slice = frame.slice ? fmt::format(R"(,"slice":[{}])", fmt::join(*frame.slice, ",")) : "";
        // The rect leaves out the margin, so a 30 x 20 frame whose box is placed at 0, 0 is listed
        // as 2, 2, 30, 20.
        lines.push_back(fmt::format(R"({}:{{"rect":[{},{},{},{}]{}}})", jsonString(frame.name), place.x + kMargin,
                                    place.y + kMargin, frame.width, frame.height, slice));
    }
    const std::string texture = sheet.stem.substr(sheet.stem.rfind('/') + 1) + ".png";
    return fmt::format("{{\"texture\":{},\"frames\":{{\n{}\n}}}}\n", jsonString(texture), fmt::join(lines, ",\n"));
}

// Copies the sheets that are sources themselves, and gives their lines of the index.
std::vector<std::string> copyReadySheets(Build& build)
{
    std::vector<std::string> lines;
    for (const std::string& source : build.sources("", ".plist")) {
        const std::string text = build.read(source);
        const rapidjson::Document sheet = parseJson(source, text);
        build.write(source, text);
        // A .plist without an object of frames is still copied, but adds nothing to the index.
        if (!sheet.IsObject() || !sheet.HasMember("frames") || !sheet["frames"].IsObject())
            continue;
        for (const auto& frame : sheet["frames"].GetObject())
            lines.push_back(jsonString(frame.name.GetString()) + ':' + jsonString(source));
    }
    return lines;
}

std::string describeIndex(const std::vector<Sheet>& sheets, std::vector<std::string> lines)
{
    for (const Sheet& sheet : sheets) {
        for (const Picture* frame : sheet.frames)
            lines.push_back(jsonString(frame->name) + ':' + jsonString(sheet.stem + ".plist"));
    }
    return fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n"));
}

void writeSheets(Build& build, std::vector<Sheet>& sheets)
{
    // Must come first: isCached() and cached() below need the keys set here. Each call changes its
    // own sheet only.
    parallelFor(sheets.size(), [&](std::size_t index) { layOut(sheets[index]); });

    // Drawing the frames of all changed sheets first spreads one large sheet over every core.
    std::vector<const Picture*> needed;
    for (const Sheet& sheet : sheets) {
        if (!build.isCached(sheet.key))
            needed.insert(needed.end(), sheet.frames.begin(), sheet.frames.end());
    }
    // The result is dropped; the call is made to fill the cache that paintTexture() then draws on.
    parallelFor(needed.size(), [&](std::size_t index) { picturePng(build, *needed[index]); });

    parallelFor(sheets.size(), [&](std::size_t index) {
        const Sheet& sheet = sheets[index];
        build.write(sheet.stem + ".png", build.cached(sheet.key, [&] { return paintTexture(build, sheet); }));
        build.write(sheet.stem + ".plist", describe(sheet));
    });
    build.write("images/index.json", describeIndex(sheets, copyReadySheets(build)));
}

std::vector<Picture> expandSources(Build& build, std::string_view prefix)
{
    std::vector<Element> libraryFiles;
    std::vector<std::string> sources;
    for (const std::string& source : build.sources("", ".svg")) {
        if (source.starts_with(kLibraryFolder))
            libraryFiles.push_back(parseXml(source, build.read(source)));
        else if (source.starts_with(prefix))
            sources.push_back(source);
    }
    const Definitions library = loadLibrary(libraryFiles);
    // One slot per source lets the threads write without a lock and keeps the pictures in source
    // order, whichever finishes first.
    std::vector<std::vector<Picture>> bySource(sources.size());
    parallelFor(sources.size(), [&](std::size_t index) {
        bySource[index] = expandPictures(parseXml(sources[index], build.read(sources[index])), library);
    });

    std::vector<Picture> pictures;
    for (std::size_t index = 0; index < sources.size(); ++index) {
        for (Picture& picture : bySource[index])
            pictures.emplace_back(std::move(picture)).source = sources[index];
    }
    return pictures;
}

} // namespace

std::vector<Picture> readPictures(Build& build, std::string_view prefix)
{
    std::vector<Picture> pictures = expandSources(build, prefix);
    // A reused picture may come from a source outside the prefix, so a single reuse is enough to
    // read all sources again.
    if (!prefix.empty() && std::ranges::any_of(pictures, reusesPictures, &Picture::drawing))
        pictures = expandSources(build, "");
    // Pets are drawn by their own step; a picture that shows one reuses the pet's own face or body.
    std::vector<std::string> elsewhere;
    for (const std::string& name : reusedNames(pictures))
        if (std::ranges::find(pictures, name, &Picture::name) == pictures.end())
            elsewhere.push_back(name);
    // The pets go behind the drawn pictures and are cut off again after resolveReuse(), which must
    // therefore leave the order alone.
    const std::size_t drawn = pictures.size();
    for (Picture& pet : drawPetPictures(build, elsewhere))
        pictures.push_back(std::move(pet));
    resolveReuse(pictures);
    pictures.resize(drawn);
    // Drops what the second reading added, but only after the reuse that needed it is resolved.
    std::erase_if(pictures, [&](const Picture& picture) { return !picture.source.starts_with(prefix); });
    return pictures;
}

std::string picturePng(Build& build, const Picture& picture)
{
    return build.cached(rasterKey(picture), [&] { return encodePng(rasterise(picture)); });
}

// Writes nothing itself and does not look up the finished texture in the cache, though the frames
// still come through picturePng().
PackedSheet packSheet(Build& build, const std::string& stem, const std::vector<Picture>& frames)
{
    Sheet sheet;
    sheet.stem = stem;
    for (const Picture& frame : frames)
        sheet.frames.push_back(&frame);
    layOut(sheet);
    return {paintTexture(build, sheet), describe(sheet)};
}

void buildArt(Build& build)
{
    const std::vector<Picture> pictures = readPictures(build, "");
    // Frame names must be unique across all sheets, because the index maps a name to one sheet.
    // Loose files have their own map, since only their full paths must differ.
    std::map<std::string, const Picture*> frameOwners;
    std::map<std::string, const Picture*> fileOwners;
    std::vector<const Picture*> loose;
    std::vector<Sheet> sheets;
    for (const Picture& picture : pictures) {
        const std::size_t stemEnd = picture.source.find(kSheetFolderEnd);
        if (stemEnd == std::string::npos) {
            claimName(fileOwners, loosePath(picture), picture);
            loose.push_back(&picture);
            continue;
        }
        claimName(frameOwners, picture.name, picture);
        // The sources are sorted, so those of one sheet follow each other.
        if (const std::string stem = picture.source.substr(0, stemEnd); sheets.empty() || sheets.back().stem != stem)
            sheets.emplace_back().stem = stem;
        sheets.back().frames.push_back(&picture);
    }
    // All names are claimed by now, so a clash stops this step before it writes a file.
    parallelFor(loose.size(),
                [&](std::size_t index) { build.write(loosePath(*loose[index]), looseFile(build, *loose[index])); });
    writeSheets(build, sheets);
}

} // namespace pack
