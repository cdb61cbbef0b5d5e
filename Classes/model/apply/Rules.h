#pragma once

#include "model/Records.h"
#include "pb/Forward.h"

#include <string>

class GameUser;

// How each record of the protocol changes the model. Replies, pushes and the enter-game snapshot share these rules.
namespace model {

// Account.cpp
// Makes the player of that id the own one.
void becomePlayer(GameUser& user, int id, const std::string& name, int sex);
void applyStamina(GameUser& user, const clientpackage::self_livepoint_info& info);
void applyLevelUp(GameUser& user, const clientpackage::_push_player_levelup& push);
void applyCharge(GameUser& user, const clientpackage::self_payment_info& info);
void applyMonthCard(GameUser& user, const clientpackage::self_mooncard_info& info);
void applyFreeDraws(GameUser& user, const clientpackage::self_lottery_free_info& info);
void applyGameStore(GameUser& user, const clientpackage::self_gameshop_info& info);
void applyArena(GameUser& user, const clientpackage::self_jjc_info& info);

// Belongings.cpp
void applyAward(GameUser& user, const clientpackage::award_given& award);
void applyItemUse(GameUser& user, const clientpackage::_push_self_item_use& push);
void applySoulUse(GameUser& user, const clientpackage::_push_self_chip_use& push);
void applyQualityCost(GameUser& user, const clientpackage::_ret_upquality_pet& reply);
void applyBadgeChange(GameUser& user, const clientpackage::_push_badge_change& push);
void applyTeam(GameUser& user, UserPlayer& player, const clientpackage::self_pets_team_info_single& team);
void applyWornBadges(GameUser& user, UserPlayer& player, const clientpackage::self_badgeequipment_info& info);

// Friends.cpp
void applyFriends(GameUser& user, const clientpackage::self_friend_list& friends);
void applyFriendRequests(GameUser& user, const clientpackage::self_friend_require_list& requests);
void applyFriendLists(GameUser& user, const clientpackage::_ret_friendlist& reply);
void applyAssistPlayers(GameUser& user, const clientpackage::_ret_fightassist_list& reply);
void applyOtherPlayer(GameUser& user, const clientpackage::other_player_info& info);
// Fetches the friend list after another player has accepted the player's request.
void requestFriendsAfterAcceptance();

// Mail.cpp
void applyMailbox(GameUser& user, const clientpackage::self_mailbox_info& mailbox);
void applyMailDetail(GameUser& user, const clientpackage::single_mail_detail& detail);

// WorldMap.cpp
void applyMapState(GameUser& user, const clientpackage::self_mapinfo& info);
void applyMapCell(GameUser& user, const clientpackage::mapblock_detail& detail);
void applyVisitors(GameUser& user, const clientpackage::visit_info& info);
PlayerPtr addMapPlayer(GameUser& user, const clientpackage::visitor_simple_info& info, bool roaming);

// Goals.cpp
void applyMission(GameUser& user, const clientpackage::single_dailymission_info& info);
void applyMissions(GameUser& user, const clientpackage::self_dailymission_info& list);
void applyAchievement(GameUser& user, const clientpackage::single_achive_info& info);
void applyAchievements(GameUser& user, const clientpackage::self_achive_info& list);
void applyEvents(GameUser& user, const clientpackage::self_onlineevent_info& info);

// Snapshot.cpp
void applySnapshot(GameUser& user, const clientpackage::self_info& info);

// Settings.cpp
// Writes the server-managed tables and texts into the writable folder and reloads the tables.
void applySettings(const clientpackage::self_client_setting& settings);

} // namespace model
