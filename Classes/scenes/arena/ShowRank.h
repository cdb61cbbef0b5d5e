#pragma once

#include "scenes/arena/Profiles.h"
#include "ui/lists/ListRow.h"

/// One place of the ranking. The first three have layouts of their own, the rest of the top ten another.
class ArenaRankBar : public WaitingRow<ArenaRankBar> {
public:
    using WaitingRow::WaitingRow;
    bool init() override;

    /// Shows the portrait now, or once the model holds the player.
    void playerinfo();

    /// "1st", "2nd", "3rd", "4" for the rest of the top ten, and "11" beyond.
    static std::string styleOf(int rank);

private:
    Widget* panel_ = nullptr;
    std::string holder_;
};

class ArenaRankList : public ListDelegate<JJCPtr> {
public:
    void getListRet() override {}

    Ptr<ArenaRankBar::List> list = ArenaRankBar::List::create(this);
};

/// The best players of the arena, as the server last listed them.
class ShowRank : public GameView {
public:
    static ShowRank* create() { return engine::create<ShowRank>(); }

    void setDetail(float freeHeight, Vec2 origin) override;
    void refresh() override;
    void menuAfterTouch(Button*) override {}

private:
    ArenaRankList ranks_;
};
