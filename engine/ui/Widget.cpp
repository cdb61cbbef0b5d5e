/*
 * Sizes, places, clones and draws widgets. A change of size goes through `resize`, which makes
 * decoration and child widgets follow by their placement rules, and these may resize and pass it
 * on in turn. Decoration is kept apart from the children, so entering, leaving, cleanup, cloning
 * and drawing must each be handed to it here.
 */
#include "engine/ui/Widget.h"

#include "engine/gfx/DrawList.h"

#include <cmath>

namespace engine {
namespace {

/// Where the anchor must stand for the span's pivot to lie at its place. A mirrored widget keeps its box.
float coordinate(const Span& span, float room, float length, float scale, float anchor)
{
    // With the place at 100, a length of 40, pivot 0 and anchor 0.2, the anchor stands at 108.
    // Mirrored, it stands at 132, and the box still spans 100 to 140.
    return span.place.of(room) + ((scale < 0 ? 1 - anchor : anchor) - span.pivot) * length * std::abs(scale);
}

} // namespace

Widget::Widget()
{
    setAnchor({0.5f, 0.5f});
}

Widget* Widget::parentWidget() const
{
    for (Node* node = parent(); node; node = node->parent())
        if (auto* widget = dynamic_cast<Widget*>(node))
            return widget;
    return nullptr;
}

void Widget::setSize(Size size)
{
    // From now on `suggestSize` has no effect.
    sizeGiven_ = true;
    resize(size);
}

void Widget::setLengths(std::optional<float> width, std::optional<float> height)
{
    if (width || height)
        setSize({width.value_or(size().width), height.value_or(size().height)});
}

void Widget::suggestSize(Size size)
{
    if (!sizeGiven_)
        resize(size);
}

void Widget::resize(Size size)
{
    if (size == this->size())
        return;
    // Names the base class, because the virtual `setSize` would mark the size as given and, in a
    // text, lead back here.
    Node::setSize(size);
    placeFollowers();
}

void Widget::placeFollowers()
{
    // Decoration follows the outer size, children the inner one, which is larger in a scroll area
    // that scrolls.
    for (Widget* part : decor_)
        part->follow(size());
    for (Node* child : children())
        if (auto* widget = dynamic_cast<Widget*>(child))
            widget->follow(innerSize());
}

void Widget::place(const Placement& placement, Size room)
{
    // The lengths go first, since the position is worked out from the size the widget really took.
    setLengths(placement.x.lengthIn(room.width), placement.y.lengthIn(room.height));
    setPosition({coordinate(placement.x, room.width, size().width, scaleX(), anchor().x),
                 coordinate(placement.y, room.height, size().height, scaleY(), anchor().y)});
    placed_ = Placed{placement, position(), size(), position(), size()};
}

void Widget::follow(Size room)
{
    if (!placed_)
        return;
    const auto& [across, up] = placed_->rule;
    // A length equal to the last one the rule gave is still the layout's. If the layout gave 300
    // and code set 250, the widget no longer stretches that way.
    const bool widens = across.stretches() && size().width == placed_->size.width;
    const bool heightens = up.stretches() && size().height == placed_->size.height;
    setLengths(widens ? across.lengthIn(room.width) : std::nullopt,
               heightens ? up.lengthIn(room.height) : std::nullopt);
    // Read back from the widget, which may not have taken exactly the length it was given.
    if (widens)
        placed_->size.width = size().width;
    if (heightens)
        placed_->size.height = size().height;

    // The new position is remembered as it is set, or the next change would take it for one set by
    // code. Without a stretch or a share of the room, the place does not depend on the room.
    if (x() == placed_->position.x && (widens || across.place.share != 0))
        setX(placed_->position.x = coordinate(across, room.width, size().width, scaleX(), anchor().x));
    if (y() == placed_->position.y && (heightens || up.place.share != 0))
        setY(placed_->position.y = coordinate(up, room.height, size().height, scaleY(), anchor().y));
}

void Widget::addDecor(Widget* decor)
{
    decor_.push_back(decor);
    // Decoration added to a running widget has missed its `onEnter`.
    if (isRunning())
        decor->onEnter();
}

Widget* Widget::clone() const
{
    // Comes first because creating a copy may set its size, touch switch and more, which the lines
    // below overwrite. It must not add decoration, which would then be there twice.
    Widget* copy = cloneLook();
    copy->copyPropertiesOf(*this);
    copy->enabled_ = enabled_;
    copy->bright_ = bright_;
    copy->sizeGiven_ = sizeGiven_;
    copy->placed_ = placed_;
    copy->animations_ = animations_;
    copy->setTouchable(touchable_);
    for (const Widget* part : decor_)
        copy->addDecor(part->clone());
    for (const Node* child : children())
        if (const auto* widget = dynamic_cast<const Widget*>(child))
            copy->addChild(widget->clone());
    return copy;
}

void Widget::onEnter()
{
    for (Widget* part : decor_)
        part->onEnter();
    Node::onEnter();
}

void Widget::onExit()
{
    dropTouch();
    for (Widget* part : decor_)
        part->onExit();
    Node::onExit();
}

void Widget::cleanup()
{
    for (Widget* part : decor_)
        part->cleanup();
    Node::cleanup();
}

void Widget::visit(DrawList& list, const DrawState& parent)
{
    if (!isDrawn())
        return;
    DrawState own = stateUnder(parent);
    if (const float scale = lookScale(); scale != 1 || pose_ != Pose{}) {
        const Vec2 centre = size().center();
        // Read from the right: the centre goes to the origin, is scaled and turned there, and goes
        // back with the pose's move added.
        own.transform = own.transform * Transform::from(centre + pose_.move, pose_.scale * scale, pose_.rotation) *
                        Transform{.tx = -centre.x, .ty = -centre.y};
        own.color = own.color * kWhite.withAlpha(pose_.opacity);
    }

    const bool clips = clipsChildren();
    if (clips)
        list.pushClip({{}, size()}, own.transform);
    drawBranch(list, parent, own);
    // Drawn before the clip is popped, so the overlay is clipped like the children.
    drawOverlay(list, own);
    if (clips)
        list.popClip();
}

void Widget::draw(DrawList& list, const DrawState& state)
{
    drawLook(list, state);
    // Decoration takes on the widget's opacity but not its tint.
    for (Widget* part : decor_)
        part->visit(list, {state.transform, kWhite.withAlpha(state.color.a)});
}

} // namespace engine
