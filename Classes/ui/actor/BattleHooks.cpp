/*
 * Keeps one shared set of battle hooks and reads the current user's time factor.
 */
#include "ui/actor/BattleHooks.h"

#include "model/GameUser.h"

BattleHooks& BattleHooks::installed()
{
    static BattleHooks hooks;
    return hooks;
}

float fightTimeFactor()
{
    const GameUser* user = GameUser::current();
    return user ? user->fight_speed : GameUser::UserFightSpeed;
}
