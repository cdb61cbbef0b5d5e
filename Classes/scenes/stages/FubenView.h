#pragma once

#include "scenes/stages/CampaignView.h"
#include "ui/lists/ListRow.h"

/// A chapter's row, with its chest. A chapter that is not open yet has none.
class StageBtn : public ListRow<StageBtn, campaign::Chapter> {
public:
    using ListRow::ListRow;
    bool init() override;

    void btnCallback();
    void btnChestCallback();
};

/// The chapter screen of the story campaigns, newest chapter first.
class FubenView : public CampaignView, public ListDelegate<campaign::Chapter> {
public:
    /// Null, with a prompt, for a player who is too low for daily mode.
    static FubenView* create() { return engine::create<FubenView>(); }

    /// Sets `isDayFuben` first, which a daily fight may have left set.
    static FubenView* createInMode(bool daily);

    /// Opens the dialog of a level, or of a cell's raid.
    static void showLeveLDlg(const campaign::Level& level, const MapGridPtr& cell = nullptr);

    /// Opens the choice of a helper, which leads to the fight. At most one of cell, rift and tower is given.
    static void showLevelAssistDlg(const campaign::Level& level, const MapGridPtr& cell,
                                   const GameData::S_Data_Rift* rift, const GameData::S_Data_Pagoda* tower, bool daily);

    bool init() override;
    void refresh() override;
    void getListRet() override {}

    // Both modes outlive the screens.
    static inline bool isEliteFuben = false;
    static inline bool isDayFuben = false;

private:
    void onCampaignChosen() override;
    void publishAnchors();

    Ptr<StageBtn::List> list_;
};
