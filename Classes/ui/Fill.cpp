/*
 * Sets texts, pictures, bars and other properties of widgets found by a slash-separated path. The
 * setters share one helper, which finds the widget, applies the change and reports a widget that
 * is missing or of the wrong kind. They return the changed widget or null, and accept a null root,
 * so one call's result can be the root of the next.
 */
#include "ui/Fill.h"

#include "engine/base/Log.h"
#include "engine/gfx/TextLayout.h"
#include "engine/ui/Widgets.h"
#include "ui/GameView.h"

#include <algorithm>

namespace {

constexpr float kRedDotInset = 20;
constexpr std::string_view kEllipsis = "\u2026";

// Direct children are tried before deeper ones, so a near node wins over a deeper one of the same
// name. This also lets a path leave out levels in between.
Node* below(Node& parent, std::string_view name)
{
    if (Node* child = parent.childByName(name))
        return child;
    for (Node* child : parent.children())
        if (Node* found = child->findByName(name))
            return found;
    return nullptr;
}

/// Applies a change, which may answer false for a widget that it does not suit.
template <class T = Widget, class Change>
Widget* change(Node* root, std::string_view path, Change apply)
{
    // A null root is passed over without a report, so a chain of calls reports a missing frame
    // once and not again for each widget in it.
    if (!root)
        return nullptr;
    if (T* widget = widgetAt<T>(root, path)) {
        // A change that returns nothing counts as done; one that returns false ends in the same
        // report as a missing widget.
        if constexpr (std::is_void_v<decltype(apply(*widget))>) {
            apply(*widget);
            return widget;
        } else if (apply(*widget)) {
            return widget;
        }
    }
    engine::reportMissing("widget " + std::string(path));
    return nullptr;
}

// The widget kind is deduced from the setter that is passed in, and the cast decides whether the
// widget is of that kind.
template <class T, class Value>
bool setIfKind(Widget& widget, void (T::*set)(Value), const std::string& value)
{
    T* fitting = dynamic_cast<T*>(&widget);
    if (fitting)
        (fitting->*set)(value);
    return fitting != nullptr;
}

void centreIn(Size room, Node& content)
{
    const Size size = content.size();
    // The present scale is among the candidates, so content is shrunk but not enlarged: 200 x 100
    // at scale 1 in a room of 100 x 80 gives min(1, 0.5, 0.8) = 0.5. Sizes of zero are left out,
    // as there is nothing to divide by.
    if (room.width > 0 && room.height > 0 && size.width > 0 && size.height > 0)
        content.setScale(std::min({content.scaleX(), room.width / size.width, room.height / size.height}));
    // Moves by the distance between the two centres, which works for any anchor point. It has to
    // follow the scaling, which changes the bounding box.
    content.setPosition(content.position() + room.center() - content.boundingBox().center());
}

} // namespace

Node* nodeAt(Node* root, std::string_view path)
{
    // For "a/b" the first round takes "a" and drops two characters; the second takes "b", where
    // min keeps the removal within the one character left. An empty path returns the root itself,
    // and a name that is not found ends the walk with null.
    while (root && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        root = below(*root, name);
        path.remove_prefix(std::min(name.size() + 1, path.size()));
    }
    return root;
}

namespace fill {

Widget* text(Node* root, std::string_view path, const std::string& text)
{
    return change(root, path, [&](Widget& widget) {
        // The kinds are tried in turn and the first that fits ends the search.
        return setIfKind(widget, &Text::setText, text) || setIfKind(widget, &NumberText::setText, text) ||
               setIfKind(widget, &Button::setCaption, text) || setIfKind(widget, &TextEntry::setText, text);
    });
}

float lineWidth(const std::string& text, const engine::TextStyle& style)
{
    engine::TextBlock block;
    block.setStyle(style);
    // Wrapping would break a long line and make its width come out too small.
    block.setBox({.wrap = false});
    block.setText(text);
    return block.textSize().width;
}

Widget* cutText(Node* root, std::string_view path, const std::string& text)
{
    return change<Text>(root, path, [&](Text& widget) {
        const float room = widget.size().width;
        // A label without a width has nothing to be cut to and takes the whole text.
        if (room > 0 && lineWidth(text, widget.style()) > room)
            widget.setText(text.substr(0, engine::fittingLength(text, kEllipsis, widget.style().size, room)) +
                           std::string(kEllipsis));
        else
            widget.setText(text);
    });
}

Widget* number(Node* root, std::string_view path, long long number)
{
    return text(root, path, std::to_string(number));
}

Widget* ratio(Node* root, std::string_view path, long long part, long long whole)
{
    return text(root, path, std::to_string(part) + "/" + std::to_string(whole));
}

Widget* picture(Node* root, std::string_view path, const std::string& picture)
{
    return change(root, path, [&](Widget& widget) {
        // An empty name counts as done: the present picture stays and nothing is reported.
        return picture.empty() || setIfKind(widget, &ImageBox::setPicture, picture) ||
               setIfKind(widget, &Button::setNormalPicture, picture) ||
               setIfKind(widget, &engine::Panel::setPicture, picture);
    });
}

Widget* bar(Node* root, std::string_view path, double part, double whole)
{
    // 3 of 4 gives 75, 5 of 4 is held at 100, and a whole of zero gives 0 instead of a division by
    // zero.
    const double percent = whole > 0 ? std::clamp(100 * part / whole, 0.0, 100.0) : 0;
    return change<ProgressBar>(root, path, [=](ProgressBar& bar) { bar.setPercent(static_cast<float>(percent)); });
}

Widget* color(Node* root, std::string_view path, engine::Color color)
{
    return change(root, path, [=](Widget& widget) { widget.setColor(color); });
}

Widget* visible(Node* root, std::string_view path, bool visible)
{
    return change(root, path, [=](Widget& widget) { widget.setVisible(visible); });
}

Widget* usable(Node* root, std::string_view path, bool usable)
{
    return change(root, path, [=](Widget& widget) {
        // Look and touch change together, so a dimmed widget does not react to taps.
        widget.setBright(usable);
        widget.setTouchable(usable);
    });
}

Widget* onTap(Node* root, std::string_view path, std::function<void()> handler)
{
    return change(root, path, [&](Widget& widget) {
        // Touch is switched on here, so plain widgets such as a list row can take a handler too.
        widget.setTouchable(true);
        widget.setTapHandler(std::move(handler));
    });
}

Widget* holder(Node* root, std::string_view path, Node* content)
{
    return change(root, path, [=](Widget& widget) {
        // The holder shows one content at a time, so the earlier one goes first.
        widget.removeAllChildren();
        if (content)
            centreIn(widget.size(), *content);
        widget.addChild(content);
    });
}

Widget* redDot(Node* root, std::string_view path, bool shown)
{
    return change(root, path, [=](Widget& widget) {
        if (shown)
            GameView::addArmature(&widget, "warn_animation", "shake", kRedDotInset, kRedDotInset);
        else
            widget.removeChildByTag(GameView::kArmatureTag);
    });
}

} // namespace fill
