#pragma once

#include "core/GameData.h"
#include "ui/GameView.h"
#include "ui/lists/ListRow.h"

/// What one band of ranks earns at the end of a season.
class AwardBar : public ListRow<AwardBar, GameData::S_Data_ArenaAward> {
public:
    static constexpr int kRewardsShown = 6;

    using ListRow::ListRow;
    bool init() override;

    /// Money, diamonds and honour as a picture with its amount; items, soul stones and pets as their faces. Null
    /// for any other kind.
    static Node* rewardIcon(int kind, int id, int count);
};

/// The season's rewards for every band of ranks, and the day on which the season ends.
class AwardView : public GameView, public ListDelegate<GameData::S_Data_ArenaAward> {
public:
    static AwardView* create() { return engine::create<AwardView>(); }

    void setDetail(float freeHeight, Vec2 origin) override;
    void refresh() override;
    void getListRet() override {}
    void menuAfterTouch(Button*) override {}

private:
    Ptr<AwardBar::List> list_;
};
