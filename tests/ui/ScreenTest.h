#pragma once

#include "engine/scene/SceneStack.h"
#include "tests/support/Frames.h"
#include "ui/GameScene.h"
#include "ui/Screen.h"

#include <gmock/gmock.h>

/// Runs a bare stand-in for the main scene, which notes the buttons that it hears.
class ScreenTest : public testing::Test {
protected:
    /// Lets every button pass unless told otherwise.
    struct Host : GameScene {
        bool viewMenuByName(std::string name) override
        {
            heard.push_back(name);
            return answer();
        }

        std::vector<std::string> heard;
        std::function<bool()> answer = [] { return true; };
    };

    void SetUp() override
    {
        engine::setLayoutTextLookUp(gameText);
        scene = runEmptyScene();
        host = engine::create<Host>();
        scene->addChild(host);
        screenLinks().mainScene = [this] { return host; };
    }

    Widget* find(std::string_view path) { return widgetAt(scene, path); }

    void tap(std::string_view path)
    {
        ASSERT_TRUE(find(path)) << path;
        tapAt(find(path)->worldBox().center());
        stepFrames(1);
    }

    Node* scene = nullptr;
    Host* host = nullptr;
};
