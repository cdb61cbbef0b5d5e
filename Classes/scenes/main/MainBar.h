#pragma once

#include "ui/GameView.h"

class GameUser;

/// A fixed part of the main scene's frame, which follows the player model in every frame.
class MainBar : public GameView {
public:
    void onEnter() override;
    void onExit() override;
    void update(float dt) final;

protected:
    /// Not called while there is no model.
    virtual void follow(GameUser& user, float dt) = 0;
};
