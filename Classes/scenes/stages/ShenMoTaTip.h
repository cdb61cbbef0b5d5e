#pragma once

#include "ui/GameDlg.h"

#include <ctime>

/// The tower's period and drops, counting down to its end or, while it is closed, to its next opening.
class ShenMoTaTip : public GameDlg {
public:
    /// Null when no period is open or ahead.
    static ShenMoTaTip* create() { return engine::create<ShenMoTaTip>(); }

    bool init() override;
    void update(float dt) override;

private:
    /// `end` is 1 for the period's first day and 2 for its last.
    void showDate(int end, std::time_t time);

    double secondsLeft_ = 0;
};
