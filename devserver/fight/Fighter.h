#pragma once

#include "core/GameTables.h"
#include "core/tables/SkillKinds.h"

#include <algorithm>
#include <vector>

namespace devserver {

using Skill = GameTables::S_DataSkill;

/// Places 0 to 2 are the front row and 3 to 5 the row behind them.
constexpr int kPlaces = 6;
constexpr int kRowLength = 3;

/// A pet as it enters a fight, with every lasting bonus in its stats.
struct Fighter {
    /// Never null.
    const GameTables::S_DataPet* kind = nullptr;
    int place = 0;
    /// 0 for a pet that the player does not own.
    int innerId = 0;
    int level = 1;
    int quality = 1;
    int breakthrough = 1;
    bool boss = false;

    int hp = 1;
    int attack = 1;
    int defence = 0;
    /// In hundredths of a per cent.
    int crit = 0;
    int dodge = 0;

    /// The bond skills that its team lights.
    std::vector<int> bonds = {};

    int element() const { return std::clamp<int>(kind->type, TableKinds::ElementFire, TableKinds::ElementDark); }
    /// The charge that its small skill needs.
    int power() const { return std::max(1, kind->power); }
};

/// One side of one wave: one to six fighters, each on a place of its own.
using Lineup = std::vector<Fighter>;

} // namespace devserver
