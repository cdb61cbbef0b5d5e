#pragma once

#include "model/Records.h"
#include "pb/Forward.h"
#include "ui/dialogs/RewardDlg.h"

#include <optional>

/// Tells what exploring has found, and leads on to the award or to the cell's own dialog.
class Explore_result : public GameDlg {
public:
    static void show(const MapGridPtr& cell);
    static void show(const MapGridPtr& cell, const clientpackage::visit_map_award& award);

    explicit Explore_result(MapGridPtr cell) : cell_(std::move(cell)) {}

    void menuAfterTouch(Button* button) override;

private:
    static Explore_result* open(const MapGridPtr& cell, const std::string& layout);

    void showFinding();
    void goOn();

    MapGridPtr cell_;
    std::optional<RewardDlg::S_REWARD_VALUE> award_;
};
