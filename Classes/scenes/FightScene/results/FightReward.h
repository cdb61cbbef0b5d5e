#pragma once

#include "scenes/FightScene/FightScene.h"
#include "scenes/FightScene/results/ExpBar.h"
#include "ui/GameDlg.h"

namespace engine {
enum class Playback;
}

/// The results that close a settled fight. The team's bars grow and the awards are revealed one by one; a tap skips
/// that, and the next one leaves the battle.
class FightReward : public GameDlg {
public:
    static FightReward* create() { return engine::create<FightReward>(); }
    bool init() override;
    void update(float dt) override;

    /// Shows at once whatever is still to come; false when nothing is.
    bool touchEnd();
    void viewTouch(Widget* sender, TouchPhase phase);

private:
    static constexpr int kPetSlots = FightScene::kPetAwardSlots;
    static constexpr int kItemSlots = 4;

    void showWin();
    void showLoss();
    void addBanner(const std::string& movement, engine::Playback playback);
    void addExpBars();
    void leave();

    // The awards (FightRewardSlots.cpp)
    void addSlots();
    bool hasHiddenAwards() const;
    void reveal(int slot);
    void hatched(int slot);
    void showPet(int slot);
    void showItem(int slot);

    std::vector<ExpBar> bars_;
    std::array<Widget*, kPetSlots> eggs_{};
    /// Null once the award is shown.
    std::array<Widget*, kPetSlots> pendingPets_{};
    std::array<Widget*, kItemSlots> pendingItems_{};
    Node* hatching_ = nullptr;
    float revealClock_ = 0;
    float tapDelay_ = 1;
    /// The helper of this fight, who is not yet a friend; null when there is none.
    PlayerPtr helperToOffer_;
};
