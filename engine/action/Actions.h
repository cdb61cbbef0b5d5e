#pragma once

#include "engine/action/Action.h"
#include "engine/base/Ease.h"
#include "engine/base/Geometry.h"

#include <functional>
#include <vector>

/// The actions that a node can run. Each reads its starting value when its turn comes.
///
///     node->runAction(act::sequence(act::scaleTo(0.2f, 1.1f), act::fadeOut(0.1f), act::removeSelf()));
namespace engine::act {

/// Moves add up: several may run on one node, and the node may be placed anew meanwhile.
Action moveBy(float seconds, Vec2 offset, Ease curve = Ease::Linear);
Action moveTo(float seconds, Vec2 place, Ease curve = Ease::Linear);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
Action jumpTo(float seconds, Vec2 place, float height, int jumps = 1);

Action scaleTo(float seconds, float scale, Ease curve = Ease::Linear);
Action scaleTo(float seconds, Vec2 scale, Ease curve = Ease::Linear);
Action fadeTo(float seconds, int opacity, Ease curve = Ease::Linear);
Action fadeIn(float seconds);
Action fadeOut(float seconds);

/// Hands the eased progress, from 0 to 1, to a function in every frame.
Action tween(float seconds, std::function<void(float progress)> apply, Ease curve = Ease::Linear);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> steps);
Action parallel(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);

template <class... Actions>
std::vector<Action> listOf(Actions... actions)
{
    std::vector<Action> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... Actions>
Action sequence(Action first, Actions... rest)
{
    return sequence(listOf(std::move(first), std::move(rest)...));
}

template <class... Actions>
Action parallel(Action first, Actions... rest)
{
    return parallel(listOf(std::move(first), std::move(rest)...));
}

/// A callback after a delay.
inline Action after(float seconds, std::function<void()> callback)
{
    return sequence(delay(seconds), call(std::move(callback)));
}

} // namespace engine::act
