#pragma once

#include "core/GameTables.h"

/// The prices and yields of raising pets that no table holds. The screens preview with the same functions by which the
/// local server decides.
namespace raising {

constexpr int kTopFeedLevel = 15;
constexpr int kMostMaterials = 8;

// The fruits of each element that go into an egg.
constexpr int kFewestFruits = 30;
constexpr int kMostFruits = 100;
constexpr int kFruitStep = 10;

/// How well a feeding or a strengthening went.
enum Grade { kSuccess = 1, kGreatSuccess = 2, kSuperSuccess = 3 };

/// The experience that a pet gains from one material; one of its own element gives half as much again.
int materialExp(const GameTables& tables, const GameTables::S_DataPet& pet, const GameTables::S_DataPet& material,
                int materialLevel);
int gradedExp(int exp, int grade);
int strengtheningPrice(int petLevel, int materials);

/// The breakthrough level that a kind needs before it evolves.
int breakthroughToEvolve(const GameTables::S_DataPet& kind);

int salePrice(const GameTables::S_DataPet& kind, int level);

/// The fruit item of an element for an egg grade, which counts from 0; 0 when there is none.
int hatchingFruit(const GameTables& tables, int eggGrade, int element);

} // namespace raising
