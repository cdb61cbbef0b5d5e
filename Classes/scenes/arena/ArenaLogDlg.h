#pragma once

#include "ui/GameDlg.h"
#include "ui/lists/ListRow.h"

/// One line of the duel log.
struct S_A_JJCLog {
    int fight_time = 0;
    int other_player_id = 0;
    /// The rank after the fight.
    int result_rank = 0;
    /// 0 for a won fight, anything else for a lost one.
    int fight_type = 0;
    bool nameShown = false;
};

/// A fight of the log: when, against whom and the rank that came of it.
class ArenaLogBar : public ListRow<ArenaLogBar, S_A_JJCLog> {
public:
    using ListRow::ListRow;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    /// Writes the opponent's name once the model holds the player, after asking for it.
    void getplayerInfo();

private:
    Widget* layout_ = nullptr;
};

/// The player's latest arena fights, newest first.
class ArenaLogDlg : public GameDlg, public ListDelegate<S_A_JJCLog> {
public:
    static ArenaLogDlg* create(const std::vector<S_A_JJCLog>& lines) { return engine::create<ArenaLogDlg>(lines); }
    explicit ArenaLogDlg(std::vector<S_A_JJCLog> lines) : lines_(std::move(lines)) {}

    bool init() override;
    void refresh() override;
    void getListRet() override {}

private:
    void fitToRows(ScrollArea& scroll);

    std::vector<S_A_JJCLog> lines_;
    Ptr<ArenaLogBar::List> list_;
};
