#pragma once

#include "devserver/account/Award.h"

#include <cstdint>
#include <optional>

namespace devserver {

/// A fight against wild pets as its table row gives it, including the columns that the client does not read.
struct Encounter {
    struct Drop {
        int type = 0;
        int id = 0;
        int count = 1;
    };

    int enemyLevel = 1;
    /// 1 to 6.
    int background = 1;
    /// Pet kinds; a boss of -1 is none.
    int boss = -1;
    std::vector<int> minions = {};

    /// What every win gives.
    int exp = 0;
    int petExp = 0;
    int gold = 0;
    /// What a win may give.
    std::vector<Drop> drops = {};
};

/// Each gives nothing when the tables have no such row. Difficulties count from 1.
/// A normal or an elite level.
std::optional<Encounter> storyEncounter(int levelId);
std::optional<Encounter> dailyEncounter(int chapter, int difficulty);
std::optional<Encounter> riftEncounter(int rift, int difficulty);
std::optional<Encounter> towerEncounter(int tower, int difficulty);
std::optional<Encounter> mapRaidEncounter(int raidId, int difficulty);

/// The gold and the drops of one win or sweep, without the experience. The first drop is certain.
Award rollLoot(const Encounter& encounter, std::uint32_t seed);

} // namespace devserver
