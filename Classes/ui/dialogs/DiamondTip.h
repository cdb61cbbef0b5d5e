#pragma once

#include "ui/dialogs/QuestionDlg.h"

/// Asks before diamonds are spent on extra tries.
class DiamondTip : public QuestionDlg {
public:
    enum Kind : int {
        kArenaCoolDown = 2,
        kArenaTries = 3,
        kExplores = 4,
        kGatherRefill = 5,
        kRiftTries = 6,
        kTowerTries = 7,
        kSweeps = 8,
    };

    /// Shows it on the running scene; null for another kind. Only `kSweeps` shows the count.
    static DiamondTip* create(int kind, int diamonds, int count, std::function<void()> onConfirm);
};
