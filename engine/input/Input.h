#pragma once

#include "engine/input/InputListener.h"

#include <memory>

namespace engine {

/// Hands what the host reports to the listeners of the running scene: fixed priorities below zero, then the scene
/// from front to back, then fixed priorities above zero. Places are in design points.
class Input {
public:
    struct Finger {
        int id;
        Vec2 location;
    };

    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location) { touchesMoved({{id, location}}); }
    void touchesMoved(const std::vector<Finger>& fingers);
    void touchEnded(int id, Vec2 location);

    /// Cancels every touch that is down; the host's later reports about them are ignored.
    void cancelTouches();

    /// Takes a touch away from everyone but `keeper`, as a scroll view does once a tap has become a drag.
    void capture(int id, const InputListener& keeper);

    /// From a handler of a touch's beginning that claims it without swallowing it: the listeners of the node's branch
    /// in the scene's order hear that touch first among the scene's, in their own order, as the widget under a hole in
    /// a cover must. Fixed priorities that were to come still hear it before them.
    void offerNext(const Node& branch) { offeredNext_ = &branch; }

    /// The nodes that hold a touch that is down, front first.
    std::vector<Node*> claimants(int id) const;

    void wheel(Vec2 place, float steps);
    void keyReleased(Key key);
    void textTyped(std::string_view text);

private:
    using Listeners = std::vector<std::shared_ptr<InputListener>>;

    struct Contact {
        Touch touch;
        Listeners claims;
        bool swallowed = false;
    };

    static Listeners listenersInOrder();
    static void gather(const Node& node, Listeners& listeners);
    static void offerFirst(const Node& branch, Listeners::iterator from, Listeners::iterator to);
    static void tellAll(std::function<void(const Touches&)> InputListener::*handler, const Touches& touches);

    std::shared_ptr<Contact> contact(int id) const;
    void lift(int id, bool cancelled);

    std::vector<std::shared_ptr<Contact>> contacts_;
    const Node* offeredNext_ = nullptr;
};

Input& input();

} // namespace engine
