#pragma once

#include "ui/GameDlg.h"

/// The pause menu. The battle scene answers its buttons.
class FightMenu : public GameDlg {
public:
    static FightMenu* create() { return engine::create<FightMenu>(); }

    bool init() override
    {
        loadDimmed("fight/fightMenu.ExportJson");
        return rootWidget != nullptr;
    }
};
