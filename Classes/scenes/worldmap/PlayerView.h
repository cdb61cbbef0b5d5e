#pragma once

#include "model/Records.h"
#include "ui/GameDlg.h"

/// Everyone who has visited a cell, as a grid of faces.
class PlayerView : public GameDlg {
public:
    /// Null without a cell.
    static PlayerView* create(const MapGridPtr& cell, const std::vector<PlayerPtr>& players)
    {
        return engine::create<PlayerView>(cell, players);
    }

    PlayerView(MapGridPtr cell, std::vector<PlayerPtr> players) : cell_(std::move(cell)), players_(std::move(players))
    {
    }

    bool init() override;
    void onEnter() override;

private:
    void showFaces(ScrollArea& roll);

    MapGridPtr cell_;
    std::vector<PlayerPtr> players_;
};
