/*
 * Keeps the arena's ranking and its challenge list in two maps keyed by rank, so adding a rank
 * again replaces its record. The getters overwrite the caller's list.
 */
#include "model/GameUser.h"
#include "model/Helpers.h"

JJCPtr GameUser::addrank(int rank, int playerId, const std::string& name, int icon, int level)
{
    return jjc_ranks[rank] = std::make_shared<UserJJC>(UserJJC{rank, playerId, name, icon, level});
}

JJCPtr GameUser::addchallenge(int rank, int playerId, const std::string& name, int icon, int level)
{
    return jjc_challenges[rank] = std::make_shared<UserJJC>(UserJJC{rank, playerId, name, icon, level});
}

void GameUser::getjjcList(std::vector<JJCPtr>& list) const
{
    list = model::allRecords(jjc_ranks);
}

void GameUser::getchallenge(std::vector<JJCPtr>& list) const
{
    list = model::allRecords(jjc_challenges);
}
