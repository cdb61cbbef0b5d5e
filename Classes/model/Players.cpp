/*
 * Keeps one shared record per player id in players and hands it to the lists that show players. An
 * assist entry is the same record as the one in players, so a change made through one is seen
 * through the other. A visitor unknown to players gets a record that is put in the visitor list
 * alone. Entries about other players leave the own record, marked kSelf, as it is;
 * refreshself_info is the way to change that one.
 */
#include "model/GameUser.h"
#include "model/Helpers.h"

using namespace model;

namespace {

PlayerPtr makePlayer(int id)
{
    auto player = std::make_shared<UserPlayer>();
    player->id = id;
    return player;
}

} // namespace

PlayerPtr GameUser::addPlayer(int id, const std::string& name, int sex, int level, int icon, int vip, bool roaming)
{
    // The reference points into the map, so a record made below is stored under the id at once and
    // no null entry stays behind.
    PlayerPtr& player = players[id];
    if (!player)
        player = makePlayer(id);
    if (player->relation != UserPlayer::kSelf) {
        player->vip_level = vip;
        player->roaming = roaming;
        player->name = name;
        player->sex = sex;
        player->level = level;
        player->icon = icon;
    }
    return player;
}

PlayerPtr GameUser::addAssistPlayer(int id, const std::string& name, int sex, int level, int icon, int vip,
                                    bool roaming)
{
    return assist_players.emplace_back(addPlayer(id, name, sex, level, icon, vip, roaming));
}

PlayerPtr GameUser::addVisitor(int id, const std::string& name, int sex, int level, const std::string& intro, int vip)
{
    // The lookup inserts nothing, so getFriendList does not meet a visitor who is not in players.
    PlayerPtr player = getPlayerData(id);
    if (!player)
        player = makePlayer(id);
    if (player->relation != UserPlayer::kSelf) {
        player->vip_level = vip;
        player->name = name;
        player->sex = sex;
        player->level = level;
        player->intro = intro;
    }
    visitors.push_back(player);
    return player;
}

void GameUser::refreshself_info(const std::string& name, int sex, int level, int icon)
{
    if (!self_player)
        return;
    self_player->name = name;
    self_player->sex = sex;
    self_player->level = level;
    self_player->icon = icon;
}

PlayerPtr GameUser::getPlayerData(int id) const
{
    return recordAt(players, id);
}

void GameUser::getFriendList(std::vector<PlayerPtr>& list, bool friends) const
{
    const int wanted = friends ? UserPlayer::kFriend : UserPlayer::kAsking;
    list = recordsWhere(players, [wanted](const PlayerPtr& player) { return player->relation == wanted; });
}

void GameUser::getSendLPlist(std::vector<PlayerPtr>& list) const
{
    getFriendList(list, true);
    // Friends whose id is in sended_lp_ids drop out, which leaves those who can still be sent to.
    std::erase_if(list, [this](const PlayerPtr& player) { return contains(sended_lp_ids, player->id); });
}

void GameUser::getRecvLPlist(std::vector<PlayerPtr>& list) const
{
    // The list keeps the order of recv_lp_ids; an id without a record is skipped.
    list.clear();
    for (int id : recv_lp_ids)
        if (PlayerPtr player = getPlayerData(id))
            list.push_back(std::move(player));
}
