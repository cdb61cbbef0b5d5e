#pragma once

#include "scenes/stages/Campaign.h"
#include "ui/GameDlg.h"

/// Shows what a chapter's chest holds: the awards of its last level.
class StageAward : public GameDlg {
public:
    static StageAward* create(const campaign::Level& level) { return engine::create<StageAward>(level); }
    explicit StageAward(campaign::Level level) : level_(std::move(level)) {}

    /// Opens on the main scene, for a chapter of the campaign that is shown.
    static void showChestOf(int chapter);

    bool init() override;

private:
    campaign::Level level_;
};
