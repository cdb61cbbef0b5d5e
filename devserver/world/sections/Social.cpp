/*
 * Fills the sections about other players and mail: profiles, arena rank entries, visitors, friend
 * lists, friend gifts and the mailbox. Friends and requests are stored as ids, which `fillPlayers`
 * resolves through the world before the single-player overload writes each entry. The gift lists
 * send the bare ids instead.
 */
#include "devserver/Rules.h"
#include "devserver/world/Schedule.h"
#include "devserver/world/Sections.h"
#include "devserver/world/World.h"
#include "pb/client.pb.h"

using namespace clientpackage;

namespace devserver {
namespace {

// Works for a message with `add_list()` whose entries have a `fill` overload taking a player. An
// id that the world cannot resolve is skipped, so the list can be shorter than the set; the rest
// come in ascending id order.
void fillPlayers(auto& out, World& world, const std::set<int>& ids)
{
    for (const int id : ids)
        if (const auto other = world.player(id))
            fill(*out.add_list(), *other);
}

} // namespace

void fill(friend_info_single& out, Player player)
{
    out.set_playerid(player->id);
    out.set_playername(player->name);
    out.set_playerlevel(player->level);
    out.set_playersex(player->sex);
    out.set_playericon(player->icon);
    out.set_viplevel(player->vip);
    const Pet* leader = player->leader();
    // Without a leader, a temporary pet is sent whose kind is the player's icon and whose other
    // fields keep their defaults.
    fill(*out.mutable_leader_pet(), leader ? *leader : Pet{.kind = player->icon});
}

void fill(other_player_info& out, Player player)
{
    out.set_playerid(player->id);
    out.set_playerdname(player->name);
    out.set_playersex(player->sex);
    fill(*out.mutable_team_info(), player);
    out.set_playerlevel(player->level);
    out.set_playericon(player->icon);
    out.set_playerintro(player->intro);
    out.set_viplevel(player->vip);
}

void fill(single_jjc_rank_info& out, Player player)
{
    out.set_rank(player->arena.rank);
    out.set_playerid(player->id);
    out.set_playername(player->name);
    out.set_playericon(player->icon);
    out.set_playerlevel(player->level);
}

// The time is passed in because it belongs to the visit, not to the visitor.
void fill(visitor_simple_info& out, Player player, std::time_t visitedAt)
{
    out.set_visit_time(static_cast<int>(visitedAt));
    out.set_playerid(player->id);
    out.set_playername(player->name);
    out.set_playersex(player->sex);
    out.set_playerlevel(player->level);
    out.set_playerheard(player->icon);
    out.set_playerintro(player->intro);
    out.set_viplevel(player->vip);
}

void fill(self_friend_list& out, Player player)
{
    fillPlayers(out, player.world(), player->social.friends);
    out.set_max_friend_num(kFriendLimit);
}

void fill(self_friend_require_list& out, Player player)
{
    fillPlayers(out, player.world(), player->social.requests);
}

void fill(self_sendedlp_friend_list& out, Player player)
{
    // Sent gifts are read from the record of the current day, while received ones below come from
    // the lasting social state.
    out.mutable_list()->Add(player->today.giftsSent.begin(), player->today.giftsSent.end());
}

void fill(self_recvlp_friend_list& out, Player player)
{
    out.mutable_list()->Add(player->social.giftsWaiting.begin(), player->social.giftsWaiting.end());
}

// Expiry is computed from the sending time and not stored, so a change of `kMailDays` also moves
// the end of mail already sent.
std::time_t expiryOf(const Mail& mail)
{
    return mail.sentAt + kMailDays * kDay;
}

void fill(single_mail_info& out, const Mail& mail)
{
    out.set_mailid(mail.id);
    out.set_mailtype(mail.type);
    out.set_isread(mail.read);
    out.set_endtime(static_cast<int>(expiryOf(mail)));
    out.set_from(mail.from);
    out.set_sendtime(static_cast<int>(mail.sentAt));
    // Only whether an award is attached is told here, not what it holds.
    out.set_have_award(!mail.award.empty());
    out.set_title(mail.title);
}

void fill(self_mailbox_info& out, Player player)
{
    for (const Mail& mail : player->mails)
        fill(*out.add_mails(), mail);
}

} // namespace devserver
