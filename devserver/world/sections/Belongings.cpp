/*
 * Copies what an account owns into the protocol's messages. The functions read the account and
 * change only `out`, and those for lists add one entry per stored element, in the order of the
 * container. Pets and badges go through shared helpers, so they look the same here as in awards.
 */
#include "devserver/Rules.h"
#include "devserver/account/WireLists.h"
#include "devserver/world/Sections.h"
#include "devserver/world/World.h"
#include "pb/client.pb.h"

using namespace clientpackage;

namespace devserver {

void fill(self_player_basic_info& out, Player player)
{
    out.set_playerid(player->id);
    out.set_playername(player->name);
    out.set_playersex(player->sex);
    out.set_playerlevel(player->level);
    out.set_playericon(player->icon);
    out.set_playerintro(player->intro);
    out.set_playerexp(player->exp);
}

void fill(self_treasure_info& out, Player player)
{
    out.set_money(player->gold);
    out.set_diamond(player->diamonds);
    out.set_buy_money_times(player->today.goldPurchases);
}

void fill(self_livepoint_info& out, Player player)
{
    // The points can exceed the maximum, because awarded stamina is not held to the level's limit.
    out.set_lp_now(player->stamina.points);
    out.set_lp_max(staminaLimit(player->level));
    // At 0 the client's timer would stop for good.
    out.set_next_update_time(std::max(player.world().secondsUntil(player->stamina.nextAt), 1));
    out.set_buy_lp_times(player->today.staminaPurchases);
}

void fill(self_pets_info& out, Player player)
{
    auto& all = *out.mutable_all_pets();
    for (const auto& [innerId, pet] : player->pets)
        fill(*all.add_all_pets(), pet);
    // The account has a single team, sent as the only entry of the list.
    fill(*out.mutable_team_info()->add_teams(), player);
}

void fill(self_pets_team_info_single& out, Player player)
{
    out.set_teamid(0);
    // The first member leads. What is sent is that member's position, not its index, and 0 stands
    // in when the team is empty.
    out.set_leaderpos(player->team.empty() ? 0 : player->team.front().pos);
    for (const TeamMember& member : player->team) {
        // A member whose pet is no longer in the account is left out, so the list can be shorter
        // than the team.
        if (const Pet* pet = player->pet(member.innerId)) {
            auto& entry = *out.add_team_member();
            entry.set_pos(member.pos);
            fill(*entry.mutable_petinfo(), *pet);
        }
    }
}

void fill(self_itempack_info& out, Player player)
{
    for (const auto& [id, count] : player->items)
        fillStack(*out.add_pack_info()->mutable_item_info(), id, count);
}

void fill(self_chippack_info& out, Player player)
{
    for (const auto& [id, count] : player->souls)
        fillStack(*out.add_pack_info()->mutable_chip_info(), id, count);
}

void fill(self_piecepack_info& out, Player player)
{
    for (const auto& [id, count] : player->pieces)
        fillStack(*out.add_piece_info()->mutable_piece_info(), id, count);
}

void fill(self_badgepack_info& out, Player player)
{
    for (const auto& [id, level] : player->badges)
        fillBadge(*out.add_badge_info(), id, level);
}

void fill(self_badgeequipment_info& out, Player player)
{
    for (const auto& [slot, id] : player->wornBadges) {
        auto& worn = *out.add_badges();
        worn.set_pos(slot);
        // A slot stores only the badge's id. The level comes from the owned badges, so raising a
        // badge's level needs no change to the slot.
        fillBadge(*worn.mutable_badge_id(), id, countOf(player->badges, id));
    }
}

void fill(self_petchart_info& out, Player player)
{
    for (const int kind : player->handbook) {
        auto& entry = *out.add_infos();
        entry.set_petid(kind);
        // Every kind in the handbook is sent as read; the account keeps no separate mark for it.
        entry.set_readed(1);
    }
}

void fill(self_lottery_free_info& out, Player player)
{
    // Seconds left, or 0 once the free draw is due. Unlike the stamina timer, this one is allowed
    // to reach 0.
    out.set_next_money_free_time(player.world().secondsUntil(player->draws.freeGoldAt));
    out.set_next_diamon_fred_time(player.world().secondsUntil(player->draws.freeDiamondAt));
}

} // namespace devserver
