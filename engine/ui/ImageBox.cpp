/*
 * Shows one skin over the whole widget, greyed while it is not bright, and suggests the picture's
 * size whenever a picture is set.
 */
#include "engine/ui/ImageBox.h"

namespace engine {

ImageBox* ImageBox::create(const std::string& picture)
{
    auto* image = engine::create<ImageBox>();
    image->setPicture(picture);
    return image;
}

void ImageBox::setPicture(const std::string& name)
{
    skin_.load(name);
    suggestSize(skin_.size());
}

void ImageBox::setLengths(std::optional<float> width, std::optional<float> height)
{
    // One length of a picture that keeps its shape gives the other.
    const Size own = skin_.size();
    // At its own size of 200 by 100, a width of 50 alone scales by 0.25 to 50 by 25. Once the size
    // differs from the picture's, lengths are passed on unchanged.
    if (skin_.keepsShape() && size() == own && width.has_value() != height.has_value())
        setSize(own * (width ? *width / own.width : *height / own.height));
    else
        Widget::setLengths(width, height);
}

void ImageBox::drawLook(DrawList& list, const DrawState& state)
{
    skin_.draw(list, {{}, size()}, state.transform, {.color = state.color, .grey = !isBright()});
}

Widget* ImageBox::cloneLook() const
{
    ImageBox* copy = create();
    copy->skin_ = skin_;
    return copy;
}

} // namespace engine
