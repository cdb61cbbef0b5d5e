#pragma once

#include "engine/anim/format/SkeletonData.h"
#include "engine/gfx/DrawList.h"

#include <map>
#include <memory>

namespace engine {

/// Holds the pictures of one animation, and of those shown on its bones, and draws its poses.
class SkeletonPainter {
public:
    /// Looks up every picture at once, so that a missing one is reported even in a run that draws nothing.
    explicit SkeletonPainter(std::shared_ptr<const SkeletonData> data, int depth = 0);

    const SkeletonData& data() const { return *data_; }

    /// Every bone of that name shows the picture from now on, on its own pivot unless one is given.
    void replacePicture(const std::string& bone, Picture picture, std::optional<Vec2> pivot);

    void draw(DrawList& list, const Movement& movement, float time, const Transform& transform, Paint paint) const;

private:
    struct Replacement {
        Picture picture;
        std::optional<Vec2> pivot;
    };

    void prepare(const Bone& bone, int depth);
    void drawPicture(DrawList& list, const Bone& bone, const BonePose& pose, const Transform& transform,
                     const Paint& paint) const;
    void drawInner(DrawList& list, const Bone& bone, const BonePose& pose, const Transform& transform,
                   const Paint& paint) const;

    std::shared_ptr<const SkeletonData> data_;
    /// By the index of their names.
    std::vector<Picture> pictures_;
    std::map<std::string, Replacement> replacements_;
    std::map<std::string, std::unique_ptr<SkeletonPainter>> inner_;
};

} // namespace engine
