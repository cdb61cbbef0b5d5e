#pragma once

#include "scenes/stages/Campaign.h"
#include "ui/GameDlg.h"

/// Offers a limited level's fights anew for diamonds.
class FuBenTimesTip : public GameDlg {
public:
    static FuBenTimesTip* create(const campaign::Level& level) { return engine::create<FuBenTimesTip>(level.ID); }
    explicit FuBenTimesTip(int levelId) : levelId_(levelId) {}

    /// Opens on the main scene, above the dialogs that lead to a fight.
    static void show(const campaign::Level& level);

    bool init() override;

private:
    void buy();

    int levelId_;
};
