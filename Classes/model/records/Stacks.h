#pragma once

#include "core/GameData.h"
#include "model/Records.h"

// The stacks of the bag. `catalogue` is null for an id that the tables lack.

// A stack of one item.
struct UserItem {
    // Never takes the count below 0; returns the new count.
    int addNum(int n);

    int id = 0;
    int num = 0;
    const GameData::S_DataItem* catalogue = nullptr;
};

// The soul stones of one pet kind; `need` of them summon the pet.
struct UserSoul {
    int id = 0;
    int num = 0;
    int need = 0;
    const GameData::S_DataPet* catalogue = nullptr;
    bool enough = false;
};

// The pieces of one item; `need` of them make the item.
struct UserPiece {
    int id = 0;
    int num = 0;
    int need = 0;
    bool enough = false;
    const GameData::S_Data_ItemPiece* catalogue = nullptr;
};

// A badge at its level; a count below 1 means that the player does not own it.
struct UserBadge {
    // A copy one level higher, as a preview.
    static BadgePtr getUpBadge(const BadgePtr& badge);

    int id = 0;
    int num = 0;
    int level = 1;
    const GameData::S_DataBadge* catalogue = nullptr;
};
