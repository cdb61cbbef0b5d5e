#pragma once

#include "engine/gfx/Image.h"

#include <memory>

namespace engine {

/// Something to draw from: a picture file that stays undecoded until it is first drawn, or a canvas in memory.
/// It knows nothing of GL; the renderer keeps the uploaded copy and drops it once the texture is gone.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// A compact texture is stored in 16 bits without alpha.
    Texture(std::string path, Size size, bool compact) : path_(std::move(path)), size_(size), compact_(compact) {}
    /// The canvas holds premultiplied pixels.
    explicit Texture(Image canvas) : size_(canvas.width, canvas.height), canvas_(std::move(canvas)) {}

    Size size() const { return size_; }
    const std::string& path() const { return path_; }
    bool isCompact() const { return compact_; }
    bool isCanvas() const { return path_.empty(); }
    std::size_t bytes() const { return static_cast<std::size_t>(size_.width * size_.height) * (compact_ ? 2 : 4); }

    /// A range of rows from the top; `end` is one past the last.
    struct Rows {
        int begin = 0;
        int end = 0;
    };

    const Image& canvas() const { return canvas_; }
    /// Gives the canvas for changing the given rows.
    Image& editCanvas(Rows rows);
    /// The rows edited since the last call.
    Rows takeEditedRows();

private:
    std::string path_;
    Size size_;
    bool compact_ = false;
    Image canvas_;
    Rows edited_;
};

} // namespace engine
