#pragma once

#include "ui/EngineNames.h"

/// What a fallen enemy drops. It counts itself into the top bar and goes.
class FightEgg : public Node {
public:
    /// The kind is a loot kind, and the amount is used for gold only.
    static FightEgg* create(int kind, int amount) { return engine::create<FightEgg>(kind, amount); }
    FightEgg(int kind, int amount) : kind_(kind), amount_(amount) {}
    bool init() override;

private:
    void showGold();
    void flyToTopBar();

    int kind_;
    int amount_;
};
