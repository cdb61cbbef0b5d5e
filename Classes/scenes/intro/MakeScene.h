#pragma once

#include "engine/input/InputListener.h"
#include "ui/GameScene.h"
#include "ui/GameView.h"

/// The scene in which a new player chooses a starter and then names the role.
class MakeScene : public GameScene {
public:
    static engine::Scene* createScene();
    static MakeScene* create() { return engine::create<MakeScene>(); }

    bool init() override;
    bool viewMenuByName(std::string name) override;
};

/// The three starters on a carousel, which a swipe or an arrow turns.
class MakeView : public GameView {
public:
    /// The values are those of the role-creation request.
    enum Choice { kRed = 0, kBlue = 1, kGreen = 2 };

    /// Any other number leaves the stage empty.
    void setcurPet(int choice);

    /// A name that holds "left" turns the carousel as a swipe to the left does, any other the opposite way.
    void ChooseMoveLeft(const std::string& buttonName);

    bool init() override;
    void cleanup() override;
    void menuAfterTouch(Button* button) override;

    static inline WeakPtr<MakeView> cur_view;

    int currentChoice = kRed;

private:
    void onTouchMoved(const engine::Touch& touch);
    void turn(bool left);
    void aniPlayCB(engine::Skeleton& carousel, const std::string& movement);

    engine::Skeleton* makeArmature = nullptr;
    Widget* petHolder = nullptr;
};
