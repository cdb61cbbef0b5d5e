#pragma once

#include "ui/dialogs/RewardDlg.h"

/// Shows what a sign-in gave, one entry over the other. It can be closed at any time.
class SignReWard : public RewardDlg {
public:
    /// Opens on the running scene; false when it cannot be built.
    static bool show(const S_REWARD_VALUE& value);

    void showReward(RewardItem::Kind kind, int amount, int id);
    void menuAfterTouch(Button* /*button*/) override { close(); }

protected:
    void showEntry(const Entry& entry) override { showReward(entry.kind, entry.amount, entry.id); }
};
