/*
 * Draws an animation at a given moment. Construction looks up the pictures and builds a nested
 * painter for each animation file that a bone shows; drawing poses a movement's bones, sorts them
 * by depth and sends each one's picture and then its inner animation to the draw list. The inner
 * animation goes through the same drawing code in its own painter, with the bone's transform and
 * paint handed down. Drawing changes no state of the painter, so time is the caller's to supply.
 */
#include "engine/anim/SkeletonPainter.h"

#include "engine/anim/SkeletonLibrary.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Stops an animation that shows itself.
constexpr int kDeepestNesting = 4;

Color colorOf(const BonePose& pose)
{
    // Colour tracks multiply without a bound, so the value is clamped before it becomes a byte:
    // 0.5 gives 128, and 1.7 gives 255.
    const auto byte = [&](int index) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(pose.tint[index], 0.0f, 1.0f) * 255));
    };
    return {byte(0), byte(1), byte(2), byte(3)};
}

Rect around(Vec2 pivot, Size size)
{
    // Puts the pivot at the origin, about which the transform works: a pivot of (0.5, 0.5) on 100
    // by 40 starts the rectangle at (-50, -20).
    return {Vec2(-pivot.x * size.width, -pivot.y * size.height), size};
}

} // namespace

// `data` must not be null. `pictures_` takes its size from `data_`, which is declared before it
// and therefore set first.
SkeletonPainter::SkeletonPainter(std::shared_ptr<const SkeletonData> data, int depth)
    : data_(std::move(data)), pictures_(data_->names.size())
{
    for (const Movement& movement : data_->movements)
        for (const Bone& bone : movement.bones)
            prepare(bone, depth);
}

void SkeletonPainter::prepare(const Bone& bone, int depth)
{
    // A plain rectangle keeps an empty slot here, since drawPicture fills it without a picture.
    for (const int index : bone.namesOf(Channel::Picture))
        if (!pictures_[index] && data_->names[index] != SkeletonData::kFill)
            pictures_[index] = pictures::get(data_->names[index]);
    // Bones that show the same file share one painter. An animation that shows itself gets
    // painters at depths 0 to 4, and the last one shows nothing inside.
    if (bone.skeleton.empty() || inner_.contains(bone.skeleton) || depth >= kDeepestNesting)
        return;
    // A file that fails to load leaves no entry, and drawInner then skips the bone.
    if (auto data = SkeletonLibrary::instance().load(bone.skeleton))
        inner_[bone.skeleton] = std::make_unique<SkeletonPainter>(std::move(data), depth + 1);
}

void SkeletonPainter::replacePicture(const std::string& bone, Picture picture, std::optional<Vec2> pivot)
{
    // A second call for the same name takes the place of the first. Bones of inner animations are
    // not reached.
    replacements_[bone] = {std::move(picture), pivot};
}

void SkeletonPainter::draw(DrawList& list, const Movement& movement, float time, const Transform& transform,
                           Paint paint) const
{
    const std::vector<BonePose> poses = movement.poseAt(time);
    std::vector<std::size_t> order;
    for (std::size_t index = 0; index < poses.size(); ++index)
        if (poses[index].shown && poses[index].tint[3] > 0)
            order.push_back(index);
    // Bones of equal z keep their order in the movement, so a child lies over its parent. An
    // unstable sort could make them flicker.
    std::ranges::stable_sort(order, {}, [&](std::size_t index) { return poses[index].z; });

    for (const std::size_t index : order) {
        const Bone& bone = movement.bones[index];
        const BonePose& pose = poses[index];
        // A bone that is not additive takes the blend it is given, so everything inside an
        // additive inner animation stays additive.
        const Paint own{.color = paint.color * colorOf(pose), .blend = bone.additive ? Blend::Additive : paint.blend};
        drawPicture(list, bone, pose, transform * pose.transform, own);
        drawInner(list, bone, pose, transform * pose.transform, own);
    }
}

void SkeletonPainter::drawPicture(DrawList& list, const Bone& bone, const BonePose& pose, const Transform& transform,
                                  const Paint& paint) const
{
    const auto show = [&](const Picture& picture, Vec2 pivot) {
        list.picture(picture, around(pivot, bone.size.value_or(picture.size())), transform, paint);
    };
    // A replacement goes first, and so appears even on a bone that has no picture at this moment.
    if (const auto replaced = replacements_.find(bone.name); replaced != replacements_.end())
        show(replaced->second.picture, replaced->second.pivot.value_or(bone.pivot));
    else if (pose.picture != Bone::kNone && data_->names[pose.picture] == SkeletonData::kFill)
        list.fill(around(bone.pivot, bone.size.value_or(Size())), transform, paint.color);
    else if (pose.picture != Bone::kNone)
        show(pictures_[pose.picture], bone.pivot);
}

void SkeletonPainter::drawInner(DrawList& list, const Bone& bone, const BonePose& pose, const Transform& transform,
                                const Paint& paint) const
{
    const auto inner = inner_.find(bone.skeleton);
    if (inner == inner_.end())
        return;
    const SkeletonPainter& painter = *inner->second;
    // Without a Play key the name is empty, which finds the first movement.
    const Movement* movement = painter.data().find(pose.play == Bone::kNone ? "" : data_->names[pose.play]);
    if (!movement)
        return;
    // With a length of 2 and a play time of 5, a loop shows time 1, and any other movement holds
    // its end at 2.
    const float time =
        movement->loop ? std::fmod(pose.playTime, movement->length) : std::min(pose.playTime, movement->length);
    painter.draw(list, *movement, time, transform, paint);
}

} // namespace engine
