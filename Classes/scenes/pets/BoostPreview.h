#pragma once

#include "model/Records.h"

#include <vector>

/// The experience that these materials are worth to the pet, before any luck.
int materialsExp(const UserPet& pet, const std::vector<PetPtr>& materials);

/// Where further experience takes a pet, level limits aside.
struct LevelWalk {
    LevelWalk(const UserPet& pet, int gain);

    int level = 0;
    /// Inside that level, and what the level needs in all: 0 beyond the table.
    long long exp = 0;
    int need = 0;

    /// How full the bar is. It stays full when the experience has just passed a level with nothing left.
    int barPercent = 0;
    /// How far the bar runs from where it stood, at 100 to a level.
    int percentGained = 0;
};

/// What holds a pet at a level.
enum class LevelLimit { None, Quality, Player };

LevelLimit limitAt(int level, int qualityCap, int playerCap);
