/*
 * Implements the actions that change a value over time, all on one `Tween` behaviour. `begin_`
 * reads the node's starting values on the first advance and returns an `Apply` function, which
 * then receives the eased progress in each frame and 1 at the end. Moves go through `follow` and
 * `travel`, which let several of them act on one node. What is left of the frame after the end
 * goes back to the caller through `time`.
 */
#include "engine/action/Actions.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine::act {
namespace {

using Apply = std::function<void(float progress)>;

/// Reads the node's starting values and answers the function that carries it from there.
using Begin = std::function<Apply(Node&)>;

class Tween : public Action::Behaviour {
public:
    Tween(float seconds, Ease curve, Begin begin) : duration_(seconds), curve_(curve), begin_(std::move(begin)) {}

    bool advance(Node& node, float& time, const bool&) override
    {
        // Frames that add up to the duration finish it, whichever way they round.
        constexpr double kSlack = 1e-5;
        // Starting values are read here and not at construction, because earlier steps of a
        // sequence may still change the node.
        if (!apply_)
            apply_ = begin_(node);
        elapsed_ += std::exchange(time, 0);
        // A duration of 0 or less fails this test at once, so the division below never sees it and
        // the tween ends in its first call.
        if (elapsed_ + kSlack < duration_) {
            apply_(ease(curve_, static_cast<float>(elapsed_ / duration_)));
            return false;
        }
        // Returns the surplus and resets the clock for another run: 0.5 s elapsed on a 0.3 s tween
        // leaves 0.2 s. The outer `max` covers an end reached through the slack, where the
        // difference is slightly negative.
        time = static_cast<float>(std::max(0.0, std::exchange(elapsed_, 0) - std::max(0.0f, duration_)));
        // The end value is applied as exactly 1, past the curve. Emptying `apply_` makes the next
        // run read its starting values again.
        std::exchange(apply_, nullptr)(1);
        return true;
    }

private:
    float duration_;
    Ease curve_;
    Begin begin_;
    Apply apply_;
    double elapsed_ = 0;
};

Action makeTween(float seconds, Ease curve, Begin begin)
{
    return Action(std::make_unique<Tween>(seconds, curve, std::move(begin)));
}

Vec2 mix(Vec2 from, Vec2 to, float progress)
{
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

/// Moves a node along a path, shifted by whatever else moves the node meanwhile.
Apply follow(Node& node, std::function<Vec2(float progress)> path)
{
    // Any difference between the node's position and the one last set here was caused by something
    // else, and is added to `shift`. If this path set x to 10 and the node now stands at 13, a
    // path value of 20 places it at 23.
    return [&node, path = std::move(path), last = node.position(), shift = Vec2()](float progress) mutable {
        shift += node.position() - last;
        last = path(progress) + shift;
        node.setPosition(last);
    };
}

Apply travel(Node& node, Vec2 to, float height = 0, int jumps = 0)
{
    return follow(node, [=, from = node.position()](float progress) {
        // Each jump is a parabola over its share of the progress. With 2 jumps, progress 0.25
        // gives phase 0.5 and thus the full height; at progress 1 the phase is 0, so the node
        // lands on the target. With 0 jumps the path is a straight line.
        const float phase = std::fmod(progress * static_cast<float>(jumps), 1.0f);
        return mix(from, to, progress) + Vec2{0, 4 * height * phase * (1 - phase)};
    });
}

int mixChannel(int from, int to, float progress)
{
    return from + static_cast<int>(std::lround(static_cast<float>(to - from) * progress));
}

} // namespace

Action moveBy(float seconds, Vec2 offset, Ease curve)
{
    // The target is worked out when the tween begins, so a repeated move goes on by the offset in
    // each round.
    return makeTween(seconds, curve, [=](Node& node) { return travel(node, node.position() + offset); });
}

Action moveTo(float seconds, Vec2 place, Ease curve)
{
    return makeTween(seconds, curve, [=](Node& node) { return travel(node, place); });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps)
{
    return makeTween(seconds, Ease::Linear,
                     [=](Node& node) { return travel(node, node.position() + offset, height, jumps); });
}

Action jumpTo(float seconds, Vec2 place, float height, int jumps)
{
    return makeTween(seconds, Ease::Linear, [=](Node& node) { return travel(node, place, height, jumps); });
}

Action scaleTo(float seconds, float scale, Ease curve)
{
    return scaleTo(seconds, Vec2{scale, scale}, curve);
}

Action scaleTo(float seconds, Vec2 scale, Ease curve)
{
    return makeTween(seconds, curve, [=](Node& node) {
        // Unlike a move, this sets the value outright, so a scale set elsewhere meanwhile is
        // overwritten in the next frame.
        return [&node, scale, from = Vec2{node.scaleX(), node.scaleY()}](float progress) {
            const Vec2 now = mix(from, scale, progress);
            node.setScaleX(now.x);
            node.setScaleY(now.y);
        };
    });
}

Action fadeTo(float seconds, int opacity, Ease curve)
{
    return makeTween(seconds, curve, [=](Node& node) {
        return [&node, opacity, from = node.opacity()](float progress) {
            node.setOpacity(mixChannel(from, opacity, progress));
        };
    });
}

Action fadeIn(float seconds)
{
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

Action tween(float seconds, std::function<void(float)> apply, Ease curve)
{
    // Each run gets its own copy of the function, so it can be repeated, and state held by value
    // in it starts fresh.
    return makeTween(seconds, curve, [apply = std::move(apply)](Node&) { return apply; });
}

Action delay(float seconds)
{
    // An empty tween, so a delay hands on its surplus time like the others.
    return tween(seconds, [](float) {});
}

} // namespace engine::act
