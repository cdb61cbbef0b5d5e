#pragma once

#include "pb/Forward.h"
#include "scenes/stages/Campaign.h"
#include "ui/GameDlg.h"

#include <optional>

/// The base of the dialogs that lead to a fight against wild pets: it knows which fight, and how to ask for it.
class LevelFight : public GameDlg {
public:
    /// With none of cell, rift and tower, the fight is the level's.
    LevelFight(campaign::Level level, MapGridPtr cell, const GameData::S_Data_Rift* rift = nullptr,
               const GameData::S_Data_Pagoda* tower = nullptr);

    /// Sends the request with the chosen helper. The dialog closes when the battle opens, and stays on a refusal unless
    /// it shows nothing.
    void startFight();

protected:
    campaign::Level level_;
    MapGridPtr cell_;

private:
    void startMapRaid();
    void startRift(const GameData::S_Data_Rift& rift);
    void startTower(const GameData::S_Data_Pagoda& tower);
    void startDailyRaid();
    void startStory();

    /// Reports the attempt to analytics; false for a level that belongs to no chapter.
    bool reportAttempt(const std::string& event) const;

    /// `openBattle` hears the reply of a fight that the server has accepted, and tells whether the battle opened.
    void request(int type, const clientpackage::clientall& envelope,
                 const std::function<bool(const clientpackage::clientall& reply)>& openBattle);

    // Copies, because a settings sync may replace the tower's table.
    std::optional<GameData::S_Data_Rift> rift_;
    std::optional<GameData::S_Data_Pagoda> tower_;
};
