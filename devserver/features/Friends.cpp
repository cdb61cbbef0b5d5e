// Friend requests, their answers and deletions. A computer player takes every request at once.

#include "devserver/features/Feature.h"

namespace devserver {
namespace {

// Asking and answering tell a full list apart by different codes, as each screen prompts for its own.
constexpr int kNoSuchPlayer = 1;
constexpr int kAskerFull = 2;
constexpr int kAskedFull = 3;
constexpr int kAlreadyFriends = 4;

constexpr int kAnswererFull = 3;
constexpr int kAnsweredFull = 4;

constexpr int kRefused = 0;
constexpr int kAccepted = 1;

// A list that holds exactly kFriendLimit names is already full.
bool isFull(const Account& account)
{
    return std::ssize(account.social.friends) >= kFriendLimit;
}

// Friendship is stored on both sides, so the loop runs once for each: with players 5 and 9, 5 gets
// 9 and then 9 gets 5. It drops the pending requests in both directions and tells each player's
// listeners. Limits are not checked here; callers do that first.
void befriend(Player one, Player other)
{
    for (auto [self, them] : {std::pair{one, other}, std::pair{other, one}}) {
        self->social.requests.erase(them->id);
        self->social.friends.insert(them->id);
        self.announce({GameEvent::FriendMade, 1, them->id});
    }
}

/// Tells the player who asked how the other has answered.
void tellAnswer(Player asker, int answererId, int op)
{
    clientall envelope;
    auto& push = *envelope.mutable_push_friendrequire_op();
    push.set_from_playerid(answererId);
    push.set_requires_op(op);
    asker.push(envelope);
}

void fetchLists(Request& request)
{
    const Player player = request.player();
    auto& lists = *request.reply.mutable_ret_friendlist();
    fill(*lists.mutable_friend_list(), player);
    fill(*lists.mutable_friend_require_list(), player);
    fill(*lists.mutable_sendedlp_friend_list(), player);
    fill(*lists.mutable_recvlp_friend_list(), player);
}

// Ends in one of two ways: a friendship when the other side is sure to agree, or a request stored
// with the other player until they answer it.
void askToBefriend(Request& request)
{
    const Player player = request.player();
    const auto other = request.world.player(request.message.req_addfriend().friend_playerid());
    // Asking oneself is answered like asking an id that doesn't exist.
    if (!other || (*other)->id == player->id)
        return request.refuse(kNoSuchPlayer);
    if (player->social.friends.contains((*other)->id))
        return request.refuse(kAlreadyFriends);
    // The asker's own list is checked first, so when both are full the answer speaks of the
    // asker's.
    if (isFull(player.account()))
        return request.refuse(kAskerFull);
    if (isFull(other->account()))
        return request.refuse(kAskedFull);

    // Two who have asked each other are friends at once.
    if ((*other)->isComputer() || player->social.requests.contains((*other)->id)) {
        // The task keeps ids instead of the players and looks them up again when it runs.
        const int otherId = (*other)->id;
        const int playerId = player->id;
        request.world.later(0, [&world = request.world, playerId, otherId] {
            const auto asker = world.player(playerId);
            const auto answerer = world.player(otherId);
            // The checks above may no longer hold when the task runs, for instance if two queued
            // tasks compete for the last place in a list. The task then gives up without a
            // message.
            if (!asker || !answerer || isFull(asker->account()) || isFull(answerer->account()))
                return;
            befriend(*asker, *answerer);
            tellAnswer(*asker, otherId, kAccepted);
        });
        // No request is stored on this path, so nothing is left to answer.
        return;
    }
    // The set reports whether the id was new. Asking again while the first request waits is
    // accepted but sends no second push.
    if ((*other)->social.requests.insert(player->id).second) {
        clientall envelope;
        envelope.mutable_push_addfriend()->set_quest_playerid(player->id);
        other->push(envelope);
    }
}

// Works only on a request that is still waiting in the answering player's list, so an answer can't
// create a friendship nobody asked for. An unknown operation gets the same refusal as an unknown
// player.
void answerRequest(Request& request)
{
    const Player player = request.player();
    const auto& asked = request.message.req_friendrequire_op();
    const auto asker = request.world.player(asked.require_playered());
    if (!asker || !player->social.requests.contains((*asker)->id) ||
        (asked.require_op() != kAccepted && asked.require_op() != kRefused))
        return request.refuse(kNoSuchPlayer);
    if (asked.require_op() == kRefused) {
        // A refusal removes the request, so the asker may send a new one.
        player->social.requests.erase((*asker)->id);
        return tellAnswer(*asker, player->id, kRefused);
    }
    // Either full list refuses the acceptance but leaves the request waiting, so it can be
    // accepted once there is room.
    if (isFull(player.account()))
        return request.refuse(kAnswererFull);
    if (isFull(asker->account()))
        return request.refuse(kAnsweredFull);
    befriend(player, *asker);
    tellAnswer(*asker, player->id, kAccepted);
}

void unfriend(Request& request)
{
    const Player player = request.player();
    const int otherId = request.message.req_delete_friend().friend_playerid();
    // erase returns how many ids it removed, so this both deletes the friend and detects one who
    // wasn't there.
    if (!player->social.friends.erase(otherId))
        return request.refuse(kNoSuchPlayer);
    // Gifts still waiting between the two go with the friendship, on both sides.
    player->social.giftsWaiting.erase(otherId);
    // If the other account can't be found, the player's own side is still cleaned up and
    // confirmed.
    if (const auto other = request.world.player(otherId)) {
        (*other)->social.friends.erase(player->id);
        (*other)->social.giftsWaiting.erase(player->id);
    }
    request.reply.mutable_ret_delete_friend()->set_deleted_friend_playerid(otherId);
}

} // namespace

void addFriends(Features& features)
{
    features.on(clientall::MSG_REQ_FIRENDLIST, fetchLists);
    features.on(clientall::MSG_REQ_ADDFRIEND, askToBefriend);
    features.on(clientall::MSG_REQ_FRIENDREQUIRE_OP, answerRequest);
    features.on(clientall::MSG_REQ_DELETE_FRIEND, unfriend);
}

} // namespace devserver
