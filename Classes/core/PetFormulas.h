#pragma once

#include "core/GameTables.h"

#include <array>

// A pet's stats as plain functions of the tables. Client and server must agree to the last digit, so everything is
// single precision, left to right. With any row missing the stats are 0.

/// How far a pet has been raised.
struct PetGrade {
    int petId = 0;
    int level = 1;
    int quality = 1;
    int breakthrough = 1;
};

struct PetStats {
    int hp = 0;
    int at = 0;
    int df = 0;
};

struct ExactPetStats {
    float hp = 0;
    float at = 0;
    float df = 0;
};

/// A pet's feed levels, indexed by S_Data_Fruit.
using FeedLevels = std::array<int, 5>;

/// What feeding adds; `cri` and `eva` are the feed levels themselves.
struct FeedBonus {
    int at = 0;
    int df = 0;
    int hp = 0;
    int cri = 0;
    int eva = 0;
};

ExactPetStats exactPetStats(const GameTables& tables, const GameTables::S_Data_PetBoost* growth, const PetGrade& grade);
/// The same with the pet's own growth row of the tables.
ExactPetStats exactPetStats(const GameTables& tables, const PetGrade& grade);
PetStats wholeStats(const ExactPetStats& stats);
FeedBonus feedBonus(const GameTables& tables, const ExactPetStats& stats, const FeedLevels& feed);
