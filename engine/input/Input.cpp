/*
 * Offers touches, wheel steps, keys and text to the listeners of the running scene, in an order
 * gathered afresh for each event. A listener that answers true to the start of a touch claims the
 * finger and hears its moves and its end. One that swallows also stops the offering and keeps the
 * finger from the handlers for groups of touches. Handlers may remove nodes, capture fingers or
 * cancel touches, so contacts and listeners are shared pointers and loops run over copies.
 */
#include "engine/input/Input.h"

#include "engine/scene/SceneStack.h"

#include <algorithm>

namespace engine {
namespace {

/// A handler earlier in the same event may have removed the listener or its node.
bool hears(const InputListener& listener)
{
    return listener.owner && listener.owner->isRunning();
}

template <class Handler, class Argument>
void tell(const InputListener& listener, Handler InputListener::*handler, const Argument& argument)
{
    if (listener.*handler && hears(listener))
        (listener.*handler)(argument);
}

} // namespace

void Input::touchBegan(int id, Vec2 location)
{
    // If the finger was never reported as lifted, its old contact is cancelled first, which keeps
    // one contact per id.
    lift(id, true);
    const auto began = std::make_shared<Contact>(Contact{{id, location, location, location}});
    contacts_.push_back(began);
    Listeners order = listenersInOrder();
    for (auto next = order.begin(); next != order.end(); ++next) {
        const std::shared_ptr<InputListener> listener = *next;
        // Cleared before each listener, so only an offer made during its own handler counts, and
        // only if it claims the touch as well.
        offeredNext_ = nullptr;
        const bool claimed = listener->touchBegan && hears(*listener) && listener->touchBegan(began->touch);
        if (const Node* offered = std::exchange(offeredNext_, nullptr); offered && claimed)
            offerFirst(*offered, std::next(next), order.end());
        if (!claimed)
            continue;
        began->claims.push_back(listener);
        began->swallowed = listener->swallows;
        // Later listeners are not asked, and the group handlers do not hear of this finger.
        if (began->swallowed)
            return;
    }
    tellAll(&InputListener::touchesBegan, {began->touch});
}

// The branch goes ahead of the scene's order only: a fixed priority still to come keeps its turn.
void Input::offerFirst(const Node& branch, Listeners::iterator from, Listeners::iterator to)
{
    // The list is sorted by priority, so the zeros form one run. With priorities -1, 0, 0, 0, 5
    // for a, b, c, d, e and only d in the branch, the order becomes a, d, b, c, e.
    const auto first = std::find_if(from, to, [](const auto& later) { return later->priority >= 0; });
    const auto last = std::find_if(first, to, [](const auto& later) { return later->priority != 0; });
    const auto inBranch = [&branch](const auto& later) { return later->owner && later->owner->isWithin(&branch); };
    std::stable_partition(first, last, inBranch);
}

void Input::touchesMoved(const std::vector<Finger>& fingers)
{
    // Done for all fingers first, so that one that stays still shows no movement when it is
    // reported beside a moving one.
    for (const auto& down : contacts_)
        down->touch.previous = down->touch.location;

    bool freeFingerMoved = false;
    for (const Finger& finger : fingers) {
        const auto moved = contact(finger.id);
        if (!moved)
            continue;
        moved->touch.location = finger.location;
        freeFingerMoved |= !moved->swallowed;
        for (const auto& listener : Listeners(moved->claims)) {
            // An earlier handler in this loop may have captured the finger and thereby taken this
            // claim away.
            if (std::ranges::find(moved->claims, listener) == moved->claims.end())
                continue;
            tell(*listener, &InputListener::touchMoved, moved->touch);
            if (listener->swallows)
                break;
        }
    }

    Touches free;
    for (const auto& down : contacts_)
        if (!down->swallowed)
            free.push_back(down->touch);
    // One call covers all free fingers: with two down and one moving, both are in the list.
    // Nothing is sent when only swallowed fingers moved.
    if (freeFingerMoved && !free.empty())
        tellAll(&InputListener::touchesMoved, free);
}

void Input::touchEnded(int id, Vec2 location)
{
    if (const auto ended = contact(id))
        ended->touch.previous = std::exchange(ended->touch.location, location);
    lift(id, false);
}

void Input::cancelTouches()
{
    // `lift` removes the contact before it tells anyone, so the list shrinks with each pass.
    while (!contacts_.empty())
        lift(contacts_.back()->touch.id, true);
}

void Input::lift(int id, bool cancelled)
{
    const auto lifted = contact(id);
    if (!lifted)
        return;
    // The contact and its claims are taken away before the handlers run; a handler that lifts or
    // cancels the same finger again finds nothing.
    std::erase(contacts_, lifted);
    // Those from whom the end is kept hear a cancellation, so that no button stays pressed.
    for (const auto& listener : std::exchange(lifted->claims, {})) {
        tell(*listener, cancelled ? &InputListener::touchCancelled : &InputListener::touchEnded, lifted->touch);
        // `swallows` is read now, while `swallowed` was fixed when the touch began. A listener
        // that has turned it on since keeps the end from those after it and from the group
        // handlers.
        cancelled |= listener->swallows;
    }
    if (!lifted->swallowed)
        tellAll(cancelled ? &InputListener::touchesCancelled : &InputListener::touchesEnded, {lifted->touch});
}

// Cancels the claims of all others. The keeper gains no claim that it did not have, and a free
// finger stays free for the group handlers.
void Input::capture(int id, const InputListener& keeper)
{
    const auto held = contact(id);
    if (!held)
        return;
    // The claim is erased before its listener is told, and a claim that an earlier handler already
    // removed is not cancelled twice.
    for (const auto& listener : Listeners(held->claims))
        if (listener.get() != &keeper && std::erase(held->claims, listener) > 0)
            tell(*listener, &InputListener::touchCancelled, held->touch);
}

std::vector<Node*> Input::claimants(int id) const
{
    std::vector<Node*> nodes;
    if (const auto held = contact(id))
        for (const auto& listener : held->claims)
            if (listener->owner)
                nodes.push_back(listener->owner);
    return nodes;
}

// The first listener that answers true takes the step, whereas keys and text go to all of them.
void Input::wheel(Vec2 place, float steps)
{
    for (const auto& listener : listenersInOrder())
        if (listener->wheel && hears(*listener) && listener->wheel(place, steps))
            return;
}

void Input::keyReleased(Key key)
{
    for (const auto& listener : listenersInOrder())
        tell(*listener, &InputListener::keyReleased, key);
}

void Input::textTyped(std::string_view text)
{
    for (const auto& listener : listenersInOrder())
        tell(*listener, &InputListener::textTyped, text);
}

Input::Listeners Input::listenersInOrder()
{
    Listeners listeners;
    if (const Scene* scene = scenes().running())
        gather(*scene, listeners);
    // Reversing puts the front first, and the stable sort keeps that among equal priorities. Drawn
    // as a, b, c with priorities -1, 0, 0, they are asked as a, c, b.
    std::ranges::reverse(listeners);
    std::ranges::stable_sort(listeners, {}, [](const auto& listener) { return listener->priority; });
    return listeners;
}

// Gathers in drawing order, back to front.
void Input::gather(const Node& node, Listeners& listeners)
{
    // Relies on the children being sorted by `zOrder`: those below zero are drawn behind the node,
    // the rest in front of it, and its own listeners belong in between.
    auto child = node.children_.begin();
    for (; child != node.children_.end() && (*child)->zOrder() < 0; ++child)
        gather(**child, listeners);
    listeners.insert(listeners.end(), node.listeners_.begin(), node.listeners_.end());
    for (; child != node.children_.end(); ++child)
        gather(**child, listeners);
}

void Input::tellAll(std::function<void(const Touches&)> InputListener::*handler, const Touches& touches)
{
    for (const auto& listener : listenersInOrder())
        tell(*listener, handler, touches);
}

// Null when no such finger is down. The shared pointer keeps the contact alive for a caller whose
// handlers lift it.
std::shared_ptr<Input::Contact> Input::contact(int id) const
{
    const auto found = std::ranges::find(contacts_, id, [](const auto& down) { return down->touch.id; });
    return found != contacts_.end() ? *found : nullptr;
}

Input& input()
{
    static Input instance;
    return instance;
}

} // namespace engine
