/*
 * Loads a picture by name and draws it into a box. The picture's own slices come first, then the
 * forced thirds, and the mode decides only when neither applies.
 */
#include "engine/ui/Skin.h"

#include <algorithm>

namespace engine {
namespace {

/// A middle squeezed to less is sampled so coarsely that its outline fades.
constexpr float kLeastMiddle = 18;

/// In a box too small for its borders the whole picture shrinks, so that round corners stay round.
void drawSliced(DrawList& list, const Picture& picture, const Insets& slice, const Rect& box,
                const Transform& transform, const Paint& paint)
{
    const auto least = [](float borders, float whole) {
        return std::clamp(borders + kLeastMiddle, 1.f, std::max(whole, 1.f));
    };
    // With borders of 20 and 20 in a picture 100 wide, the least width is 58, so a box 29 wide
    // gives a scale of 0.5. The smaller of the two directions rules both.
    const float scale = std::min({1.f, box.size.width / least(slice.left + slice.right, picture.size().width),
                                  box.size.height / least(slice.top + slice.bottom, picture.size().height)});
    // The box is enlarged by as much as the transform shrinks it, so the result still fills the
    // box.
    list.nineSlice(picture, {{}, box.size * (1 / scale)}, slice,
                   transform * Transform::from(box.origin, {scale, scale}, 0), paint);
}

} // namespace

void Skin::load(const std::string& name)
{
    // The test of `picture_` lets a name that gave no picture be asked for again.
    if (name == name_ && picture_)
        return;
    name_ = name;
    picture_ = name.empty() ? Picture{} : pictures::get(name);
}

void Skin::draw(DrawList& list, const Rect& box, const Transform& transform, const Paint& paint) const
{
    if (!picture_ || box.empty())
        return;
    const Size own = size();
    if (!picture_.slice.isZero()) {
        drawSliced(list, picture_, picture_.slice, box, transform, paint);
    } else if (sliced_) {
        const Insets thirds{own.width / 3, own.height / 3, own.width / 3, own.height / 3};
        drawSliced(list, picture_, thirds, box, transform, paint);
    } else if (mode_ == PictureMode::Stretch) {
        list.picture(picture_, box, transform, paint);
    } else {
        // A picture of 100 by 50 in a box of 200 by 200 has ratios 2 and 4: Fit shows it at 200 by
        // 100, the remaining mode at 400 by 200, past the box.
        const auto [least, most] = std::minmax({box.size.width / own.width, box.size.height / own.height});
        const Size shown = own * (mode_ == PictureMode::Fit ? least : most);
        list.picture(picture_, {box.center() - shown.center(), shown}, transform, paint);
    }
}

} // namespace engine
