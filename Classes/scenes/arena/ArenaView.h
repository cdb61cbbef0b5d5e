#pragma once

#include "ui/GameDlg.h"

/// The arena's hub: rank, honour, the ranking window and the team, and the ways to everything else of the arena.
class ArenaView : public GameView {
public:
    static ArenaView* create() { return engine::create<ArenaView>(); }

    /// Asks the server for the arena's state, and shows the hub in place of the main scene's views once it answers.
    /// False only when the request cannot be written.
    static bool open();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void setDetail(float freeHeight, Vec2 origin) override;
    void refresh() override;
    void menuAfterTouch(Button* button) override;

private:
    void showRank();
    void showOpponents();
    void showRanking();
    void showDuels();

    Widget* info_ = nullptr;
    int shownHonour_ = -1;
    int shownRank_ = -1;
};

/// Says that the arena is closed, and counts down to its opening.
class ArenaTip : public GameDlg {
public:
    /// The flag is always 0.
    static ArenaTip* create(int flag);
    explicit ArenaTip(int flag) : flag_(flag) {}

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    /// Kept for callers that pass one; no value changes the tip.
    [[maybe_unused]] int flag_;
    Widget* panel_ = nullptr;
};
