/*
 * Turns a tree of widget descriptions into placed widgets in two passes. The first runs bottom up:
 * build() makes each widget, measures its children in the room it offers them, and lets a flow
 * take the lengths it lacks from its content. The second runs top down: finish() places a widget,
 * then builds its decor and attaches decor and children to it. A ruler takes part in the measuring
 * but has no widget, so attach() restates its members' places for the ruler's parent and adds them
 * there.
 */
#include "engine/ui/LayoutBuilder.h"

#include "engine/ui/LayoutFlow.h"
#include "engine/ui/ScrollArea.h"

#include <algorithm>

namespace engine {
namespace {

using Kind = WidgetSpec::Kind;

constexpr Length kWhole{1, 0};

/// The same length in the terms of the room that `whole` is measured in.
Length within(const Length& part, const Length& whole)
{
    // Half plus 10 points of a whole that is its parent's full length less 40 comes to {0.5, 0.5 *
    // -40 + 10}, which is half of that parent less 10.
    return {part.share * whole.share, part.share * whole.points + part.points};
}

/// Restates a span inside a ruler for the ruler's parent.
Span liftedOut(Span span, const Span& ruler)
{
    // A ruler flows, so its length has been fitted to its content by now.
    const Length rulerLength = ruler.length.value_or(kWhole);
    // Subtracting the pivot measures the member from the point where the ruler is tied instead of
    // from its low edge. With a ruler 200 long, centred at {0.5, 0}, a member 30 points from its
    // low edge gets {0, -100 + 30} here and ends at {0.5, -70} in the parent.
    const Length place = within({span.place.share - ruler.pivot, span.place.points}, rulerLength);
    span.place = {ruler.place.share + place.share, ruler.place.points + place.points};
    if (span.length)
        span.length = within(*span.length, rulerLength);
    return span;
}

bool anyStretches(const std::vector<WidgetSpec>& specs, Span Placement::*axis)
{
    return std::ranges::any_of(specs, [axis](const WidgetSpec& spec) { return (spec.placement.*axis).stretches(); });
}

/// Adds the lengths that go without saying: a wrapper fills its parent, and so does a flow whose children stretch.
Placement impliedPlacement(const WidgetSpec& spec)
{
    Placement placement = spec.placement;
    const bool flows = spec.flow != WidgetSpec::Flow::None;
    const bool isBare = spec.picture.empty() && (spec.kind == Kind::Scroll || (spec.kind == Kind::Panel && !flows));
    const bool fills = isBare && !spec.placedAcross && !spec.placedUp;
    // A length that is already given stays. A flow is judged for each axis apart, so a row can
    // fill its parent's width and still take its height from its content.
    for (Span Placement::*axis : {&Placement::x, &Placement::y})
        if (!(placement.*axis).length && (fills || (flows && anyStretches(spec.children, axis))))
            (placement.*axis).length = kWhole;
    return placement;
}

/// A text grows away from the side that it is aligned or tied to.
Vec2 anchorOf(const LayoutItem& item)
{
    const WidgetSpec& spec = *item.spec;
    const bool isText = spec.kind == Kind::Text || spec.kind == Kind::Number;
    return spec.anchor.value_or(isText ? Vec2{item.placement.x.pivot, item.placement.y.pivot} : item.widget->anchor());
}

/// Builds bottom up, measuring each widget in the room that its parent is known to have, then places top down.
class Builder {
public:
    explicit Builder(const TextLookUp& texts) : texts_(texts) {}

    Widget* buildRoot(const WidgetSpec& spec, Size screen)
    {
        Placement placement = spec.placement;
        const bool takesFirstChild = spec.kind == Kind::Panel && spec.flow == WidgetSpec::Flow::None &&
                                     spec.picture.empty() && !spec.children.empty();
        // A bare panel at the root has no parent to fill, so a length that it lacks comes from its
        // first child, measured against the screen.
        if (takesFirstChild && !(placement.x.length && placement.y.length)) {
            const Size first = build(spec.children.front(), screen).size;
            placement.x.length = placement.x.length.value_or(Length{0, first.width});
            placement.y.length = placement.y.length.value_or(Length{0, first.height});
        }
        LayoutItem root = build(spec, screen, placement, makeWidget(spec, texts_));
        // Only the lengths of the root's placement survive; with place and pivot at zero its lower
        // left corner lies on the origin.
        root.placement = {{{}, 0, root.placement.x.length}, {{}, 0, root.placement.y.length}};
        root.widget->setAnchor({0, 0});
        finish(root, screen);
        return root.widget;
    }

private:
    LayoutItem build(const WidgetSpec& spec, Size room)
    {
        return build(spec, room, impliedPlacement(spec), spec.isRuler() ? nullptr : makeWidget(spec, texts_));
    }

    LayoutItem build(const WidgetSpec& spec, Size room, const Placement& placement, Widget* widget)
    {
        LayoutItem item{&spec, widget, placement, {}, {}};
        const auto width = placement.x.lengthIn(room.width);
        const auto height = placement.y.lengthIn(room.height);
        // The lengths must be set before the children are built, because innerSize() below is the
        // room that they are measured in.
        if (widget)
            widget->setLengths(width, height);

        // A flow without a length offers its children the room of its own parent, since its size
        // is known only once they have been measured.
        const bool flows = spec.flow != WidgetSpec::Flow::None;
        // Only a ruler has no widget, and a ruler flows.
        const Size inside =
            widget && !flows ? widget->innerSize() : Size{width.value_or(room.width), height.value_or(room.height)};
        for (const WidgetSpec& child : spec.children)
            item.children.push_back(build(child, inside));
        if (flows)
            fitToContent(item, arrangeFlow(spec, item.children));

        if (widget) {
            // The lengths are set again because fitToContent() may have filled in those that were
            // absent the first time.
            widget->setLengths(item.placement.x.lengthIn(room.width), item.placement.y.lengthIn(room.height));
            // A parent flow reserves the scaled size. The sign is dropped because a mirrored
            // widget takes as much room: 50 points at a scale of -2 need 100.
            item.size = {widget->size().width * std::abs(spec.scale.x), widget->size().height * std::abs(spec.scale.y)};
        } else {
            item.size = {item.placement.x.length.value_or(kWhole).of(room.width),
                         item.placement.y.length.value_or(kWhole).of(room.height)};
        }
        return item;
    }

    static void fitToContent(LayoutItem& item, Size content)
    {
        item.placement.x.length = item.placement.x.length.value_or(Length{0, content.width});
        item.placement.y.length = item.placement.y.length.value_or(Length{0, content.height});
        if (auto* scroll = dynamic_cast<ScrollArea*>(item.widget)) {
            const WidgetSpec& spec = *item.spec;
            // The axis that the area does not scroll along ignores the content's length, so an
            // overlong child cannot make it scroll that way.
            const float width = spec.direction == ScrollDirection::Vertical ? 0 : content.width;
            const float height = spec.direction == ScrollDirection::Horizontal ? 0 : content.height;
            scroll->setInnerSize({std::max(width, spec.inner.width), std::max(height, spec.inner.height)});
        }
    }

    void finish(LayoutItem& item, Size room)
    {
        Widget& owner = *item.widget;
        // The owner is placed first because its final size is the room for its decor and its inner
        // size that for its children. The animation starts last, when both have been added.
        owner.place(item.placement, room);
        for (const WidgetSpec& spec : item.spec->decor) {
            LayoutItem part = build(spec, owner.size());
            attach(part, owner.size(), [&owner](Widget* widget) { owner.addDecor(widget); });
        }
        for (LayoutItem& child : item.children)
            attach(child, owner.innerSize(), [&owner](Widget* widget) { owner.addChild(widget); });
        if (!item.spec->play.empty())
            owner.playAnimation(item.spec->play);
    }

    void attach(LayoutItem& item, Size room, const std::function<void(Widget*)>& add)
    {
        if (item.widget) {
            // The anchor is set before finish() places the widget, and the widget joins its parent
            // only when its own subtree is complete.
            item.widget->setAnchor(anchorOf(item));
            finish(item, room);
            add(item.widget);
            return;
        }
        // Each member is restated before the recursion, so a ruler inside a ruler is already in
        // the outer parent's terms when its own members are lifted out.
        for (LayoutItem& member : item.children) {
            member.placement = {liftedOut(member.placement.x, item.placement.x),
                                liftedOut(member.placement.y, item.placement.y)};
            attach(member, room, add);
        }
    }

    const TextLookUp& texts_;
};

} // namespace

Widget* buildLayout(const WidgetSpec& root, Size screen, const TextLookUp& texts)
{
    return Builder(texts).buildRoot(root, screen);
}

} // namespace engine
