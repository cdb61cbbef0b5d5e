#pragma once

#include "ui/dialogs/QuestionDlg.h"

/// Offers stamina for diamonds, and counts down to the next free point.
class StaminaTip : public QuestionDlg {
public:
    /// Opens on the running scene. The dialog that offers it, if any, closes on the way to the recharge shop.
    static void show(GameDlg* opener = nullptr);

    explicit StaminaTip(GameDlg* opener) : opener_(opener) {}
    bool init() override;
    void update(float dt) override;

private:
    void buy();

    int purchasesLeft_ = 0;
    WeakPtr<GameDlg> opener_;
};

/// Offers gold for diamonds.
class BuyGoldTip : public GameDlg {
public:
    /// Opens on the main scene.
    static void show();

    bool init() override;
    void menuAfterTouch(Button* button) override;

private:
    void buy();
};
