#pragma once

#include "pb/Forward.h"
#include "ui/GameDlg.h"

/// The gifts of a new player's first five days, with those received ticked off. It stands for a queued push.
class NewPlayerGiftTip : public GameDlg {
public:
    /// The caller adds it to the main scene. Null for an envelope without the gift push.
    static NewPlayerGiftTip* show(const clientpackage::clientall& envelope);
    explicit NewPlayerGiftTip(int days) : finishedDays(days) {}

    bool init() override;

private:
    int finishedDays;
};
