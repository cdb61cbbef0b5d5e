#pragma once

#include "core/GameData.h"
#include "model/records/UserMapGrid.h"
#include "ui/GameDlg.h"

/// The raid on a cell: its monster, what it needs, what it may drop, and a button for each difficulty.
class Exploreing_info : public GameDlg {
public:
    /// Opens nothing for a raid that the tables lack.
    static void show(const std::string& cellId, const UserMapExplore& raid);

    Exploreing_info(std::string cellId, UserMapExplore raid) : cellId_(std::move(cellId)), raid_(std::move(raid)) {}

    bool init() override;

private:
    void showDrops();
    void challenge(int difficulty);

    std::string cellId_;
    UserMapExplore raid_;
    GameData::S_Data_Level row_;
};
