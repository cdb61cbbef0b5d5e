// What a player collects by dropping in: the sign-in, the free stamina and the month card's diamonds.

#include "core/FixedPrices.h"
#include "core/FreeStamina.h"
#include "devserver/features/Feature.h"

#include <algorithm>

namespace devserver {
namespace {

constexpr int kNothingToCollect = 1;

// The count of days signed so far picks the row and is raised afterwards: a player with 3 days is
// given the row for 3, and the reply then reports 4.
void signIn(Request& request)
{
    const Player player = request.player();
    RewardState& state = player->rewards;
    const auto* row = tables().getSignList(state.signedDays);
    // Two different ends share one refusal: a stamp that has already reached the player's current
    // day, and a list with no row left for the count. Neither changes the state.
    if (state.signedAt >= player->day || !row)
        return request.refuse(kNothingToCollect);
    ++state.signedDays;
    state.signedAt = request.world.now();
    const Award award = Award{}.add(row->Item_type, row->Id, row->Num);
    player.grant(award);

    auto& reply = *request.reply.mutable_ret_signin();
    reply.set_signed_day(state.signedDays);
    fill(*reply.mutable_award_info(), award);
    fill(*reply.mutable_new_signin_info(), player);
}

// Takes the first stamina window that freeStaminaState calls claimable, judging by the clock and
// the time of the last claim.
void collectStamina(Request& request)
{
    const Player player = request.player();
    const auto window = std::ranges::find_if(tables().getLPList, [&](const auto& row) {
        return freeStaminaState(row, request.world.clock(), player->rewards.freeStaminaAt) == FreeStamina::Claimable;
    });
    if (window == tables().getLPList.end())
        return request.refuse(kNothingToCollect);
    // This stamp is what freeStaminaState is given on the next request, so without it the same
    // window would still look unclaimed.
    player->rewards.freeStaminaAt = request.world.now();
    // The screen adds the stamina itself, so a level-up must report the amount from before.
    player.grant({.exp = window->Exp});
    player.addStamina(window->Live_Point, Tell::BalancesOnly);

    auto& reply = *request.reply.mutable_ret_getlp();
    reply.set_getlp_num(window->Live_Point);
    fill(*reply.mutable_new_getlp_info(), player);
}

// Built in one place because the message serves twice: it is pushed to the client at day change,
// and collectMonthCard reads its can_get flag as the test for a claim. The server therefore
// accepts a claim by the same flag that the client is shown.
clientall monthCardPush(Player player)
{
    clientall envelope;
    fill(*envelope.mutable_push_mooncard_info()->mutable_info(), player);
    return envelope;
}

void collectMonthCard(Request& request)
{
    const Player player = request.player();
    if (!monthCardPush(player).push_mooncard_info().info().can_get())
        return request.refuse(kNothingToCollect);
    // Only today's mark is set here; the card's end date stays as it is.
    player->today.monthCardTaken = true;
    const Award award{.diamonds = kMonthCardDiamonds};
    player.grant(award);
    fill(*request.reply.mutable_ret_get_mooncard()->mutable_award(), award);
}

// A new day makes the card's state worth telling again. Players whose end date is zero get no
// message.
void renewMonthCard(Player player, const GameEvent&)
{
    if (player->payment.monthCardEnd != 0)
        player.push(monthCardPush(player));
}

} // namespace

void addDailyGifts(Features& features)
{
    features.on(clientall::MSG_REQ_SIGNIN, signIn);
    features.on(clientall::MSG_REQ_GETLP, collectStamina);
    features.on(clientall::MSG_REQ_GET_MOONCARD, collectMonthCard);
    features.when(GameEvent::NewDay, renewMonthCard);
}

} // namespace devserver
