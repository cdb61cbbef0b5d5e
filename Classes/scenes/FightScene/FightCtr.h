#pragma once

#include "core/tables/SkillTables.h"
#include "model/Records.h"
#include "pb/Forward.h"

#include <array>
#include <vector>

/// Turns the server's record of a fight into the steps that the battle scene replays.
class FightCtr {
public:
    /// The positions of a side, and of each wave of enemies.
    static constexpr int kPositions = 6;

    /// What a step does to one pet.
    struct S_Fight_Target {
        /// Null when the server named an empty position.
        PetPtr pet;
        /// Damage is positive and healing negative; 0 is a dodge.
        int value = 0;
        /// An effect type: positive when it is added, negative when it is removed.
        short state = 0;
        short other = 0;
    };

    struct S_Fight_Loot {
        enum Kind { kMoney, kPet, kItem, kSoulChip };

        int kind = kMoney;
        /// The amount, for money. Below 1 nothing drops.
        int id = 0;
    };

    struct S_Fight_Step {
        enum Type { kLoot, kRoll, kStates, kAction, kDeaths, kSideChange, kWaveBanner };

        /// The wave, from 1. A banner names the wave that it announces, which may be one past the last.
        int set_num = 0;
        int round_num = 0;
        bool own_side = false;
        int type = kLoot;
        /// These two are those of the latest action, whatever the type.
        PetPtr actor;
        const SkillTables::S_DataSkill* skill = nullptr;
        bool is_crit = false;

        // Only the payload of the step's type is filled.

        /// By enemy position.
        std::array<S_Fight_Loot, kPositions> loot{};
        /// An element for each reel; 0 is no reel and 6 a blank one.
        std::array<int, kPositions> rolls{};
        std::vector<S_Fight_Target> targets;
        std::vector<PetPtr> dead;
        bool boss_wave = false;
    };

    FightCtr() = delete;

    /// The list starts with one loot step for each wave. It is empty when the envelope holds no accepted fight.
    static std::vector<S_Fight_Step> convertFight(const clientpackage::clientall* reply,
                                                  const std::vector<PetPtr>& team, const std::vector<PetPtr>& enemies);

    static int waveCount(const std::vector<PetPtr>& enemies)
    {
        return (static_cast<int>(enemies.size()) + kPositions - 1) / kPositions;
    }
};
