#pragma once

#include "model/GameUser.h"
#include "ui/GameDlg.h"

/// Offers more explores, or more gathers, for diamonds.
class MapTip : public GameDlg {
public:
    enum Kind { kExplores = 1, kGathers = 2 };

    /// Opens on the main scene; null for any other kind.
    static MapTip* create(int kind);

    explicit MapTip(int kind) : kind_(kind) {}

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
    int price_ = 0;
    int purchasesLeft_ = 0;
};
