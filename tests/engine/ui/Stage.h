#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"
#include "tests/support/Frames.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

/// A running scene that shows layouts written in a test, in the real theme.
class Stage : public testing::Test {
protected:
    engine::Widget* show(const std::string& layout)
    {
        const std::string path = folder_ + std::to_string(++layouts_) + ".ExportJson";
        Sandbox::current().put(path, layout);
        engine::Widget* root = engine::loadLayout(path);
        scene->addChild(root);
        return root;
    }

    template <class T = engine::Widget>
    T* find(std::string_view name)
    {
        return scene->findByName<T>(name);
    }

    /// Moves a finger evenly over some frames, and lifts it at once or after a rest.
    static void drag(engine::Vec2 from, engine::Vec2 to, int restingFrames = 30)
    {
        constexpr int kFrames = 8;
        engine::input().touchBegan(0, from);
        for (int frame = 1; frame <= kFrames; ++frame) {
            engine::input().touchMoved(0, from + (to - from) * (static_cast<float>(frame) / kFrames));
            stepFrames(1);
        }
        stepFrames(restingFrames);
        engine::input().touchEnded(0, to);
    }

    engine::Scene* scene = runEmptyScene();

private:
    std::string folder_ = Sandbox::current().makeFolder("layouts");
    int layouts_ = 0;
};
