#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The scenes of the application, of which the top one runs. Changes take effect at the end of the frame.
/// A scene that is covered only exits; one that is popped or replaced is also cleaned up. Null scenes are ignored.
class SceneStack {
public:
    Scene* running() const { return running_; }

    /// The scene that will run once the changes asked for so far have taken effect.
    Scene* top() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    std::size_t depth() const { return stack_.size(); }

    void push(Scene* scene);
    void replace(Scene* scene);

    /// The last scene stays.
    void pop();
    void popToRoot();

    /// Ends every scene, for the end of the application.
    void clear();

    /// Carries out the changes. The engine calls this at the end of each frame.
    void settle();

private:
    void dropDownTo(std::size_t depth);

    Ptr<Scene> running_;
    std::vector<Ptr<Scene>> stack_;
    std::vector<Ptr<Scene>> dropped_;
};

SceneStack& scenes();

} // namespace engine
