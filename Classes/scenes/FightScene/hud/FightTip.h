#pragma once

#include "ui/GameView.h"

/// The banner that announces a wave, with an alarm for a boss. It removes itself.
class FightTip : public GameView {
public:
    static FightTip* create(int wave, int waves, bool boss);
    bool init() override;
};
