/*
 * Turns picture names into a texture plus a rectangle of it, opening sheets and files on first
 * use. All state sits in one cache: textures by full path, sheets by path, frames by name, and the
 * pack's index. A look-up tries the known frames, then the index, which may open a sheet, then
 * plain files. Pictures share ownership of their texture, so emptying the cache never invalidates
 * one already handed out, and the purges read reference counts to tell what is still in use.
 */
#include "engine/gfx/Pictures.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/gfx/Texture.h"

#include <unordered_map>
#include <utility>

namespace engine {

// Moves the area into texture coordinates, then cuts it to this picture, so that a part cannot
// show a neighbouring frame. With a rect of 40 by 40 at (100, 50), the area at (30, 0) of 20 by 10
// gives 10 by 10 at (130, 50). The part has no slice.
Picture Picture::part(const Rect& area) const
{
    return {texture, rect.intersection({rect.origin + area.origin, area.size}), {}};
}

namespace pictures {
namespace {

constexpr const char* kIndexPath = "images/index.json";
constexpr std::string_view kPictureFolder = "images/";
constexpr std::string_view kAnimationFolder = "bones/";

template <class Value>
using ByName = std::unordered_map<std::string, Value>;

/// A loaded sheet. A held one was asked for by name and outlasts purges.
struct Sheet {
    std::shared_ptr<Texture> texture;
    bool held = false;
};

/// A frame of a loaded sheet.
struct Frame {
    // Points into the sheet cache, whose elements keep their address when the map grows. Frames
    // must go before their sheet does.
    const Sheet* sheet = nullptr;
    Rect rect;
    Insets slice;
};

/// Everything that is cached. Textures are kept by full path, those of sheets too.
struct Cache {
    ByName<std::shared_ptr<Texture>> textures;
    ByName<Sheet> sheets;
    ByName<Frame> frames;
    // Empty until the first look-up that needs it.
    std::optional<ByName<std::string>> index;
    bool compact = false;
    bool purgeAsked = false;
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

// Keyed by full path, so that different spellings of one file share a texture. The compact flag
// counts only for a texture opened here; a cached one is returned as it is. A failed measure is
// not cached, so the next look-up tries the file again.
std::shared_ptr<Texture> openTexture(const std::string& path, bool compact)
{
    const std::string fullPath = files::fullPath(path);
    if (const auto found = cache().textures.find(fullPath); found != cache().textures.end())
        return found->second;
    const std::optional<Size> size = Image::measure(fullPath);
    return size ? cache().textures[fullPath] = std::make_shared<Texture>(fullPath, *size, compact) : nullptr;
}

Frame readFrame(const Sheet& sheet, Json frame)
{
    const Json rect = frame["rect"];
    const Json slice = frame["slice"];
    return {&sheet,
            {rect.at(0).asFloat(), rect.at(1).asFloat(), rect.at(2).asFloat(), rect.at(3).asFloat()},
            {slice.at(0).asFloat(), slice.at(1).asFloat(), slice.at(2).asFloat(), slice.at(3).asFloat()}};
}

// Gives the cached sheet or reads it together with its frames. Nothing is cached on failure.
Sheet* openSheet(const std::string& path)
{
    if (const auto found = cache().sheets.find(path); found != cache().sheets.end())
        return &found->second;
    const JsonDocument document = JsonDocument::load(path);
    // The texture is named relative to the sheet's folder: "ui/main.json" with "main.png" gives
    // "ui/main.png". Without a slash, npos + 1 wraps to 0 and the prefix is empty.
    const std::string texturePath = path.substr(0, path.rfind('/') + 1) + document.root()["texture"].asString();
    std::shared_ptr<Texture> texture = document.ok() ? openTexture(texturePath, false) : nullptr;
    if (!texture) {
        reportMissing(document.ok() ? texturePath : path);
        return nullptr;
    }
    Sheet& sheet = cache().sheets[path] = {std::move(texture)};
    // A frame name that another sheet already used now belongs to this one.
    for (const auto& [name, frame] : document.root()["frames"].members())
        cache().frames[std::string(name)] = readFrame(sheet, frame);
    return &sheet;
}

// Removes the frames first, since they point to the sheet. Returns the next sheet, so that a loop
// can go on after the erase.
ByName<Sheet>::iterator closeSheet(ByName<Sheet>::iterator sheet)
{
    std::erase_if(cache().frames, [&](const auto& frame) { return frame.second.sheet == &sheet->second; });
    return cache().sheets.erase(sheet);
}

/// True when only the sheet and the texture cache refer to its texture.
bool isUnused(const Sheet& sheet)
{
    // One reference is the sheet's and one the texture cache's; a picture in use adds a third.
    return sheet.texture.use_count() <= 2;
}

const ByName<std::string>& index()
{
    auto& known = cache().index;
    if (!known) {
        // Filled in before the file is read, so an index without entries counts as known too and
        // is not read again until `clear`.
        auto& read = known.emplace();
        const JsonDocument document = JsonDocument::load(kIndexPath);
        for (const auto& [frame, sheet] : document.root().members())
            read.emplace(frame, sheet.asView());
    }
    return *known;
}

Picture findFrame(const std::string& name)
{
    auto frame = cache().frames.find(name);
    if (frame == cache().frames.end()) {
        const auto listed = index().find(name);
        if (listed == index().end() || !openSheet(listed->second))
            return {};
        // Opening the sheet added its frames, so the name is looked up anew. It may still be
        // absent if the index lists a frame that the sheet lacks.
        frame = cache().frames.find(name);
    }
    if (frame == cache().frames.end())
        return {};
    return {frame->second.sheet->texture, frame->second.rect, frame->second.slice};
}

Picture findFile(const std::string& path)
{
    const std::shared_ptr<Texture> texture = openTexture(path, cache().compact);
    return texture ? Picture{texture, {Vec2{}, texture->size()}, {}} : Picture{};
}

} // namespace

Picture get(const std::string& name)
{
    Picture picture = find(name);
    if (!picture)
        reportMissing(name);
    return picture;
}

Picture find(const std::string& name)
{
    if (name.empty())
        return {};
    if (Picture frame = findFrame(name))
        return frame;
    // A name that starts with a slash is a full path and gets no further guesses.
    if (Picture file = findFile(name); file || name.starts_with('/'))
        return file;
    // A name with a folder may still be a packed frame: "images/ui/a.png" is tried as the frame
    // "ui/a.png". The first folder that matches decides.
    for (std::string_view folder : {kPictureFolder, kAnimationFolder})
        if (name.starts_with(folder))
            return findFrame(name.substr(folder.size()));
    return findFile(std::string(kPictureFolder) + name);
}

bool exists(const std::string& name)
{
    // A name in the index is answered without opening its sheet. Other names go through `find`,
    // which caches what it opens.
    return index().contains(name) || find(name);
}

bool loadSheet(const std::string& path)
{
    Sheet* sheet = openSheet(path);
    // Also holds a sheet that a look-up had opened before.
    if (sheet)
        sheet->held = true;
    return sheet != nullptr;
}

bool addSheet(const std::string& path)
{
    return openSheet(path) != nullptr;
}

void unloadSheet(const std::string& path)
{
    const auto sheet = cache().sheets.find(path);
    if (sheet == cache().sheets.end())
        return;
    // A texture still on show stays cached, so that loading the sheet again does not make a second copy.
    if (isUnused(sheet->second))
        cache().textures.erase(sheet->second.texture->path());
    // Comes last, because the texture's path is read through the sheet.
    closeSheet(sheet);
}

bool isSheetLoaded(const std::string& path)
{
    return cache().sheets.contains(path);
}

void forgetFile(const std::string& path)
{
    cache().textures.erase(files::fullPath(path));
}

void purgeUnused()
{
    // Sheets go first: closing one gives up its reference, so that the pass over the textures
    // below can drop its texture in the same purge.
    for (auto sheet = cache().sheets.begin(); sheet != cache().sheets.end();)
        sheet = !sheet->second.held && isUnused(sheet->second) ? closeSheet(sheet) : std::next(sheet);
    std::erase_if(cache().textures, [](const auto& texture) { return texture.second.use_count() == 1; });
}

void purgeUnusedSoon()
{
    cache().purgeAsked = true;
}

void purgeIfAsked()
{
    // The request is cleared as it is read, so several in one frame cause a single purge.
    if (std::exchange(cache().purgeAsked, false))
        purgeUnused();
}

void clear()
{
    // Resets the compact setting and a pending purge as well.
    cache() = {};
}

bool setCompact(bool compact)
{
    return std::exchange(cache().compact, compact);
}

std::size_t textureBytes()
{
    std::size_t bytes = 0;
    for (const auto& [path, texture] : cache().textures)
        bytes += texture->bytes();
    return bytes;
}

} // namespace pictures
} // namespace engine
