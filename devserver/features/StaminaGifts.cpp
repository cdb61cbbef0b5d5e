// Stamina that friends give each other once a day.

#include "devserver/features/Feature.h"

#include <algorithm>

namespace devserver {
namespace {

constexpr int kNotAllowed = 1;
/// The client adds the same for each gift by itself.
constexpr int kStaminaPerGift = 5;

// All or nothing: every id is checked before the first gift is recorded, so one bad id refuses the
// request and leaves no trace.
void give(Request& request)
{
    const Player player = request.player();
    const auto& ids = request.message.req_send_friendlp().target_id();
    const auto allowed = [&](int id) {
        // The count rejects duplicates within one request, which `giftsSent` can't catch yet: with
        // ids 7, 7 both count 2 and fail.
        return player->social.friends.contains(id) && !player->today.giftsSent.contains(id) &&
               std::ranges::count(ids, id) == 1;
    };
    if (ids.empty() || !std::ranges::all_of(ids, allowed))
        return request.refuse(kNotAllowed);

    for (const int id : ids) {
        player->today.giftsSent.insert(id);
        request.reply.mutable_ret_send_friendlp()->add_target_id(id);
        const auto other = request.world.player(id);
        // A gift from an earlier day may still be waiting. The set holds one per sender, so the
        // new one adds nothing and sends no push, though it is used up for today and listed in the
        // reply.
        if (!other || !(*other)->social.giftsWaiting.insert(player->id).second)
            continue;
        clientall envelope;
        envelope.mutable_push_send_friendlp()->set_sender_id(player->id);
        other->push(envelope);
    }
    player.announce({GameEvent::StaminaSent, ids.size()});
}

void take(Request& request)
{
    const Player player = request.player();
    const auto& ids = request.message.req_recv_friendlp().target_id();
    // Without the count, an id sent twice would be paid twice, since the sum below goes by the
    // number of ids.
    const auto waiting = [&](int id) {
        return player->social.giftsWaiting.contains(id) && std::ranges::count(ids, id) == 1;
    };
    if (ids.empty() || !std::ranges::all_of(ids, waiting))
        return request.refuse(kNotAllowed);

    auto& reply = *request.reply.mutable_ret_recv_friendlp();
    for (const int id : ids) {
        player->social.giftsWaiting.erase(id);
        reply.add_target_id(id);
    }
    // Three gifts make 15.
    const int stamina = kStaminaPerGift * ids.size();
    player.addStamina(stamina, Tell::BalancesOnly);
    reply.set_award_tili(stamina);
}

} // namespace

void addStaminaGifts(Features& features)
{
    features.on(clientall::MSG_REQ_SEND_FRIENDLP, give);
    features.on(clientall::MSG_REQ_RECV_FRIENDLP, take);
}

} // namespace devserver
