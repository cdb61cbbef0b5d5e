#pragma once

#include "model/GameUser.h"
#include "ui/GameDlg.h"

/// Offers more explores, or more gathers, for diamonds.
class MapTip : public GameDlg {
public:
    enum Kind { kExplores = 1, kGathers = 2 };

    /// Opens on the main scene; null for any other kind. The dialog that offers it, if any, closes with it on the way
    /// to the recharge shop.
    static MapTip* create(int kind, GameDlg* opener = nullptr);

    MapTip(int kind, GameDlg* opener) : kind_(kind), opener_(opener) {}

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void menuAfterTouch(Button* button) override;

private:
    void confirm();
    void buyExplores();
    void buyGathers();

    int kind_;
    /// As they stood when the dialog opened.
    GameUser::MapCounter counter_;
    WeakPtr<GameDlg> opener_;
    int price_ = 0;
    int purchasesLeft_ = 0;
};
