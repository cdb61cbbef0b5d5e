#pragma once

#include "engine/base/Geometry.h"
#include "engine/gfx/Pictures.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

enum class Blend { Normal, Additive };

/// How a picture is put on the screen. The colour multiplies it.
struct Paint {
    Color color = kWhite;
    Blend blend = Blend::Normal;
    bool grey = false;
    /// Only the picture's shape is drawn, filled with the colour: a silhouette.
    bool flat = false;
    bool flipX = false;
    bool flipY = false;
};

/// A rectangle of a texture, in pixels from its top left corner, and where it goes.
struct Patch {
    Rect source;
    Rect target;
};

/// One frame's drawing as batches of quads, built without GL. A draw joins an earlier batch of its texture whenever it
/// overlaps nothing drawn since, so the picture is that of the order given and the draw calls are few.
class DrawList {
public:
    /// A box in screen points, by its edges.
    struct Box {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;

        bool overlaps(const Box& other) const
        {
            return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
        }
        bool operator==(const Box&) const = default;
    };

    /// The colour is premultiplied; an additive one has no alpha. `grey`, `solid` and `flat` are 0 or 255.
    struct Vertex {
        float x, y, u, v;
        Color color;
        std::uint8_t grey, solid, flat;
    };

    /// Each open mask owns one stencil bit, which is set where its content may be drawn.
    struct Stencil {
        /// Only pixels with all these bits are touched.
        std::uint8_t required = 0;
        /// A mask's shape draws no colour. It sets the written bit instead, or clears it when inverted.
        bool shapesMask = false;
        std::uint8_t written = 0;
        bool inverted = false;
        float alphaThreshold = 0;
    };

    /// One draw call: four vertices a quad.
    struct Batch {
        std::shared_ptr<Texture> texture;
        std::vector<Vertex> vertices;
        Box clip;
        Stencil stencil;
        /// The written stencil bit is first reset inside the clip.
        bool startsMask = false;
        Box bounds;
        std::vector<Box> draws;
    };

    /// Starts a frame on a screen of the given size in points; the buffers are kept for reuse.
    void reset(Size screen, float pixelsPerPoint = 1);
    Size screen() const { return screen_; }
    float pixelsPerPoint() const { return pixelsPerPoint_; }

    void picture(const Picture& picture, const Rect& target, const Transform& transform, const Paint& paint = {});
    /// The borders shrink when the target is too small for them. Zero insets stretch the whole picture.
    void nineSlice(const Picture& picture, const Rect& target, const Insets& insets, const Transform& transform,
                   const Paint& paint = {});
    /// Many parts of one texture as a single draw. Flipping is not applied.
    void patches(const std::shared_ptr<Texture>& texture, std::span<const Patch> patches, const Transform& transform,
                 const Paint& paint = {});
    void fill(const Rect& target, const Transform& transform, Color color);
    /// The polygon must be convex.
    void polygon(std::span<const Vec2> corners, const Transform& transform, Color color);

    /// Limits drawing to the rectangle's bounding box on the screen, within the clip that is already in force.
    void pushClip(const Rect& area, const Transform& transform);
    void popClip();
    /// False when nothing inside the rectangle could be seen.
    bool isVisible(const Rect& area, const Transform& transform) const;

    /// What is drawn next is a mask: its pixels with an alpha above the threshold let the content through, or hold it
    /// back when inverted. A threshold of 1 takes whole quads. Masks nest eight deep; deeper ones hide nothing.
    void beginMask(bool inverted, float alphaThreshold);
    /// Ends the mask's shape and starts its content.
    void beginMasked();
    void endMask();

    std::span<const Batch> batches() const { return {batches_.data(), used_}; }
    int drawCalls() const;

private:
    void addQuad(const Patch& patch, Size textureSize, const Transform& transform, Vertex style);
    void commit(const std::shared_ptr<Texture>& texture);
    Batch& batchFor(const Texture* texture, const Box& bounds);
    Batch& startBatch();
    void setStencil(const Stencil& stencil);

    Size screen_;
    float pixelsPerPoint_ = 1;
    std::vector<Batch> batches_;
    std::size_t used_ = 0;
    /// Batches before this one were drawn under another stencil state.
    std::size_t firstOpen_ = 0;
    std::vector<Vertex> pending_;
    Box clip_{-1e9f, -1e9f, 1e9f, 1e9f};
    std::vector<Box> outerClips_;
    Stencil stencil_;
    std::vector<Stencil> outerStencils_;
};

} // namespace engine
