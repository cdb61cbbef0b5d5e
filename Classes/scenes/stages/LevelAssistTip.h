#pragma once

#include "scenes/stages/LevelFight.h"
#include "ui/lists/ListRow.h"

/// A player who offers to help. The row is ticked while that player is the model's chosen helper.
class LevelAssistBar : public ListRow<LevelAssistBar, PlayerPtr> {
public:
    using ListRow::ListRow;
    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    void btnCallback();

private:
    Widget* tick_ = nullptr;
};

/// The helpers that the server has last offered.
class LevelAssistList : public ListDelegate<PlayerPtr> {
public:
    void showIn(ScrollArea* scroll);
    void getListRet() override {}

private:
    Ptr<LevelAssistBar::List> list_ = LevelAssistBar::List::create(this);
};

/// Lets the player pick at most one helper, and starts the fight. A beginner skips the choice and sees nothing.
class LevelAssistTip : public LevelFight {
public:
    static LevelAssistTip* create(const campaign::Level& level, const MapGridPtr& cell,
                                  const GameData::S_Data_Rift* rift, const GameData::S_Data_Pagoda* tower)
    {
        return engine::create<LevelAssistTip>(level, cell, rift, tower);
    }
    using LevelFight::LevelFight;

    bool init() override;
    void refresh() override;

    /// Asks the server for helpers.
    void assist_send();

private:
    LevelAssistList helpers_;
};
