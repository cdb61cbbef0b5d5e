#pragma once

#include "engine/input/InputListener.h"
#include "ui/EngineNames.h"
#include "ui/ViewDelegate.h"

/// The layer at the root of a scene. It holds the scene's sprite sheets and answers its views' buttons.
class GameScene : public engine::Layer, public ViewDelegate {
public:
    // Both ignore a null scene.
    static void replaceScene(engine::Scene* scene);
    static void pushScene(engine::Scene* scene);

    bool init() override;
    void cleanup() override;

    /// The back key asks whether to leave the game.
    virtual void onKeyReleased(engine::Key key);

protected:
    /// Sheets of the image folder, loaded from `init` to `cleanup`. A scene adds its own before it calls this `init`.
    std::vector<std::string> plistNames;

private:
    engine::InputListener* keyListener = nullptr;
};
