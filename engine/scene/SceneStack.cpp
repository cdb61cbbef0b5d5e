/*
 * Requests only rearrange the stack and collect the scenes taken off it; settle later exits the
 * running scene, cleans up the dropped ones and enters the new top. Only clear settles at once.
 */
#include "engine/scene/SceneStack.h"

#include "engine/input/Input.h"

namespace engine {

void SceneStack::push(Scene* scene)
{
    if (scene)
        stack_.push_back(scene);
}

void SceneStack::replace(Scene* scene)
{
    if (!scene)
        return;
    if (!stack_.empty())
        dropDownTo(stack_.size() - 1);
    push(scene);
}

void SceneStack::pop()
{
    if (stack_.size() > 1)
        dropDownTo(stack_.size() - 1);
}

void SceneStack::popToRoot()
{
    dropDownTo(1);
}

void SceneStack::clear()
{
    dropDownTo(0);
    settle();
}

void SceneStack::settle()
{
    // Handlers may ask for further changes, so this goes on until nothing is left to do.
    while (running_ != top() || !dropped_.empty()) {
        if (running_ && running_ != top()) {
            input().cancelTouches();
            running_->onExit();
        }
        // The list is emptied before the loop, so a cleanup that drops more scenes fills a fresh
        // list for the next round instead of changing the one being walked.
        for (Scene* scene : std::exchange(dropped_, {}))
            scene->cleanup();
        running_ = top();
        if (running_ && !running_->isRunning())
            running_->onEnter();
    }
}

void SceneStack::dropDownTo(std::size_t depth)
{
    for (; stack_.size() > depth; stack_.pop_back())
        dropped_.push_back(stack_.back());
}

SceneStack& scenes()
{
    static SceneStack instance;
    return instance;
}

} // namespace engine
