// What each field of an incoming envelope does to the model. One envelope may carry any number of them, and the order
// of this file is the order in which they apply. An absent field reads as empty, so it passes none of the tests for a
// result code or a payload.

#include "engine/base/Log.h"
#include "model/GameUser.h"
#include "model/Helpers.h"
#include "model/ModelDialogs.h"
#include "model/apply/Rules.h"
#include "pb/client.pb.h"

using namespace clientpackage;
using namespace model;

namespace {

constexpr int kDailyRaidTriesPerPurchase = 5;
constexpr int kFriendRequestAccepted = 1;

// Success is code 0, which is also what an absent number reads as. Without has_isok, every
// envelope would seem to hold an accepted reply of every kind.
template <class Reply>
bool accepted(const Reply& reply)
{
    return reply.has_isok() && reply.isok() == 0;
}

// Queues a copy of the whole envelope, because the message belongs to recvMsg's caller and the
// entry may be read long after this call. A new kind needs a row in the table, since at() throws
// for a kind it does not find.
void queuePush(GameUser& user, const clientall& m, UserPushInfo::Kind kind)
{
    static const std::map<UserPushInfo::Kind, int> kShowingOrder{
        {UserPushInfo::kNotice, 0},
        {UserPushInfo::kLoginAward, 1},
        {UserPushInfo::kCompletedRaid, 2},
        {UserPushInfo::kLevelUp, 100},
    };
    user.push_list.push_back({std::make_shared<clientall>(m), kind, kShowingOrder.at(kind)});
}

void applyAnnouncements(GameUser& user, const clientall& m)
{
    // A notice is queued with whatever text came with it, none included.
    if (m.has_push_announce()) {
        user.announce_text = m.push_announce().content();
        queuePush(user, m, UserPushInfo::kNotice);
    }
    if (m.has_req_newer_loginaward())
        queuePush(user, m, UserPushInfo::kLoginAward);
    // Reading a field of an absent message gives its default, so has_level_now covers both the
    // push and its level.
    if (m.push_player_levelup().has_level_now()) {
        queuePush(user, m, UserPushInfo::kLevelUp);
        applyLevelUp(user, m.push_player_levelup());
    }
}

void applyEntry(GameUser& user, const clientall& m)
{
    // Creating a role comes before entering the game, so that self_player already exists if the
    // snapshot arrives in the same envelope.
    if (const auto& r = m.ret_createrole(); accepted(r) && r.has_playerid())
        becomePlayer(user, r.playerid(), r.playername(), r.playersex());
    if (const auto& r = m.ret_entergame(); accepted(r) && r.has_info())
        applySnapshot(user, r.info());
    if (const auto& r = m.ret_login(); accepted(r)) {
        user.user_id = r.userid();
        // user_id is taken from any accepted login, the player only when both id and name came
        // with it.
        if (r.has_playerid() && r.has_playername()) {
            // The sex of 0 does no harm to a known own player: addPlayer leaves a record marked
            // kSelf as it is.
            becomePlayer(user, r.playerid(), r.playername(), 0);
            // Gives the team all its slots, each empty, because applyTeam skips a slot that lies
            // outside the vector.
            user.self_player->team.assign(UserPlayer::kSiteCount, nullptr);
        }
    }
}

void applyRaidsAndMail(GameUser& user, const clientall& m)
{
    // These counters hold whatever the result code says.
    for (const auto& raid : m.ret_get_dailyraid_info().rift_info().challenge_times())
        user.daily_raids[raid.rift_id()] = {raid.rift_id(), raid.times(), raid.buy_times()};
    if (const auto& r = m.ret_mail_detail(); accepted(r) && r.has_detail())
        applyMailDetail(user, r.detail());
    // Fetching the mailbox clears the new-mail mark. A new-mail push in the same envelope sets it
    // again, since applyNewsAndBalances runs later.
    if (const auto& r = m.ret_mailbox_info(); accepted(r) && r.has_info()) {
        user.has_new_mail = false;
        applyMailbox(user, r.info());
    }
}

void applyDrawsAndArena(GameUser& user, const clientall& m)
{
    if (const auto& r = m.ret_lottery_free_info(); r.has_info())
        applyFreeDraws(user, r.info());
    // The old ranks go only when a reply is accepted: a refused one leaves the list on show, an
    // accepted one without rows empties it. The challenges below follow the same rule.
    if (const auto& r = m._ret_jjc_rank_info(); accepted(r)) {
        user.jjc_ranks.clear();
        for (const auto& row : r.infos())
            user.addrank(row.rank(), row.playerid(), row.playername(), row.playericon(), row.playerlevel());
    }
    if (const auto& r = m.ret_jjc_challist(); accepted(r)) {
        user.jjc_challenges.clear();
        for (const auto& row : r.list_info())
            user.addchallenge(row.rank(), row.playerid(), row.playername(), row.playericon(), row.playerlevel());
    }
    if (const auto& r = m.ret_jjc_info(); accepted(r) && r.has_jjc_info())
        applyArena(user, r.jjc_info());
}

void applyAccountAndBag(GameUser& user, const clientall& m)
{
    if (const auto& r = m.ret_signin(); accepted(r) && r.has_signed_day())
        user.signed_days = r.signed_day();
    // Only the raid's id is read from the reply, so the tries are added here: 2 left become 7. A
    // raid that is not in daily_raids is passed over.
    if (const auto& r = m.ret_buy_dailyraid_times(); accepted(r) && r.has_raid_id())
        user.addDayLeveltimes(r.raid_id(), kDailyRaidTriesPerPurchase);
    if (const auto& r = m.ret_regist(); accepted(r) && r.has_regist_name()) {
        user.account_name = r.regist_name();
        user.user_id = r.userid();
    }
    // Neither push needs a test, since an absent one has an empty list and the loops do nothing.
    applyItemUse(user, m.push_self_item_use());
    applySoulUse(user, m.push_self_chip_use());
    if (const auto& r = m.ret_breed_pet(); accepted(r) && r.has_result_pet())
        user.addPet(r.result_pet());
}

void applyNewsAndBalances(GameUser& user, const clientall& m)
{
    // Each push counts as one more request. The count has to rise before countTips, which reads it
    // for the friends' dot.
    if (const auto& push = m.push_addfriend(); push.has_quest_playerid()) {
        addTo(user.friend_require_count, 1);
        user.friend_require_ids.push_back(push.quest_playerid());
        user.countTips(GameUser::kTipFriends);
    }
    if (m.has_push_send_friendlp()) {
        addTo(user.recv_lp_count, 1);
        user.countTips(GameUser::kTipFriends);
    }
    if (m.has_push_newmail())
        user.has_new_mail = true;
    // Balances replace the old ones instead of being added, so receiving the same push twice
    // changes nothing.
    if (const auto& push = m.push_current_money(); push.has_info())
        user.money = push.info();
    if (const auto& push = m.push_current_diamond(); push.has_info())
        user.diamond = push.info();
}

void applyPlayers(GameUser& user, const clientall& m)
{
    // Called without a test because applyFriendLists checks each of its lists for presence and
    // does not look at a result code.
    applyFriendLists(user, m.ret_friendlist());
    if (const auto& r = m.ret_fightassist_list(); accepted(r))
        applyAssistPlayers(user, r);
    if (const auto& push = m.push_charge_success(); push.has_payment_info())
        applyCharge(user, push.payment_info());
    if (m.push_friendrequire_op().requires_op() == kFriendRequestAccepted)
        requestFriendsAfterAcceptance();
    if (const auto& r = m.ret_otherplayer_info(); accepted(r) && r.has_info())
        applyOtherPlayer(user, r.info());
}

void applyWorldMap(GameUser& user, const clientall& m)
{
    // The state of the map comes first and single cells after it, so a cell in the same envelope
    // is applied last.
    if (const auto& r = m.ret_self_mapinfo(); r.has_info())
        applyMapState(user, r.info());
    if (const auto& r = m.ret_visit_map(); accepted(r) && r.has_map_detail())
        applyMapCell(user, r.map_detail());
    if (const auto& r = m.ret_getmap_info(); r.has_map_detail())
        applyMapCell(user, r.map_detail());
    // The reply names the pet by its inner id. If the player no longer has that pet, there is
    // nothing to release.
    if (const auto& r = m.ret_finish_map_gather(); accepted(r) && r.has_petinnerid())
        if (const PetPtr pet = user.getPetData(r.petinnerid()))
            pet->gathering = false;
}

void applyEventsAndAwards(GameUser& user, const clientall& m)
{
    // Asking for the events and acting on one both bring event info, and either reply rebuilds the
    // whole record. If both are present, the second one stands.
    if (const auto& r = m.ret_onlineevent_info(); accepted(r) && r.has_onlineevnet_info())
        applyEvents(user, r.onlineevnet_info());
    if (const auto& r = m.ret_onlineevent_op(); accepted(r) && r.has_onlineevnet_info())
        applyEvents(user, r.onlineevnet_info());
    if (const auto& push = m.push_chatinfo(); push.has_chat_type())
        user.addChat(push.chat_playerid(), push.chat_type(), push.chat_content());
    if (const auto& push = m.push_getaward(); push.has_award())
        applyAward(user, push.award());
    // The flag is set first and whether or not a dialog is installed, so the news of the award is
    // kept even if nothing can show it.
    if (m.has_push_fircharge_award()) {
        user.first_charge_award_pushed = true;
        if (const auto& show = ModelDialogs::installed().firstChargeGift)
            show();
    }
}

void applyGoalsAndCompounds(GameUser& user, const clientall& m)
{
    // applyMission and applyAchievement count no tips themselves, so a single push has to recount
    // here. The list versions further down do it on their own.
    if (const auto& push = m.push_single_dailymission_info(); push.has_info()) {
        applyMission(user, push.info());
        user.countTips(GameUser::kTipMissions);
    }
    if (const auto& push = m.push_single_achive_info(); push.has_info()) {
        applyAchievement(user, push.info());
        user.countTips(GameUser::kTipMissions);
    }
    // Safe to run without a reply: an empty list neither changes a mission nor recounts the tips.
    // The same holds for the achievements below.
    applyMissions(user, m.ret_get_dailymission_info().info());
    if (const auto& r = m.ret_pet_compound(); accepted(r) && r.has_pet_results())
        user.addPet(r.pet_results());
    if (const auto& r = m.ret_item_compound(); accepted(r) && r.has_item_result())
        user.addItem(r.item_result().id(), r.item_result().num());
    applyAchievements(user, m.ret_get_achive_info().info());
}

void applyVisitsAndStamina(GameUser& user, const clientall& m)
{
    for (const auto& cell : m.ret_mapblocks_visitor().info())
        applyVisitors(user, cell);
    // A purchase is applied before the push about stamina spent. applyStamina replaces all its
    // values, so with both in one envelope the push decides.
    if (const auto& r = m.ret_buy_lp(); accepted(r) && r.has_lp_info())
        applyStamina(user, r.lp_info());
    // A chat needs both its sender and its text. It is added before the recount, because unread
    // friend chats count for the dot.
    if (const auto& push = m.push_friend_chat(); push.has_from_friend_id() && push.has_chat_info()) {
        user.addFriendChat(push.from_friend_id(), push.chat_info(), false);
        user.countTips(GameUser::kTipFriends);
    }
    if (const auto& push = m.push_costlivepoint(); push.has_livepoint_info())
        applyStamina(user, push.livepoint_info());
}

void applyPurchases(GameUser& user, const clientall& m)
{
    if (const auto& push = m.push_mooncard_info(); push.has_info())
        applyMonthCard(user, push.info());
    // An accepted payment changes nothing in the model here; it is only announced, and only if a
    // prompt is installed.
    if (const auto& prompt = ModelDialogs::installed().prompt; prompt && accepted(m.ret_savepayment()))
        prompt("tips_30");
    // Opening, refreshing and buying all return the store's full stock, so the three replies share
    // one function. A refused reply leaves the shown stock alone.
    if (const auto& r = m.ret_get_gameshop_info(); accepted(r) && r.has_info())
        applyGameStore(user, r.info());
    if (const auto& r = m.ret_refresh_gameshop(); accepted(r) && r.has_info())
        applyGameStore(user, r.info());
    if (const auto& r = m.ret_buy_gameshop(); accepted(r) && r.has_info())
        applyGameStore(user, r.info());
    // Only the result code is read, so the purchase is counted here, one for each accepted reply.
    if (accepted(m.ret_buy_money()))
        addTo(user.buy_money_times, 1);
}

void applyOutcomes(GameUser& user, const clientall& m)
{
    if (m.has_push_complete_raid())
        queuePush(user, m, UserPushInfo::kCompletedRaid);
    applyQualityCost(user, m.ret_upquality_pet());
    // This test is needed, unlike for the cost above: applyBadgeChange opens the reward dialog
    // even for an empty list, which would happen with every envelope.
    if (m.has_push_badge_change())
        applyBadgeChange(user, m.push_badge_change());
}

// The steps run from first to last, and the order matters: applyEntry sets the own player early,
// so later steps such as applyCharge find it. The functions must share one signature for the
// array's type to be deduced, and a new step runs only once it is listed here.
constexpr std::array kSteps{
    applyAnnouncements,    applyEntry,     applyRaidsAndMail, applyDrawsAndArena,   applyAccountAndBag,
    applyNewsAndBalances,  applyPlayers,   applyWorldMap,     applyEventsAndAwards, applyGoalsAndCompounds,
    applyVisitsAndStamina, applyPurchases, applyOutcomes};

} // namespace

// Reads the payload into the caller's message, which stays filled for the caller afterwards, and
// runs every step over it. The partial parse accepts missing required fields and IsInitialized
// then looks for them, so a broken payload and an incomplete one both reach the log. select_full
// is cleared after each message, whatever it held.
void GameUser::recvMsg(const std::string& payload, clientall* message)
{
    // The payload itself is never logged: it may carry the channel's session id.
    if (!message->ParsePartialFromString(payload) || !message->IsInitialized())
        engine::log("parse error");
    for (const auto step : kSteps)
        step(*this, *message);
    select_full = false;
}
