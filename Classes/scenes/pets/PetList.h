#pragma once

#include "ui/GameView.h"

/// The pet box: the team with its leader's skill, and a button for everything that can be done with pets.
class PetList : public GameView {
public:
    static PetList* create() { return engine::create<PetList>(); }
    bool init() override;
    void setDetail(float freeHeight, Vec2 origin) override;
    void refresh() override;
    void menuAfterTouch(Button* button) override;

private:
    void showTeam();
};
