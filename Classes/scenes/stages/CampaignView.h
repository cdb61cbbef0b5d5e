#pragma once

#include "scenes/stages/Campaign.h"
#include "ui/GameView.h"

/// What the chapter screen and the level screen share: the team panel and the tabs of the two campaigns.
class CampaignView : public GameView {
public:
    CampaignView();
    void refresh() override;
    void menuAfterTouch(Button* button) override;

protected:
    static constexpr const char* kNormalTab = "fuben_putong_anniu";
    static constexpr const char* kEliteTab = "fuben_jingying_anniu";
    static constexpr int kEliteLevel = 9;

    /// A tab has set `FubenView::isEliteFuben`.
    virtual void onCampaignChosen() = 0;

private:
    /// The mode that the screen was opened in, which a daily raid started above it must not change.
    bool daily_;
};

/// Fills a panel "team_view": the leader with the team skill, and the other pets from the left without gaps. The
/// buttons that add a pet take taps where a place is empty.
void showTeamPanel(Widget* panel);
