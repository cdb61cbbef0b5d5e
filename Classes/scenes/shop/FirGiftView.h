#pragma once

#include "ui/GameDlg.h"
#include "ui/dialogs/RewardDlg.h"

/// The gift of the first recharge: before it, a way to the recharge shop; once the server has granted it, a claim
/// button that shows what came.
class FirGiftView : public GameDlg {
public:
    /// The caller adds it to the main scene.
    static FirGiftView* show() { return engine::create<FirGiftView>(); }
    bool init() override;
    void menuAfterTouch(Button* button) override;

    /// Every row of the gift, badges too.
    static RewardDlg::S_REWARD_VALUE giftValue();

private:
    void fillSlots();
};
