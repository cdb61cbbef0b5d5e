#pragma once

#include "core/GameTables.h"

/// The rules that no table holds.
namespace devserver {

/// The server's own copy of the packaged tables. Their event and tower dates are not the server's: see Schedule.h.
inline const GameTables& tables()
{
    return GameTables::packaged();
}

// The client counts these three down by itself, so they cannot differ from its values.
constexpr int kStaminaPeriod = 300;
constexpr int kMapPointPeriod = 1800;
constexpr int kArenaCoolDown = 300;

constexpr int kTeamSize = 5;
constexpr int kMailDays = 30;
constexpr int kFriendLimit = 30;
constexpr int kVisitLimit = 10;
constexpr int kGatherLimit = 5;
constexpr int kArenaTries = 5;
/// What a level-up gives at most: it fills stamina up towards the new level's limit, never beyond it.
constexpr int kLevelUpStamina = 20;
/// The player level that opens each badge slot.
constexpr int kBadgeSlotLevels[] = {11, 30, 40, 50};

/// The items that gathering and map raids use up.
constexpr int kWateringCan = 81;
constexpr int kHorn = 82;
/// What a sweep uses up, and what a won arena duel finds.
constexpr int kSweepTicket = 21;

/// No balance or stack grows beyond this.
constexpr int kLargestAmount = 999'999'999;

constexpr int staminaLimit(int level)
{
    return 118 + 2 * level;
}

} // namespace devserver
