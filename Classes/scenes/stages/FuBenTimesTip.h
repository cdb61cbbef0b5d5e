#pragma once

#include "scenes/stages/Campaign.h"
#include "ui/GameDlg.h"

/// Offers a limited level's fights anew for diamonds.
class FuBenTimesTip : public GameDlg {
public:
    static FuBenTimesTip* create(const campaign::Level& level, GameDlg* opener = nullptr)
    {
        return engine::create<FuBenTimesTip>(level.ID, opener);
    }
    FuBenTimesTip(int levelId, GameDlg* opener) : levelId_(levelId), opener_(opener) {}

    /// Opens on the main scene, above the dialog that leads to the fight, which closes with the tip on the way to the
    /// recharge shop.
    static void show(const campaign::Level& level, GameDlg* opener);

    bool init() override;

private:
    void buy();

    int levelId_;
    WeakPtr<GameDlg> opener_;
};
