/*
 * Turns pictures, nine-slices and convex polygons into quads and gathers them into batches. The
 * drawing methods write vertices to pending_ and end in commit, which drops a draw whose bounds
 * lie outside the clip and adds the others to the batch that batchFor picks. Clip and mask states
 * are a current value with a stack of outer ones, so pushClip needs its popClip, and a mask runs
 * through beginMask, beginMasked and endMask in that order. reset starts the next frame.
 */
#include "engine/gfx/DrawList.h"

#include "engine/gfx/Texture.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

using Box = DrawList::Box;
using Vertex = DrawList::Vertex;

constexpr std::size_t kStencilBits = 8;
/// How many batches back a draw looks for one to join.
constexpr std::size_t kLookBack = 32;

Box unite(const Box& a, const Box& b)
{
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

Box intersect(const Box& a, const Box& b)
{
    return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right), std::min(a.top, b.top)};
}

bool hasArea(const Box& box)
{
    return box.left < box.right && box.bottom < box.top;
}

// Reads the first point before the loop, so the range must not be empty.
template <class Points>
Box boundsOf(const Points& points)
{
    Box box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const auto& point : points)
        box = unite(box, {point.x, point.y, point.x, point.y});
    return box;
}

/// Anticlockwise from the lower left.
std::array<Vec2, 4> cornersOf(const Rect& rect, const Transform& transform)
{
    return {transform.apply(rect.origin), transform.apply(Vec2{rect.right(), rect.bottom()}),
            transform.apply(Vec2{rect.right(), rect.top()}), transform.apply(Vec2{rect.left(), rect.top()})};
}

// The colour is premultiplied, with 127 added to round to the nearest: channel 150 at alpha 100
// becomes 15127 / 255 = 59, where plain division gives 58. Additive paint gets alpha 0, so that a
// premultiplied blend keeps all of the target beneath it; a mask's shape keeps its alpha.
Vertex styleOf(const Paint& paint, bool solid, bool inMask)
{
    const Color color = paint.color;
    const auto scaled = [&](std::uint8_t channel) {
        return static_cast<std::uint8_t>((channel * color.a + 127) / 255);
    };
    const bool additive = paint.blend == Blend::Additive && !inMask;
    Vertex style{};
    style.color = {scaled(color.r), scaled(color.g), scaled(color.b), additive ? std::uint8_t{0} : color.a};
    style.grey = paint.grey ? 255 : 0;
    style.solid = solid ? 255 : 0;
    style.flat = paint.flat ? 255 : 0;
    return style;
}

/// The four cuts along one axis of a nine-slice, in the texture and on the target.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

// Borders that do not fit shrink on the target only: 30 and 50 on a length of 40 cut it at 0, 15,
// 15 and 40. A negative source length walks backwards: from 100 with length -100, borders of 10
// and 20 cut at 100, 90, 20 and 0.
Cuts cut(float sourceStart, float sourceLength, float start, float length, float before, float after)
{
    const float shrink = before + after > length ? length / (before + after) : 1;
    const float direction = sourceLength < 0 ? -1 : 1;
    const float sourceEnd = sourceStart + sourceLength;
    return {{sourceStart, sourceStart + direction * before, sourceEnd - direction * after, sourceEnd},
            {start, start + before * shrink, start + length - after * shrink, start + length}};
}

// A flipped axis starts at the far edge and has a negative size: x 10 and width 20 become 30 and
// -20, so addQuad gets its left and right swapped.
Rect flipped(const Rect& source, const Paint& paint)
{
    return {paint.flipX ? source.origin.x + source.size.width : source.origin.x,
            paint.flipY ? source.origin.y + source.size.height : source.origin.y,
            paint.flipX ? -source.size.width : source.size.width,
            paint.flipY ? -source.size.height : source.size.height};
}

// Depth counts from 1: depth 1 gives 1, depth 8 gives 128, and deeper masks get 0, which adds
// nothing to the required bits.
std::uint8_t stencilBit(std::size_t depth)
{
    return depth <= kStencilBits ? static_cast<std::uint8_t>(1u << (depth - 1)) : 0;
}

} // namespace

void DrawList::reset(Size screen, float pixelsPerPoint)
{
    // commit gives a batch a texture only when it has none, and startBatch leaves the old one in
    // place, so last frame's textures must be let go here.
    for (std::size_t i = 0; i < used_; ++i)
        batches_[i].texture.reset();
    screen_ = screen;
    pixelsPerPoint_ = pixelsPerPoint;
    used_ = firstOpen_ = 0;
    clip_ = {0, 0, screen.width, screen.height};
    stencil_ = {};
    outerClips_.clear();
    outerStencils_.clear();
}

void DrawList::picture(const Picture& picture, const Rect& target, const Transform& transform, const Paint& paint)
{
    const Patch patch{flipped(picture.rect, paint), target};
    patches(picture.texture, {&patch, 1}, transform, paint);
}

void DrawList::nineSlice(const Picture& picture, const Rect& target, const Insets& insets, const Transform& transform,
                         const Paint& paint)
{
    if (target.empty())
        return;
    const Rect source = flipped(picture.rect, paint);
    // On a flipped axis the source starts at its far edge, so the two insets change places as
    // well.
    const Cuts across = cut(source.origin.x, source.size.width, target.origin.x, target.size.width,
                            paint.flipX ? insets.right : insets.left, paint.flipX ? insets.left : insets.right);
    // Texture rows run downwards, the target upwards.
    const Cuts up = cut(source.origin.y + source.size.height, -source.size.height, target.origin.y, target.size.height,
                        paint.flipY ? insets.top : insets.bottom, paint.flipY ? insets.bottom : insets.top);
    std::array<Patch, 9> pieces;
    std::size_t count = 0;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Patch piece{Rect{across.source[column], up.source[row + 1],
                                   across.source[column + 1] - across.source[column],
                                   up.source[row] - up.source[row + 1]},
                              {across.target[column], up.target[row], across.target[column + 1] - across.target[column],
                               up.target[row + 1] - up.target[row]}};
            // An inset of zero makes empty pieces; with all four at zero only the middle one is
            // left.
            if (!piece.target.empty())
                pieces[count++] = piece;
        }
    }
    patches(picture.texture, {pieces.data(), count}, transform, paint);
}

void DrawList::patches(const std::shared_ptr<Texture>& texture, std::span<const Patch> patches,
                       const Transform& transform, const Paint& paint)
{
    if (!texture || (paint.color.a == 0 && !stencil_.shapesMask))
        return;
    const Vertex style = styleOf(paint, false, stencil_.shapesMask);
    for (const Patch& patch : patches)
        addQuad(patch, texture->size(), transform, style);
    commit(texture);
}

void DrawList::fill(const Rect& target, const Transform& transform, Color color)
{
    polygon(cornersOf(target, {}), transform, color);
}

// Five corners give the quads 0, 1, 2, 3 and 0, 3, 4, 4. Fewer than three give none, and commit
// then has nothing to add.
void DrawList::polygon(std::span<const Vec2> corners, const Transform& transform, Color color)
{
    if (color.a == 0 && !stencil_.shapesMask)
        return;
    Vertex vertex = styleOf({.color = color}, true, stencil_.shapesMask);
    // A fan of quads; with an odd number of corners the last one repeats a corner.
    for (std::size_t i = 1; i + 1 < corners.size(); i += 2) {
        for (std::size_t corner : {std::size_t{0}, i, i + 1, std::min(i + 2, corners.size() - 1)}) {
            const Vec2 point = transform.apply(corners[corner]);
            vertex.x = point.x;
            vertex.y = point.y;
            pending_.push_back(vertex);
        }
    }
    commit(nullptr);
}

void DrawList::pushClip(const Rect& area, const Transform& transform)
{
    outerClips_.push_back(clip_);
    clip_ = intersect(clip_, boundsOf(cornersOf(area, transform)));
}

void DrawList::popClip()
{
    clip_ = outerClips_.back();
    outerClips_.pop_back();
}

// Clips that do not meet leave a box with crossed edges, which overlaps alone could accept: a clip
// from 10 to 5 passes its test against a box from 0 to 20. Hence hasArea as well.
bool DrawList::isVisible(const Rect& area, const Transform& transform) const
{
    return hasArea(clip_) && clip_.overlaps(boundsOf(cornersOf(area, transform)));
}

void DrawList::beginMask(bool inverted, float alphaThreshold)
{
    // Pushed first, so that the stack's size is this mask's depth, counted from 1.
    outerStencils_.push_back(stencil_);
    setStencil({0, true, stencilBit(outerStencils_.size()), inverted, alphaThreshold});
    // The batch is started before any shape is drawn, so that the bit is reset even for a mask
    // that stays empty.
    startBatch().startsMask = true;
}

void DrawList::beginMasked()
{
    // Copies the state from outside the mask and leaves it on the stack for endMask. Content of a
    // second mask inside a first requires 1 | 2 = 3, so it must pass both.
    Stencil content = outerStencils_.back();
    content.required |= stencilBit(outerStencils_.size());
    setStencil(content);
}

void DrawList::endMask()
{
    setStencil(outerStencils_.back());
    outerStencils_.pop_back();
}

int DrawList::drawCalls() const
{
    return static_cast<int>(std::ranges::count_if(batches(), [](const Batch& batch) { return !batch.draws.empty(); }));
}

void DrawList::addQuad(const Patch& patch, Size textureSize, const Transform& transform, Vertex style)
{
    const float left = patch.source.origin.x / textureSize.width;
    const float right = (patch.source.origin.x + patch.source.size.width) / textureSize.width;
    const float top = patch.source.origin.y / textureSize.height;
    const float bottom = (patch.source.origin.y + patch.source.size.height) / textureSize.height;
    const std::array<Vec2, 4> corners = cornersOf(patch.target, transform);
    const std::array<Vec2, 4> texels{Vec2{left, bottom}, Vec2{right, bottom}, Vec2{right, top}, Vec2{left, top}};
    for (std::size_t i = 0; i < corners.size(); ++i)
        pending_.push_back(
            {corners[i].x, corners[i].y, texels[i].x, texels[i].y, style.color, style.grey, style.solid, style.flat});
}

void DrawList::commit(const std::shared_ptr<Texture>& texture)
{
    const Box bounds = pending_.empty() ? Box{} : intersect(boundsOf(pending_), clip_);
    if (hasArea(bounds)) {
        Batch& batch = batchFor(texture.get(), bounds);
        if (!batch.texture)
            batch.texture = texture;
        // A new batch's bounds are a box of zeros, and uniting with it would stretch them to the
        // origin.
        batch.bounds = batch.draws.empty() ? bounds : unite(batch.bounds, bounds);
        batch.draws.push_back(bounds);
        batch.vertices.insert(batch.vertices.end(), pending_.begin(), pending_.end());
    }
    pending_.clear();
}

DrawList::Batch& DrawList::batchFor(const Texture* texture, const Box& bounds)
{
    const auto overlapsDraw = [&](const Box& draw) { return draw.overlaps(bounds); };
    Batch* earliest = nullptr;
    // Goes back from the newest batch over at most 32, and never past a change of stencil state.
    for (std::size_t i = used_; i > firstOpen_ && used_ - i < kLookBack; --i) {
        Batch& batch = batches_[i - 1];
        if (batch.clip == clip_ && (!texture || !batch.texture || batch.texture.get() == texture))
            earliest = &batch;
        // Tested after the batch itself was considered: a draw may join a batch it overlaps,
        // because it lands on top there, but it must not slip beneath that batch into an earlier
        // one.
        if (batch.bounds.overlaps(bounds) && std::any_of(batch.draws.rbegin(), batch.draws.rend(), overlapsDraw))
            break;
    }
    // The earliest batch leaves the most room for what is drawn on top of this.
    return earliest ? *earliest : startBatch();
}

// Adding an element can move the others, so a reference to a batch holds only until the next call.
DrawList::Batch& DrawList::startBatch()
{
    if (used_ == batches_.size())
        batches_.emplace_back();
    Batch& batch = batches_[used_++];
    batch.vertices.clear();
    batch.draws.clear();
    batch.clip = clip_;
    batch.stencil = stencil_;
    batch.startsMask = false;
    batch.bounds = {};
    return batch;
}

void DrawList::setStencil(const Stencil& stencil)
{
    stencil_ = stencil;
    // A batch has one stencil state, and the bits change in drawing order, so no later draw may
    // join a batch from before the change.
    firstOpen_ = used_;
}

} // namespace engine
