#pragma once

#include "scenes/worldmap/MapDlg.h"

/// An explored cell: its visitors and what it offers. It follows the cell's record from frame to frame, and collects a
/// harvest by itself when that falls due.
class OwnerDlg : public MapDlg {
public:
    static OwnerDlg* create() { return engine::create<OwnerDlg>(); }

    void initWithData(const MapGridPtr& cell) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void menuAfterTouch(Button* button) override;

    void changePlanter(bool gathering);
    void finish_gather();

private:
    void nameButtons();
    void showOffer();
    void showGathering();
    void showVisitors();
    void showRaid();
    /// The slot of a pet that tends the cell; no gather of this game puts one there.
    void emptyPetSlot();
    void startGather(const std::string& type);
    void challenge();
    void scrollVisitors(bool toRight);

    /// "zhongzhi" or "kaicai", as the layout names the cell's kind of gathering.
    std::string word_;
    Widget* gatherFrame_ = nullptr;
    std::vector<PlayerPtr> visitors_;
    bool raidShown_ = false;
    float previousTimeLeft_ = 0;
};
