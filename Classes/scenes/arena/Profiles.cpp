/*
 * Finds arena players in the model or asks the server for them, and keeps the entries that must
 * wait until a later frame finds their player.
 */
#include "scenes/arena/Profiles.h"

#include "model/records/Listings.h"
#include "ui/Screen.h"

PlayerPtr ProfileWait::lookUp(int playerId)
{
    GameUser* user = GameUser::current();
    if (!user)
        return nullptr;
    if (PlayerPtr player = user->getPlayerData(playerId))
        return player;
    clientall request;
    request.mutable_req_otherplayer_info()->set_otherplayer_playerid(playerId);
    send(clientall::MSG_REQ_OTHERPLAYER_INFO, request);
    return nullptr;
}

void ProfileWait::show(const JJCPtr& entry, std::function<void(const PlayerPtr&)> shown)
{
    if (!entry)
        return;
    shown_ = std::move(shown);
    if (const PlayerPtr player = lookUp(entry->playerid)) {
        shown_(player);
        return;
    }
    entry->info_asked = true;
    // The rank is the key, so a second entry of the same rank replaces the first.
    waiting_[entry->rank] = entry;
}

bool ProfileWait::update()
{
    GameUser* user = GameUser::current();
    while (user && !waiting_.empty()) {
        const PlayerPtr player = user->getPlayerData(waiting_.begin()->second->playerid);
        if (!player)
            break;
        // Removed before the callback runs, so the callback may itself change the map.
        waiting_.erase(waiting_.begin());
        shown_(player);
    }
    return !waiting_.empty();
}
