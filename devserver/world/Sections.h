/*
 * Declares one overload for each message type, so the type of the first argument selects what is
 * written. A Player is passed by value because it is a handle on an account and its world, not a
 * copy of the account. Larger sections are put together from smaller ones, as the map section is
 * from its two counters. Timers are worked out at the moment of the call, so a message should be
 * filled just before it is sent.
 */
#pragma once

#include "devserver/world/Player.h"

/// An account in the protocol's words. Each `fill` writes one message, whether it goes into the enter-game snapshot, a
/// reply or a push: `fill(*reply.mutable_treasure_info(), player)`.
namespace devserver {

/// Every section but the server-managed settings.
void fill(clientpackage::self_info& out, Player player);

// Belongings.
void fill(clientpackage::self_player_basic_info& out, Player player);
void fill(clientpackage::self_treasure_info& out, Player player);
// The timer is in seconds from now, unlike the map counters, which carry a point in time.
void fill(clientpackage::self_livepoint_info& out, Player player);
// Appends to the lists in `out`, so filling the same message twice would enter each pet twice.
void fill(clientpackage::self_pets_info& out, Player player);
void fill(clientpackage::self_pets_team_info_single& out, Player player);
void fill(clientpackage::self_itempack_info& out, Player player);
void fill(clientpackage::self_chippack_info& out, Player player);
void fill(clientpackage::self_piecepack_info& out, Player player);
void fill(clientpackage::self_badgepack_info& out, Player player);
void fill(clientpackage::self_badgeequipment_info& out, Player player);
void fill(clientpackage::self_petchart_info& out, Player player);
void fill(clientpackage::self_lottery_free_info& out, Player player);

// Progress and tries.
void fill(clientpackage::self_newerguide_info& out, Player player);
// Lists only the stages that have a daily limit.
void fill(clientpackage::self_raidprogress_info& out, Player player);
// The daily raids and the rifts share one entry type, so a daily raid's id also travels in the
// field for a rift's id.
void fill(clientpackage::self_dailyraid_info& out, Player player);
void fill(clientpackage::self_rift_info& out, Player player);
void fill(clientpackage::self_activefight_info& out, Player player);
void fill(clientpackage::self_jjc_info& out, Player player);
// Includes both counters below, so a reply with the whole map needs no separate call for them.
void fill(clientpackage::self_mapinfo& out, Player player);
void fill(clientpackage::visit_times_info& out, Player player);
void fill(clientpackage::gathering_times_info& out, Player player);

/// The tries that a day brings at the player's VIP level.
int dailyRaidAllowance(Player player);
// Like its two neighbours it gives 0 when the tables have no row for the VIP level. Tries bought
// are not part of it; they are kept in Tries.
int riftAllowance(Player player);
int towerAllowance(Player player);

// A player as others see them.
void fill(clientpackage::friend_info_single& out, Player player);
void fill(clientpackage::other_player_info& out, Player player);
void fill(clientpackage::single_jjc_rank_info& out, Player player);
void fill(clientpackage::visitor_simple_info& out, Player player, std::time_t visitedAt);

// Friends and mail.
void fill(clientpackage::self_friend_list& out, Player player);
void fill(clientpackage::self_friend_require_list& out, Player player);
void fill(clientpackage::self_sendedlp_friend_list& out, Player player);
void fill(clientpackage::self_recvlp_friend_list& out, Player player);
void fill(clientpackage::self_mailbox_info& out, Player player);
void fill(clientpackage::single_mail_info& out, const Mail& mail);
std::time_t expiryOf(const Mail& mail);

// Rewards and shops.
void fill(clientpackage::self_dailymission_info& out, Player player);
void fill(clientpackage::single_dailymission_info& out, Player player, int missionId);
void fill(clientpackage::self_achive_info& out, Player player);
void fill(clientpackage::single_achive_info& out, Player player, int achievementId);
void fill(clientpackage::self_signin_info& out, Player player);
void fill(clientpackage::self_getLP_info& out, Player player);
void fill(clientpackage::self_onlineevent_info& out, Player player);
void fill(clientpackage::self_payment_info& out, Player player);
void fill(clientpackage::self_mooncard_info& out, Player player);
void fill(clientpackage::self_rmbshop_info& out, Player player);
void fill(clientpackage::self_gameshop_info& out, Player player);

} // namespace devserver
