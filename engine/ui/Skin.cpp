#include "engine/ui/Skin.h"

#include <algorithm>

namespace engine {

void Skin::load(const std::string& name)
{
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
        list.nineSlice(picture_, box, picture_.slice, transform, paint);
    } else if (sliced_) {
        list.nineSlice(picture_, box, {own.width / 3, own.height / 3, own.width / 3, own.height / 3}, transform, paint);
    } else if (mode_ == PictureMode::Stretch) {
        list.picture(picture_, box, transform, paint);
    } else {
        const auto [least, most] = std::minmax({box.size.width / own.width, box.size.height / own.height});
        const Size shown = own * (mode_ == PictureMode::Fit ? least : most);
        list.picture(picture_, {box.center() - shown.center(), shown}, transform, paint);
    }
}

} // namespace engine
