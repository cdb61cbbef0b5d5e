#pragma once

#include "model/Records.h"
#include "ui/GameView.h"

/// The long bar for a boss's hit points. It starts hidden.
class FightBlood : public GameView {
public:
    static FightBlood* create() { return engine::create<FightBlood>(); }
    bool init() override;

    /// A null pet empties the bar.
    void setPet(const PetPtr& pet);
};
