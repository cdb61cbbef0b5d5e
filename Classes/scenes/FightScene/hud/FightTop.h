#pragma once

#include "ui/GameView.h"

/// The bar above a fight: the turn, the drops so far, and the buttons for speed and pause.
class FightTop : public GameView {
public:
    static constexpr int kTurnLimit = 30;

    static FightTop* create() { return engine::create<FightTop>(); }
    bool init() override;

    /// Also records the turn in `FightScene::fightTurns`.
    virtual void setTurn(int turn);
    virtual void setGold(int gold);
    virtual void setEgg(int drops);

    /// Where on the screen the drops fly to.
    Vec2 dropTarget;

protected:
    bool loadAtTop(const std::string& layout);

private:
    void switchSpeed();
    void showSpeed();
};

/// The bar above a fight between players: both of them, and the turns that are left.
class FightTop_pvp : public FightTop {
public:
    static constexpr int kTurnLimit = 20;

    static FightTop_pvp* create() { return engine::create<FightTop_pvp>(); }
    bool init() override;

    void setTurn(int turn) override;
    void setGold(int) override {}
    void setEgg(int) override {}
};
