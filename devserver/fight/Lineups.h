#pragma once

#include "devserver/fight/Encounter.h"
#include "devserver/fight/Fight.h"

namespace devserver {

struct Account;

/// The account's team with its leader skill, passive skills, bonds and badges applied. The helper's leader, when there
/// is a helper, takes a free place.
Lineup lineupOf(const Account& account, const Account* helper = nullptr);

/// The boss leads the last wave. Wild pets grow in number and strength with their level.
std::vector<Lineup> wavesOf(const Encounter& encounter);

/// A fight against wild pets, with its loot rolled.
FightSetup encounterFight(GameTables::E_Data_FightType type, Lineup own, const Encounter& encounter,
                          std::uint32_t seed);

/// An arena fight or a duel between friends.
FightSetup playerFight(GameTables::E_Data_FightType type, const Account& own, const Account& opponent,
                       std::uint32_t seed);

/// The staged fight of the intro. It needs no account, is always the same and is always won.
FightSetup tutorialFight();

} // namespace devserver
