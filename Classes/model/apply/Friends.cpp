/*
 * Turns the server's friend, request, assist and profile messages into player records. They go
 * through GameUser::addPlayer, directly or by way of addAssistPlayer, so one player has the same
 * record in all of them, and the relation tells friends from those who ask. The friend tips are
 * recounted after the values they depend on have changed. An accepted request is followed by a
 * fresh fetch of the friend list, whose reply raises the friend_added flag.
 */
#include "model/GameUser.h"
#include "model/apply/Rules.h"
#include "net/Send.h"
#include "pb/client.pb.h"

using namespace clientpackage;

namespace model {
namespace {

// The leader gets a catalogue record of its own, since its stars are not those of its kind.
void applyLeader(UserPlayer& player, const friend_info_single& info)
{
    // The own team holds the player's real pets, so a leader from a list must not replace the
    // first of them.
    if (player.relation == UserPlayer::kSelf || !info.has_leader_pet())
        return;
    const single_pet_info& pet = info.leader_pet();
    player.setTeamPet(0, pet.petid(), pet.level(), pet.quality());
    if (const PetPtr& leader = player.team[0]) {
        // A copy is changed and then handed over. Writing the star through leader->catalogue would
        // change the record for whoever else shares it.
        GameData::S_DataPet record = *leader->catalogue;
        record.star = pet.star();
        leader->adoptCatalogue(std::move(record));
    }
}

void applyFriend(GameUser& user, const friend_info_single& info, UserPlayer::Relation relation)
{
    const PlayerPtr player = user.addPlayer(info.playerid(), info.playername(), info.playersex(), info.playerlevel(),
                                            info.playericon(), info.viplevel(), false);
    // The own player can turn up in a list too and must stay kSelf, or addPlayer would start to
    // overwrite its details.
    if (player->relation != UserPlayer::kSelf)
        player->relation = relation;
    applyLeader(*player, info);
}

} // namespace

void applyFriends(GameUser& user, const self_friend_list& friends)
{
    // The list only adds and updates: a player who is not in it keeps the record and the relation
    // held so far.
    for (const auto& info : friends.list())
        applyFriend(user, info, UserPlayer::kFriend);
    user.max_friend_num = friends.max_friend_num();
}

void applyFriendRequests(GameUser& user, const self_friend_require_list& requests)
{
    for (const auto& info : requests.list())
        applyFriend(user, info, UserPlayer::kAsking);
}

void applyFriendLists(GameUser& user, const _ret_friendlist& reply)
{
    // Each block is optional, and an absent one leaves its part of the model alone. Requests come
    // after friends, so a player in both lists ends up as kAsking.
    if (reply.has_friend_list()) {
        applyFriends(user, reply.friend_list());
        // Cleared before the recount, because countTips gives a dot for friend_added above 0.
        user.friend_added = 0;
        user.countTips(GameUser::kTipFriends);
    }
    if (reply.has_friend_require_list()) {
        applyFriendRequests(user, reply.friend_require_list());
        user.countTips(GameUser::kTipFriends);
    }
    if (reply.has_sendedlp_friend_list()) {
        const auto& ids = reply.sendedlp_friend_list().list();
        user.sended_lp_ids.assign(ids.begin(), ids.end());
    }
    if (reply.has_recvlp_friend_list()) {
        const auto& ids = reply.recvlp_friend_list().list();
        user.recv_lp_ids.assign(ids.begin(), ids.end());
        user.countTips(GameUser::kTipFriends);
    }
}

void applyAssistPlayers(GameUser& user, const _ret_fightassist_list& reply)
{
    // Only the list is emptied. The records stay in players, where addAssistPlayer finds them
    // again by id.
    user.assist_players.clear();
    for (const auto& info : reply.list_info()) {
        const PlayerPtr player = user.addAssistPlayer(info.playerid(), info.playername(), info.playersex(),
                                                      info.playerlevel(), info.playericon(), info.viplevel(), false);
        applyLeader(*player, info);
    }
}

void applyOtherPlayer(GameUser& user, const other_player_info& info)
{
    const PlayerPtr player = user.addPlayer(info.playerid(), info.playerdname(), info.playersex(), info.playerlevel(),
                                            info.playericon(), info.viplevel(), false);
    // Set outside addPlayer, which takes no intro, so the own player's record gets it too.
    player->intro = info.playerintro();
    // The own team and pets come with the player's own messages; a profile of the own player only shows them.
    if (info.has_team_info() && player != user.self_player)
        applyTeam(user, *player, info.team_info());
}

void requestFriendsAfterAcceptance()
{
    // The flag is raised only now because applying the list clears it.
    const auto onList = [](const clientall&) {
        // The model is looked up when the reply arrives instead of being captured when the request
        // is sent, since it may be gone by then.
        if (GameUser* user = GameUser::current()) {
            user->friend_added = 1;
            // Applying the list has already counted the tips with the flag at 0, so they need a
            // second count.
            user->countTips(GameUser::kTipFriends);
        }
    };
    clientall request;
    request.mutable_req_friendlist();
    send(clientall::MSG_REQ_FIRENDLIST, request, onList, SendMode::Quiet);
}

} // namespace model
