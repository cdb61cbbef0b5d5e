#pragma once

#include "ui/GameDlg.h"

/// Tells what a feeding has done to an attribute. A tap closes it.
class FeedTip : public GameDlg {
public:
    /// An attribute's feed level and the stat that it gives.
    struct State {
        int level = 0;
        int value = 0;
    };

    /// Takes a `GameData::S_Data_Fruit` and a `raising::Grade`. Null for an unknown attribute.
    static FeedTip* create(int attribute, int grade, State before, State now);
};
