/*
 * Draws a track and over it a filling whose length follows the percentage. The suggested size is
 * the track's if there is one, otherwise the filling's, whichever is set first.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>

namespace engine {

void ProgressBar::setPicture(const std::string& name)
{
    look_.filling.load(name);
    suggestSize((look_.track ? look_.track : look_.filling).size());
}

void ProgressBar::setTrack(const std::string& name, float padding)
{
    look_.track.load(name);
    look_.track.setMode(PictureMode::Stretch);
    look_.padding = padding;
    suggestSize((look_.track ? look_.track : look_.filling).size());
}

void ProgressBar::setPercent(float percent)
{
    // The comparison is false for NaN, which std::min() would pass on.
    look_.percent = percent > 0 ? std::min(percent, 100.f) : 0;
}

void ProgressBar::drawBar(DrawList& list, const DrawState& state, Size extent) const
{
    const Paint paint{.color = state.color, .grey = !isBright()};
    look_.track.draw(list, {{}, extent}, state.transform, paint);
    if (!look_.filling || look_.percent == 0)
        return;

    const float share = look_.percent / 100;
    const Rect room{look_.padding, look_.padding, extent.width - 2 * look_.padding, extent.height - 2 * look_.padding};
    const auto partOf = [this](Rect whole, float width) {
        return Rect{look_.reversed ? whole.right() - width : whole.left(), whole.bottom(), width, whole.size.height};
    };
    const Picture& picture = look_.filling.picture();
    if (picture.slice.isZero()) {
        const Size own = look_.filling.size();
        // Picture and room are cut by the same share, so nothing is squeezed: at 25 percent a
        // quarter of the picture covers a quarter of the room.
        list.picture(picture.part(partOf({{}, own}, own.width * share)), partOf(room, room.size.width * share),
                     state.transform, paint);
    } else {
        // The least that is not nothing shows as a round drop.
        const float width = std::max(room.size.width * share, std::min(room.size.height, room.size.width));
        // In a room of 200 by 20, 5 percent would be 10 wide but is drawn 20 wide, as wide as it
        // is high.
        look_.filling.draw(list, partOf(room, width), state.transform, paint);
    }
}

Widget* ProgressBar::cloneLook() const
{
    ProgressBar* copy = create();
    copy->look_ = look_;
    return copy;
}

} // namespace engine
