#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

/// The borders of a picture that keep their size when it is stretched.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool isZero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

/// A rectangle of a texture, which it keeps alive. An empty picture draws nothing. One pixel is one point.
struct Picture {
    std::shared_ptr<Texture> texture;
    /// In pixels from the texture's top left corner.
    Rect rect;
    Insets slice;

    explicit operator bool() const { return texture != nullptr; }
    Size size() const { return rect.size; }
    /// The area measured from this picture's top left corner, cut down to what the picture really has.
    Picture part(const Rect& area) const;
};

/// The caches of sheets and picture files. A name is, in this order: a frame of a loaded sheet, a frame of any sheet
/// in the pack's index, a file, a file under "images/". Callers need not know how a picture was packed.
namespace pictures {

/// Reports a missing picture and gives an empty one.
Picture get(const std::string& name);
/// Like `get`, for pictures that may well be absent.
Picture find(const std::string& name);
bool exists(const std::string& name);

/// Keeps a sheet through purges until it is unloaded. A missing or broken sheet is reported.
bool loadSheet(const std::string& path);
/// Adds a sheet's frames as a look-up does: it goes with the next purge that finds none of its pictures in use.
bool addSheet(const std::string& path);
/// Pictures already handed out stay valid, and a later look-up loads the sheet again.
void unloadSheet(const std::string& path);
bool isSheetLoaded(const std::string& path);

/// Makes the next look-up of a picture file read it again.
void forgetFile(const std::string& path);
/// Drops the files, and the sheets that were only loaded on demand, that no picture uses any more.
void purgeUnused();
/// Purges at the end of the frame, once the nodes removed in it are freed. For a screen that closes.
void purgeUnusedSoon();
/// The engine calls this at the end of each frame.
void purgeIfAsked();
/// Forgets everything, the index included.
void clear();

/// While on, newly opened files become 16-bit textures without alpha. Sheets never do. Returns the previous setting.
bool setCompact(bool compact);
/// What the cached textures take once they are all drawn.
std::size_t textureBytes();

} // namespace pictures
} // namespace engine
