/*
 * Writes the server's account messages into GameUser: who the own player is, stamina, level, VIP
 * level, free draws, store and arena. Most values simply replace what was held. Where a change is
 * worked out from the old value, as in applyLevelUp and applyCharge, the old value has to be read
 * before the new one is stored. self_player may still be null when a level-up or a charge arrives,
 * so both test it.
 */
#include "engine/base/Clock.h"
#include "model/GameUser.h"
#include "model/Helpers.h"
#include "model/apply/Rules.h"
#include "pb/client.pb.h"
#include "platform/Analytics.h"

#include <algorithm>

using namespace clientpackage;

namespace model {
namespace {

constexpr int kArenaCoolDown = 300;
constexpr int kArenaOpeningHour = 9;
constexpr int kArenaOpeningDelay = 12 * 60 * 60;

// Moves the tries left at every raid by what the VIP level's allowance has changed.
template <class Allowance>
void adjustTries(std::map<int, GameUser::S_User_DayLevel>& raids, const Allowance* before, const Allowance* after)
{
    // A missing row counts as no tries. Going from 2 to 5 gives every raid 3 more, and a lower
    // allowance gives a negative gain. The tries already used stay used, because the difference is
    // added and the counter is not reset.
    const int gain = (after ? after->fight : 0) - (before ? before->fight : 0);
    for (auto& [id, raid] : raids)
        addTo(raid.times, gain);
}

std::time_t todayAtHour(int hour)
{
    std::tm today = GameData::getCurTime(0);
    today.tm_hour = hour;
    return engine::wallClock().fromLocalTime(today);
}

} // namespace

void becomePlayer(GameUser& user, int id, const std::string& name, int sex)
{
    // The login of an account without a role may have left a nameless stand-in.
    if (user.self_player && user.self_player->id != id)
        user.players.erase(user.self_player->id);
    // addPlayer must run before the relation is set, since it writes no details to a record marked
    // kSelf. For the same reason a second call for the same own player keeps the name, sex and
    // level already held.
    user.self_player = user.addPlayer(id, name, sex, 1, 1, 0, false);
    user.self_player->relation = UserPlayer::kSelf;
}

void applyStamina(GameUser& user, const self_livepoint_info& info)
{
    user.live_point = info.lp_now();
    user.live_point_max = info.lp_max();
    user.live_point_timer = static_cast<float>(info.next_update_time());
    user.buy_lp_times = info.buy_lp_times();
}

void applyLevelUp(GameUser& user, const _push_player_levelup& push)
{
    const PlayerPtr& self = user.self_player;
    const int levelBefore = self ? self->level : 0;
    // Saved before applyStamina and the new level overwrite these values; later the figures from
    // before the level-up would be gone.
    user.levelup_before = {levelBefore, user.live_point, user.live_point_max, levelBefore};
    if (push.has_livepoint_info())
        applyStamina(user, push.livepoint_info());
    if (self) {
        self->level = push.level_now();
        self->pet_level_limit = GameData::getInstance()->getPlayerlimitPetLv(push.level_now());
    }
    if (GameUser::mTDGAaccount)
        GameUser::mTDGAaccount->setLevel(push.level_now());
}

void applyCharge(GameUser& user, const self_payment_info& info)
{
    if (!user.self_player)
        return;
    UserPlayer& self = *user.self_player;
    const GameData& data = *GameData::getInstance();
    // Both calls need the old VIP level, so they come before vip_level is replaced. A repeated
    // message with the same level then finds a gain of 0.
    adjustTries(user.daily_raids, data.getvipDailyData(self.vip_level), data.getvipDailyData(info.vip_level()));
    adjustTries(user.rift_raids, data.getvipRiftData(self.vip_level), data.getvipRiftData(info.vip_level()));
    self.vip_level = info.vip_level();
    self.pay_num = info.pay_num();
}

void applyMonthCard(GameUser& user, const self_mooncard_info& info)
{
    user.mooncard_can_get = info.can_get() != 0;
    user.mooncard_left_days = info.left_days();
}

void applyFreeDraws(GameUser& user, const self_lottery_free_info& info)
{
    user.lottery_money_timer = static_cast<float>(info.next_money_free_time());
    user.lottery_diamond_timer = static_cast<float>(info.next_diamon_fred_time());
}

void applyGameStore(GameUser& user, const self_gameshop_info& info)
{
    user.store_list.clear();
    // A restock time that has passed stops the countdown, so that the store asks for it once, not every frame.
    user.gameshop_refresh_timer = static_cast<float>(std::max(GameData::timeSec(info.next_refresh_time()), 0));
    user.gameshop_refreshed_times = info.refreshed_times();
    for (const gameshop_single_item& item : info.shop_items()) {
        // Each entry owns a copy of the award, so it does not depend on the message after this
        // call.
        user.store_list.push_back(std::make_shared<UserStore>(UserStore{
            .shop_info = std::make_shared<award_ungiven>(item.shop_info()),
            .shop_id = item.shop_id(),
            .shop_content = item.shop_content(),
            .can_buy = item.can_buy() != 0,
            .prize_type = item.prize_type(),
            .prize_num = item.prize_num(),
        }));
    }
}

void applyArena(GameUser& user, const self_jjc_info& info)
{
    user.jjc_rank = info.jjc_rank();
    user.jjc_honour = info.honour();
    user.jjc_next_award_time = info.next_award_time();
    user.jjc_challenge_times = info.challenge_times();

    // The server sends the time already waited, not the time left.
    const bool coolingDown = info.challenge_cd() != 0 && info.challenge_times() != 0;
    // After 120 seconds of waiting, 300 - 120 = 180 are left. Without a wait reported or without
    // challenge times there is no countdown.
    user.jjc_challenge_cd = coolingDown ? kArenaCoolDown - static_cast<float>(info.challenge_cd()) : 0;

    // Without an opening time from the server, the arena's opening hour of the current day stands
    // in.
    user.jjc_next_open_time = info.next_open_time() > 0 ? info.next_open_time() : todayAtHour(kArenaOpeningHour);
    // The countdown aims at 12 * 60 * 60 = 43200 seconds after the opening time, so an opening at
    // 09:00 leads to 21:00.
    user.jjc_open_countdown = static_cast<float>(GameData::timeSec(user.jjc_next_open_time + kArenaOpeningDelay));
}

} // namespace model
