/*
 * Draws a button from its state and eases its give under a finger. drawLook chooses a skin and a
 * paint, then drawContent centres icon and caption as one group on top. The measuring methods
 * build on each other: the icon's room limits the caption's, and both widths decide where the
 * group starts. A touch starts a timer that moves press_, from which lookScale derives the
 * shrinking. All that makes up the appearance sits in look_, so a clone copies that alone and
 * starts at rest.
 */
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kPressTimer = "(press)";
constexpr float kPressRate = 30;
constexpr float kMostGive = 0.07f;    // of the size
constexpr float kMostGivePoints = 12; // which keeps a long row from shrinking visibly
constexpr float kSink = 4;            // how far the content goes down with a pressed picture's face
constexpr float kIconShare = 0.62f;
constexpr float kIconGap = 6;
constexpr float kMargin = 14;
constexpr Color kPressedShade{225, 220, 212};
constexpr Color kDisabledShade{205, 198, 190};

} // namespace

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled)
{
    auto* button = engine::create<Button>();
    button->setNormalPicture(normal);
    button->setPressedPicture(pressed);
    button->setDisabledPicture(disabled);
    return button;
}

Button::Button()
{
    setTouchable(true);
}

void Button::setNormalPicture(const std::string& name)
{
    look_.normal.load(name);
    suggestSize(look_.normal.size());
}

void Button::setMode(PictureMode mode)
{
    // The icon is left out and keeps its own mode.
    for (Skin* skin : {&look_.normal, &look_.pressed, &look_.disabled})
        skin->setMode(mode);
}

void Button::setIcon(const std::string& name, float size)
{
    look_.icon.load(name);
    look_.iconSize = size;
}

void Button::drawLook(DrawList& list, const DrawState& state)
{
    const Skin* skin = &look_.normal;
    Paint paint{.color = state.color};
    if (look_.silhouette)
        paint = {.color = state.color * *look_.silhouette, .flat = true};
    // Not being bright outranks being pressed. A state with a picture of its own uses it unshaded;
    // otherwise the normal picture is tinted. The tints multiply the paint's colour and so keep a
    // silhouette's.
    if (!isBright() && look_.disabled)
        skin = &look_.disabled;
    else if (!isBright())
        paint = {.color = paint.color * kDisabledShade, .grey = true, .flat = paint.flat};
    else if (isPressed() && look_.pressed)
        skin = &look_.pressed;
    else if (isPressed())
        paint.color = paint.color * kPressedShade;
    skin->draw(list, {{}, size()}, state.transform, paint);
    drawContent(list, state, skin == &look_.pressed ? kSink : 0);
}

void Button::drawContent(DrawList& list, const DrawState& state, float sink)
{
    // With a dim colour set, the icon keeps its colours too, and only the caption changes.
    const bool greyed = !isBright() && !look_.dimColor;
    const float side = iconSide();
    const float room = captionRoom();
    float captionWidth = 0;
    if (!caption().empty()) {
        // Must come before measuring, because the style and the box it sets decide how far the
        // text shrinks.
        dressCaption(greyed, room);
        captionWidth = look_.caption.textSize().width;
    }

    const Vec2 start = contentStart(captionWidth, sink);
    look_.icon.draw(list, {start.x, start.y - side / 2, side, side}, state.transform,
                    {.color = state.color, .grey = greyed});
    if (captionWidth > 0) {
        const Transform corner{.tx = start.x + iconRoom(), .ty = start.y - look_.caption.size().height / 2};
        look_.caption.draw(list, state.transform * corner, state.color);
    }
}

Rect Button::shownTextBox() const
{
    if (caption().empty())
        return {};
    // Until it is first drawn the caption has not been shrunk into its room.
    const Vec2 start = contentStart(std::min(look_.caption.textSize().width, captionRoom()), 0);
    const Rect letters = look_.caption.textBox();
    return {letters.origin + Vec2{start.x + iconRoom(), start.y - look_.caption.size().height / 2}, letters.size};
}

float Button::iconSide() const
{
    // Without a size of its own the icon follows the shorter side: 200 by 60 gives 60 * 0.62 =
    // 37.2.
    return look_.iconSize > 0 ? look_.iconSize : std::min(size().width, size().height) * kIconShare;
}

float Button::iconRoom() const
{
    // The gap counts only when a caption follows, so an icon alone stands exactly in the middle.
    return !look_.icon ? 0 : iconSide() + (caption().empty() ? 0 : kIconGap);
}

float Button::captionRoom() const
{
    // Never below 1, so a button narrower than its margins and icon still gives the caption a
    // positive width.
    return std::max(size().width - 2 * kMargin - iconRoom(), 1.f);
}

Vec2 Button::contentStart(float captionWidth, float sink) const
{
    // For a button 200 wide, an icon room of 43.2 and a caption of 80, the group is 123.2 wide and
    // starts at 100 - 61.6 = 38.4.
    return size().center() + Vec2{-(iconRoom() + captionWidth) / 2, look_.lift - sink};
}

/// A text block lays itself out anew after every change, so it is only told of real ones.
void Button::dressCaption(bool greyed, float room)
{
    TextStyle style = look_.style;
    // The caption is placed by its left end, so any alignment in the given style is overridden.
    style.align = TextAlign::Left;
    if (greyed)
        style.outlineColor = style.shadowColor = kGreyedOutline;
    else if (!isBright() && look_.dimColor)
        style.color = *look_.dimColor;
    if (style != look_.caption.style())
        look_.caption.setStyle(style);
    if (room != look_.caption.box().size.width)
        look_.caption.setBox({.size = {room, 0}, .wrap = false, .shrink = true});
}

float Button::lookScale() const
{
    // Below about 171 points the share decides, above it the points: fully pressed, a length of
    // 100 scales to 0.93 and one of 400 to 0.97, which is 12 points less. The 1 guards against an
    // empty size.
    return 1 - press_ * std::min(kMostGive, kMostGivePoints / std::max({size().width, size().height, 1.f}));
}

Widget* Button::cloneLook() const
{
    Button* copy = create();
    copy->look_ = look_;
    return copy;
}

Rect Button::touchArea() const
{
    const Size box = size();
    const Size kept{box.width * look_.touchShare, box.height * look_.touchShare};
    // A share of 0.8 on 100 by 50 keeps 80 by 40, starting at 10, 5.
    return {{(box.width - kept.width) / 2, (box.height - kept.height) / 2}, kept};
}

void Button::touched(TouchPhase, const Touch&)
{
    // One timer serves both press and release, so a touch during the easing must not start
    // another.
    if (!isScheduled(kPressTimer))
        schedule(kPressTimer, 0, [this](float dt) { easePress(dt); });
}

void Button::easePress(float dt)
{
    // The exponential makes the easing independent of the frame rate. At 60 frames a second about
    // 0.61 of the distance remains after each frame, so a press goes from 0 to 0.39 in the first.
    press_ = std::lerp(isPressed() ? 1.f : 0.f, press_, std::exp(-kPressRate * dt));
    // The easing never quite reaches 0, so it is cut off here; while the button is held the timer
    // keeps running.
    if (!isPressed() && press_ < 0.01f) {
        press_ = 0;
        unschedule(kPressTimer);
    }
}

} // namespace engine
