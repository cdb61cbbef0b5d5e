/*
 * Builds actions out of other actions, along with the instant ones that take no time. The `time`
 * reference ties them together: a behaviour subtracts what it uses, and the composite passes the
 * remainder on, so no time is lost at the seams between steps. Progress is kept in members between
 * frames and reset on completion, which lets `Repeat` run the same object again.
 */
#include "engine/action/Actions.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <optional>

namespace engine::act {
namespace {

class Instant : public Action::Behaviour {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    // Leaves `time` untouched, so the next step of a sequence still has the whole frame.
    bool advance(Node& node, float&, const bool&) override
    {
        effect_(node);
        return true;
    }

private:
    std::function<void(Node&)> effect_;
};

class Sequence : public Action::Behaviour {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

    bool advance(Node& node, float& time, const bool& stopped) override
    {
        // With 0.5 s given to delays of 0.2 s and 0.4 s, the first finishes and the second
        // receives 0.3 s; `next_` stays on it for the next frame. `stopped` is tested before each
        // step because the previous one may have been a callback that stopped the action.
        for (; next_ < steps_.size(); ++next_)
            if (stopped || !steps_[next_].advance(node, time, stopped))
                return false;
        next_ = 0;
        return true;
    }

private:
    std::vector<Action> steps_;
    std::size_t next_ = 0;
};

class Parallel : public Action::Behaviour {
public:
    // `finished_` takes its size from the member, since the parameter has been moved from; this
    // relies on `parts_` being declared first.
    explicit Parallel(std::vector<Action> parts) : parts_(std::move(parts)), finished_(parts_.size()) {}

    bool advance(Node& node, float& time, const bool& stopped) override
    {
        const float given = time;
        for (std::size_t index = 0; index < parts_.size() && !stopped; ++index) {
            float left = given;
            // A finished part must not be advanced again, as that would start it anew. It leaves
            // `left` at the full amount and so does not affect the minimum.
            finished_[index] = finished_[index] || parts_[index].advance(node, left, stopped);
            // The longest part decides what remains: of 0.5 s, parts of 0.2 s and 0.4 s leave 0.3
            // s and 0.1 s, so 0.1 s is passed on.
            time = std::min(time, left);
        }
        if (std::find(finished_.begin(), finished_.end(), false) != finished_.end())
            return false;
        finished_.assign(parts_.size(), false);
        return true;
    }

private:
    std::vector<Action> parts_;
    std::vector<bool> finished_;
};

class Repeat : public Action::Behaviour {
public:
    Repeat(Action action, std::optional<int> times) : action_(std::move(action)), times_(times) {}

    bool advance(Node& node, float& time, const bool& stopped) override
    {
        // No value means endless; a count of 0 or less finishes at once without running the
        // action. Counted rounds that take no time all run in the same frame.
        while (!times_ || rounds_ < *times_) {
            const float before = time;
            if (stopped || !action_.advance(node, time, stopped))
                return false;
            if (times_)
                ++rounds_;
            else if (time >= before)
                return false; // A round that takes no time runs once a frame.
        }
        rounds_ = 0;
        return true;
    }

private:
    Action action_;
    std::optional<int> times_;
    int rounds_ = 0;
};

Action instant(std::function<void(Node&)> effect)
{
    return Action(std::make_unique<Instant>(std::move(effect)));
}

} // namespace

Action call(std::function<void()> callback)
{
    // An empty callback is accepted and does nothing.
    return instant([callback = std::move(callback)](Node&) {
        if (callback)
            callback();
    });
}

Action show()
{
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide()
{
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf()
{
    return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps)
{
    return Action(std::make_unique<Sequence>(std::move(steps)));
}

Action parallel(std::vector<Action> parts)
{
    return Action(std::make_unique<Parallel>(std::move(parts)));
}

Action repeat(Action action, int times)
{
    return Action(std::make_unique<Repeat>(std::move(action), times));
}

Action forever(Action action)
{
    return Action(std::make_unique<Repeat>(std::move(action), std::nullopt));
}

} // namespace engine::act
