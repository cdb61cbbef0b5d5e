#pragma once

#include "scenes/main/MainBar.h"

/// The status bar: the player's face, name, level and balances, and the marks for mail and the sign-in.
class MainTop : public MainBar {
public:
    static MainTop* create() { return engine::create<MainTop>(); }
    bool init() override;

    void setTopTouch(bool touchable);
    bool takesTouches() const { return takesTouches_; }

private:
    /// The value that a label shows; nothing before the first frame.
    using Shown = std::optional<int>;

    void follow(GameUser& user, float dt) override;
    static void showAmount(Widget* label, Shown& shown, int amount);
    void showProgress(int level, int exp);
    void showIcon();

    // The labels of the layout's "top_image".
    Widget* diamondLabel = nullptr;
    Widget* goldLabel = nullptr;
    Widget* levelLabel = nullptr;
    Widget* staminaMaxLabel = nullptr;
    Widget* staminaLabel = nullptr;
    Widget* expLabel = nullptr;
    Widget* expBar = nullptr;
    Widget* clockMark = nullptr;
    Widget* mailMark = nullptr;
    Shown gold_, diamonds_, stamina_, staminaMax_, exp_, level_, icon_;
    bool takesTouches_ = true;
};
