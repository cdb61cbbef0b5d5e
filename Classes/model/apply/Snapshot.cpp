/*
 * Fills the model from the one large message that carries the player's whole state. applySnapshot
 * first clears what an earlier session may have left and makes sure that the own player exists,
 * then applySections hands each part of the message to its rule, and the analytics account is
 * opened last. Much of the work depends on user.self_player, which can still be null when the
 * message has no basic info; the steps that need it are then skipped. The order of the sections
 * matters, since later ones build on what earlier ones set up.
 */
#include "engine/base/Clock.h"
#include "model/GameUser.h"
#include "model/apply/Rules.h"
#include "pb/client.pb.h"
#include "platform/Analytics.h"

#include <algorithm>

using namespace clientpackage;

namespace model {
namespace {

constexpr int kAnonymousAccount = 0;

void applyPayment(GameUser& user, const self_payment_info& info)
{
    // Belongs to the user and not to the player, so it is set even while there is no own player.
    user.first_charge_open = info.pay_num() == 0;
    if (user.self_player) {
        user.self_player->pay_num = info.pay_num();
        user.self_player->vip_level = info.vip_level();
    }
}

// Needs user.self_player, which applySnapshot provides before the sections are applied. It also
// empties the team, so it has to run before applyPets, which fills the team again.
void applyBasics(GameUser& user, const self_player_basic_info& info)
{
    user.refreshself_info(info.playername(), info.playersex(), info.playerlevel(), info.playericon());
    UserPlayer& self = *user.self_player;
    // Gives the team one empty slot per site, whatever it held before.
    self.team.assign(UserPlayer::kSiteCount, nullptr);
    self.relation = UserPlayer::kSelf;
    self.pet_level_limit = GameData::getInstance()->getPlayerlimitPetLv(info.playerlevel());
    user.resetExp(info.playerlevel(), info.playerexp());
    user.levelup_before.level = info.playerlevel();
}

// Takes the whole message because the tries come from two sections. An entry replaces the one
// stored under its id, while ids that the message does not name keep their old values.
void applyRaidTries(GameUser& user, const self_info& info)
{
    for (const auto& rift : info.rift_info().challenge_times())
        user.rift_raids[rift.rift_id()] = {rift.rift_id(), rift.times(), rift.buy_times()};
    for (const auto& tower : info.activefight_iinfo().activefight_infos())
        user.pagoda_raids[tower.raid_id()] = {tower.raid_id(), tower.fight_times(), tower.buy_times()};
}

void applyPets(GameUser& user, const self_pets_info& info)
{
    // All pets are added before the team is applied. Of the teams only the first is used, and the
    // test for an empty list guards that index.
    for (const auto& pet : info.all_pets().all_pets())
        user.addPet(pet);
    if (user.self_player && !info.team_info().teams().empty())
        applyTeam(user, *user.self_player, info.team_info().teams(0));
}

void applyTreasure(GameUser& user, const self_treasure_info& info)
{
    user.money = info.money();
    user.diamond = info.diamond();
    user.buy_money_times = info.buy_money_times();
}

void applyBag(GameUser& user, const self_info& info)
{
    for (const auto& entry : info.itempack_info().pack_info())
        user.addItem(entry.item_info().id(), entry.item_info().num());
    // Badge entries are added with a count of 1 each, whereas the other three packs pass on the
    // number that the server sent.
    for (const auto& badge : info.badgepack_info().badge_info())
        user.addBadge(badge.id(), badge.level(), 1);
    for (const auto& entry : info.chippack_info().pack_info())
        user.addSoul(entry.chip_info().id(), entry.chip_info().num());
    for (const auto& entry : info.piecepack_info().piece_info())
        user.addPiece(entry.piece_info().id(), entry.piece_info().num());
}

void applyMails(GameUser& user, const self_mailbox_info& mailbox)
{
    applyMailbox(user, mailbox);
    // With no mails, or no mail section at all, this becomes false.
    user.has_new_mail = std::ranges::any_of(mailbox.mails(), [](const auto& mail) { return mail.isread() == 0; });
}

void applySignIn(GameUser& user, const self_signin_info& info)
{
    const std::tm today = GameData::getCurTime(0);
    const std::tm last = engine::wallClock().localTime(info.last_signed_time());
    user.signed_days = info.signed_days();
    // A new day shows in the day of the month or in the month. Last signed on 31 March and now 1
    // April, the day differs; 5 March against 5 April, only the month does. Later on the day of
    // signing both match and the result is false. A negative time allows signing in whatever the
    // date.
    user.can_sign_today = info.last_signed_time() < 0 || last.tm_mday != today.tm_mday || last.tm_mon != today.tm_mon;
}

void applyFriendSections(GameUser& user, const self_info& info)
{
    // Presence matters here: a section that was not sent leaves the stored values alone, while one
    // that was sent but is empty replaces them, as the two assign calls below show by clearing
    // their lists.
    if (info.has_friend_list())
        applyFriends(user, info.friend_list());
    if (info.has_friend_require_list()) {
        applyFriendRequests(user, info.friend_require_list());
        user.friend_require_count = info.friend_require_list().list_size();
        user.countTips(GameUser::kTipFriends);
    }
    if (info.has_sendedlp_friend_list()) {
        const auto& ids = info.sendedlp_friend_list().list();
        user.sended_lp_ids.assign(ids.begin(), ids.end());
    }
    if (info.has_recvlp_friend_list()) {
        const auto& ids = info.recvlp_friend_list().list();
        user.recv_lp_ids.assign(ids.begin(), ids.end());
        user.recv_lp_count = ids.size();
        user.countTips(GameUser::kTipFriends);
    }
}

void applyStoryProgress(GameUser& user, const self_raidprogress_info& info)
{
    // The same id goes to the user's record and to the static GameUser::count.
    user.last_raid_level.ID = GameUser::count = info.lastraid_id();
    // Zero, which is also what an unset field reads as, is turned into the model's own marker for
    // no elite progress; other ids are kept as sent.
    user.last_highraid_id = info.last_highraid_id() != 0 ? info.last_highraid_id() : GameData::kNoEliteProgress;
    for (const auto& raid : info.specialraid_infos())
        user.special_raids[raid.raid_id()] = {raid.raid_id(), raid.fight_times(), raid.buy_times()};
}

// A section that is nothing but a list needs no test for its presence: absent, it reads as empty.
void applySections(GameUser& user, const self_info& info)
{
    // Runs before the basic info, so it relies on the player that applySnapshot has made.
    if (info.has_payment_info())
        applyPayment(user, info.payment_info());
    if (info.has_basic_info())
        applyBasics(user, info.basic_info());
    if (info.has_jjc_info())
        applyArena(user, info.jjc_info());
    if (info.has_lottery_free_info())
        applyFreeDraws(user, info.lottery_free_info());
    if (info.has_onlineevent_info())
        applyEvents(user, info.onlineevent_info());
    applyRaidTries(user, info);
    applyPets(user, info.pet_info());
    // The rule takes the player by reference, so the null test has to come before the dereference.
    if (info.has_badgeequipment_info() && user.self_player)
        applyWornBadges(user, *user.self_player, info.badgeequipment_info());
    if (info.has_treasure_info())
        applyTreasure(user, info.treasure_info());
    if (info.has_live_info())
        applyStamina(user, info.live_info());
    applyBag(user, info);
    applyMails(user, info.mail_info());
    if (info.has_signin_info())
        applySignIn(user, info.signin_info());
    applyFriendSections(user, info);
    applyMapState(user, info.mapinfo());
    applyMissions(user, info.dailymissioni_info());
    applyAchievements(user, info.achive_info());
    // try_emplace keeps a step that is already stored for a guide; the snapshot only adds guides
    // that are not there yet. The pet chart states below follow the same rule, but the shop's buy
    // times are overwritten.
    for (const auto& guide : info.newerguide_info().completed_guideid())
        user.guide_steps.try_emplace(guide.guide_id(), guide.guide_step());
    if (info.has_raidprogress_info())
        applyStoryProgress(user, info.raidprogress_info());
    if (info.has_getlp_info())
        user.last_getlp_time = info.getlp_info().last_getlp_time();
    for (const auto& entry : info.petchart_info().infos())
        user.petchart_states.try_emplace(entry.petid(), entry.readed());
    if (info.has_mooncard_info())
        applyMonthCard(user, info.mooncard_info());
    if (info.has_gameshop_info())
        applyGameStore(user, info.gameshop_info());
    // Needs no presence test, because applySettings returns at once for an empty message.
    applySettings(info.client_setting());
    for (const auto& entry : info.rmbshop_info().infos())
        user.rmbshop_times[entry.shop_id()] = entry.buy_times();
}

void openAnalyticsAccount(const UserPlayer& self)
{
    GameUser::mTDGAaccount = TDCCAccount::setAccount(self.name);
    GameUser::mTDGAaccount->setAccountType(kAnonymousAccount);
    GameUser::mTDGAaccount->setGameServer(GameUser::login_server_name);
}

} // namespace

void applySnapshot(GameUser& user, const self_info& info)
{
    user.first_charge_award_pushed = false;
    user.playerList.clear();
    // The snapshot's own daily-raid section is not used; the reply to this request takes its place.
    user.getDailyRaidinfo();

    // A login reply need not name the player.
    if (info.has_basic_info() && !user.self_player)
        becomePlayer(user, info.basic_info().playerid(), info.basic_info().playername(), info.basic_info().playersex());
    // Has to follow becomePlayer: applyBasics dereferences the own player, and payment, team and
    // worn badges are dropped without one.
    applySections(user, info);
    // Comes after the sections so that the account gets the name as the basic info has left it.
    if (user.self_player)
        openAnalyticsAccount(*user.self_player);
}

} // namespace model
