#pragma once

#include "core/tables/RewardTables.h"
#include "engine/base/Clock.h"

/// How a window of free stamina stands: over, taken or still far off; soon; or there to be claimed.
enum class FreeStamina { Hidden, Upcoming, Claimable };

/// The game and the local server judge a window by this one rule, in the clock's local time.
FreeStamina freeStaminaState(const RewardTables::S_DataGetLP& window, const engine::Clock& clock,
                             std::time_t lastClaim);
