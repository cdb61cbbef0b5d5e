/*
 * Turns script verbs into touches, wheel turns, typed text and keys on the engine's input. Touch
 * verbs share one path: press puts the finger down on a node or a point, slide may move it, and
 * lift takes it up and lets the game run a frame. A node is pressed once it stands still and the
 * game has accepted the touch, whereas a point is pressed at once.
 */
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/ui/ScrollArea.h"
#include "tests/drive/Driver.h"
#include "tests/drive/Screen.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace drive {
namespace {

constexpr int kFinger = 0;
constexpr int kSecondFinger = 1;
constexpr int kDragFrames = 12;

/// A finger that rests this long before it lifts leaves no swing behind.
constexpr int kRestFrames = 12;

Vec2 pointOf(const Command& command, std::size_t index)
{
    return {command.number(index), command.number(index + 1)};
}

bool related(const Node* one, const Node* other)
{
    // A touch on a label inside a button goes to the button, and one on a panel may go to a widget
    // within it. Both count as reaching the node.
    return one->isWithin(other) || other->isWithin(one);
}

/// Why a touch on the middle of a node would not reach it; empty when no widget is in the way.
std::string obstacleTo(const Node& node)
{
    const Vec2 place = node.worldBox().center();
    if (!Rect({}, visibleSize()).contains(place))
        return "is off the screen";
    // A widget can have a box on the screen and still not cover its own middle, as when a scroll
    // area clips it.
    if (const auto* widget = dynamic_cast<const Widget*>(&node);
        widget && !node.worldBox().empty() && !widget->covers(place))
        return "is scrolled out of sight";
    const Node* taker = screen::touchableAt(place);
    return taker && !related(taker, &node) ? "is covered by " + screen::describe(*taker) : "";
}

/// Puts the finger on a node as soon as it stands still and takes the touch, and answers where.
Vec2 pressNode(Driver& driver, const std::string& selector)
{
    constexpr float kStill = 2;
    std::vector<Vec2> lastPlaces;
    Vec2 pressed;
    // The callback answers why the press has to wait, or an empty string once the finger is down.
    driver.waitFor([&]() -> std::string {
        std::vector<Node*> nodes = screen::find(selector);
        // The front node is tried first.
        std::ranges::reverse(nodes);
        // Holds the places seen on the previous attempt. On the first attempt it is empty, so a
        // press takes at least two looks at the node.
        const std::vector<Vec2> earlier = std::exchange(lastPlaces, {});
        std::string reason;
        for (const Node* node : nodes) {
            pressed = lastPlaces.emplace_back(node->worldBox().center());
            std::string obstacle = obstacleTo(*node);
            // Places are compared with all the earlier ones, since the matches may change between
            // attempts. A middle that went from 100 to 101 counts as still, one that went from 100
            // to 110 does not.
            if (obstacle.empty() &&
                std::ranges::none_of(earlier, [&](Vec2 place) { return place.distanceTo(pressed) < kStill; }))
                return selector + " keeps moving";
            if (obstacle.empty()) {
                input().touchBegan(kFinger, pressed);
                // The touch is tried for real, because obstacleTo cannot tell whether the game
                // will claim it. On success the finger stays down for the caller to lift.
                const std::vector<Node*> takers = input().claimants(kFinger);
                if (std::ranges::any_of(takers, [&](const Node* taker) { return related(taker, node); }))
                    return "";
                obstacle = takers.empty() ? "takes no touches" : "is covered by " + screen::describe(*takers.back());
                // Takes the finger off again before the next node or attempt puts it down.
                input().cancelTouches();
            }
            // The reason given is that of the front node, the first one tried.
            if (reason.empty())
                reason = obstacle;
        }
        return selector + ' ' + (reason.empty() ? "is not shown" : reason);
    });
    return pressed;
}

/// Presses the node or the place that the words from `index` on name, and moves `index` past them.
Vec2 press(Driver& driver, const Command& command, std::size_t& index)
{
    if (!command.isNumber(index))
        return pressNode(driver, command.word(index++));
    // exchange passes the old index to pointOf while index already moves past both numbers.
    const Vec2 place = pointOf(command, std::exchange(index, index + 2));
    input().touchBegan(kFinger, place);
    return place;
}

void lift(Driver& driver, Vec2 place)
{
    input().touchEnded(kFinger, place);
    driver.step();
}

void slide(Driver& driver, Vec2 from, Vec2 to)
{
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // From 100 to 220 the finger moves by 10 in each of the 12 frames and ends exactly on the
        // target.
        input().touchMoved(kFinger, from + (to - from) * static_cast<float>(frame) / kDragFrames);
        driver.step();
    }
    driver.step(kRestFrames);
    lift(driver, to);
}

void tap(Driver& driver, const Command& command)
{
    std::size_t index = 0;
    lift(driver, press(driver, command, index));
}

void hold(Driver& driver, const Command& command)
{
    std::size_t index = 0;
    const Vec2 place = press(driver, command, index);
    driver.sleep(command.number(index, 1));
    lift(driver, place);
}

void drag(Driver& driver, const Command& command)
{
    std::size_t index = 0;
    const Vec2 from = press(driver, command, index);
    // The target is read after the press, so a node that appears only while the finger is down can
    // be named.
    if (command.word(index) == "by")
        slide(driver, from, from + pointOf(command, index + 1));
    else if (command.isNumber(index))
        slide(driver, from, pointOf(command, index));
    else
        slide(driver, from, driver.waitForNode(command.word(index)).worldBox().center());
}

void reveal(Driver& driver, const Command& command)
{
    constexpr int kMostDrags = 60;
    constexpr float kShortestDrag = 40;
    driver.waitForNode(command.word(0));
    driver.sleep(1); // Rows slide in.
    for (int drags = 0; drags < kMostDrags; ++drags) {
        // Looked up again on each round, so no pointer is held across the frames of a drag.
        const Node& node = driver.waitForNode(command.word(0));
        const Node* area = node.parent();
        while (area && !dynamic_cast<const ScrollArea*>(area))
            area = area->parent();
        // Outside a scroll area there is nothing to scroll, and the node is left as it is.
        if (!area || obstacleTo(node).empty())
            return;
        const Rect window = area->worldBox();
        const Vec2 way = window.center() - node.worldBox().center();
        const Size reach = window.size * 0.45f;
        // An axis moves only if the node is further from the middle than the reach. In a window
        // 600 high the reach is 270, so a node whose y is 500 greater than the middle gives a
        // stroke of -270.
        const Vec2 stroke{
            std::abs(way.x) < std::max(reach.width, kShortestDrag) ? 0 : std::copysign(reach.width, way.x),
            std::abs(way.y) < std::max(reach.height, kShortestDrag) ? 0 : std::copysign(reach.height, way.y)};
        // The node is already near the middle, so scrolling cannot clear what is in the way.
        if (stroke == Vec2())
            break;
        input().touchBegan(kFinger, window.center() - stroke);
        // The finger starts at 45 percent from the middle, still inside the window, and goes half
        // a stroke past it. With a stroke of -270 it travels from +270 to -135, which is 405 in
        // all.
        slide(driver, window.center() - stroke, window.center() + stroke * 0.5f);
    }
    throw Failure("scrolling does not bring {} into reach", command.word(0));
}

void pinch(Driver& driver, const Command& command)
{
    constexpr float kPointsPerFrame = 16;
    const Vec2 middle = pointOf(command, 0);
    const auto from = static_cast<float>(command.number(2));
    const auto to = static_cast<float>(command.number(3));
    // From 100 to 420 takes 320 / 16 = 20 frames. At least one frame is kept, so equal distances
    // do not divide by zero.
    const int frames = std::max(1, static_cast<int>(std::abs(to - from) / kPointsPerFrame));

    Vec2 half{from / 2, 0};
    input().touchBegan(kFinger, middle - half);
    input().touchBegan(kSecondFinger, middle + half);
    for (int frame = 1; frame <= frames; ++frame) {
        half.x = (from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames)) / 2;
        // Both fingers move in one call, so the distance goes from 100 straight to 116, without a
        // moment at 108 when only one has moved.
        input().touchesMoved({{kFinger, middle - half}, {kSecondFinger, middle + half}});
        driver.step();
    }
    input().touchEnded(kSecondFinger, middle + half);
    lift(driver, middle - half);
}

void wheel(Driver& driver, const Command& command)
{
    input().wheel(pointOf(command, 0), static_cast<float>(command.number(2)));
    driver.step();
}

void type(Driver& driver, const Command& command)
{
    // Several words are typed as written, blanks and quotes included; a single quoted word is
    // typed without its quotes.
    input().textTyped(command.rest(0));
    driver.step();
}

template <Key key>
void pressKey(Driver& driver, const Command& command)
{
    // All the releases fall into the same frame, as the step comes after the loop.
    for (int times = static_cast<int>(command.number(0, 1)); times > 0; --times)
        input().keyReleased(key);
    driver.step();
}

const Verbs verbs{
    {"tap NODE | X Y", tap},
    {"hold NODE | X Y [SECONDS]", hold},
    {"drag (NODE | X Y) (NODE | X Y | by DX DY)", drag},
    {"reveal NODE", reveal},
    {"pinch X Y FROM_DISTANCE TO_DISTANCE", pinch},
    {"wheel X Y STEPS", wheel},
    {"type TEXT", type},
    {"erase [COUNT]", pressKey<Key::Erase>},
    {"enter", pressKey<Key::Enter>},
    {"back", pressKey<Key::Back>},
};

} // namespace
} // namespace drive
