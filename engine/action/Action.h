#pragma once

#include <memory>

namespace engine {

class Node;

/// Something that a node does over time. Build one with the functions of "engine/action/Actions.h".
class Action {
public:
    /// What one kind of action does.
    class Behaviour {
    public:
        virtual ~Behaviour() = default;

        /// Uses up as much of `time` as it needs and answers whether it has finished. It must not go on once
        /// `stopped` has turned true, which a callback can cause. A finished behaviour is ready to run again.
        virtual bool advance(Node& node, float& time, const bool& stopped) = 0;
    };

    explicit Action(std::unique_ptr<Behaviour> behaviour) : behaviour_(std::move(behaviour)) {}

    bool advance(Node& node, float& time, const bool& stopped) { return behaviour_->advance(node, time, stopped); }

private:
    std::unique_ptr<Behaviour> behaviour_;
};

} // namespace engine
