#pragma once

#include "engine/ui/Text.h"
#include "scenes/stages/LevelFight.h"

#include <utility>
#include <vector>

/// Shows a level's enemies, drops, cost and tries, and leads to its fight or its sweeps.
/// Queued pushes wait while it is open; however it goes, they may show again and the guide moves on.
class LevelTip : public LevelFight {
public:
    static LevelTip* create(const campaign::Level& level, const MapGridPtr& cell)
    {
        return engine::create<LevelTip>(level, cell);
    }
    using LevelFight::LevelFight;

    bool init() override;
    void update(float dt) override;
    void menuAfterTouch(Button* button) override;
    void cleanup() override;

private:
    void showPlace();
    void showEnemies();
    void showDailyCosts();
    void showStoryCosts();
    void showTickets();
    void chooseHelper();

    // In LevelSweep.cpp.
    void showSweepButtons();
    void offerSweep(int count);
    void sweep(int count, bool withDiamonds);

    static constexpr int kSweepTicket = 21;
    static constexpr int kManySweeps = 10;
    /// What the gates ask for one fight, whatever the level costs.
    static constexpr int kLeastStamina = 6;

    bool daily_ = false;
    /// Whether the queued pushes wait for this dialog.
    bool holdsPushes_ = false;
    /// The labels that spell the many-sweep button's caption, with their styles as laid out.
    std::vector<std::pair<engine::Text*, engine::TextStyle>> manyCaption_;
};
