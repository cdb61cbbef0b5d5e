/*
 * Carries the state of daily missions, achievements and online events from the server's messages
 * into GameUser. Missions and achievements share applyGoal, which updates one entry in place, and
 * applyGoals, which runs a whole list and then recounts the tips. Events work differently: each
 * message builds a new UserEvent, filled block by block from the message and the game data's rows.
 */
#include "engine/base/Clock.h"
#include "model/GameUser.h"
#include "model/Helpers.h"
#include "model/apply/Rules.h"
#include "pb/client.pb.h"

using namespace clientpackage;

namespace model {
namespace {

template <class States, class Info>
void applyGoal(States& states, int id, const Info& info)
{
    // Ids start at 1 and indexes at 0, so id 1 goes to index 0 and id 0 gives -1, which is
    // refused. The LL makes the subtraction wide enough for the smallest int.
    if (!inRange(states, id - 1LL))
        return;
    auto& state = states[id - 1];
    state.completed = info.is_complete() != 0;
    state.award_taken = info.is_getaward() != 0;
    state.progress = info.complete_num();
}

template <class List, class Apply>
void applyGoals(GameUser& user, const List& list, Apply apply)
{
    for (const auto& info : list.info())
        apply(user, info);
    // The tips are recounted only if the list reports a completed goal. An empty list therefore
    // changes nothing, and callers may pass one from an absent reply.
    if (std::ranges::any_of(list.info(), [](const auto& info) { return info.is_complete() == 1; }))
        user.countTips(GameUser::kTipMissions);
}

// The kinds' messages differ only in which of these fields they have.
template <class Block, class Info, class Rows>
void fillBlock(Block& block, const Info& info, const Rows& rows)
{
    block.rows = rows;
    // Tested at compile time for each message type, so a missing field costs nothing. The time
    // left becomes a fixed end: 60 seconds left at time 1000 gives 1060.
    if constexpr (requires { info.left_times(); })
        block.end_time = saturated(engine::wallClock().now() + info.left_times());
    if constexpr (requires { info.achive_num(); })
        block.progress = info.achive_num();
    if constexpr (requires { info.has_buy(); })
        block.has_buy = info.has_buy() != 0;
    // The awards already taken come under one of two names. A message type with neither does not
    // compile.
    if constexpr (requires { info.get_award_index(); })
        block.taken.assign(info.get_award_index().begin(), info.get_award_index().end());
    else
        block.taken.assign(info.buy_award_index().begin(), info.buy_award_index().end());
}

} // namespace

void applyMission(GameUser& user, const single_dailymission_info& info)
{
    applyGoal(user.mission_states, info.missionid(), info);
}

void applyMissions(GameUser& user, const self_dailymission_info& list)
{
    applyGoals(user, list, applyMission);
}

void applyAchievement(GameUser& user, const single_achive_info& info)
{
    applyGoal(user.achive_states, info.achiveid(), info);
}

void applyAchievements(GameUser& user, const self_achive_info& list)
{
    applyGoals(user, list, applyAchievement);
}

void applyEvents(GameUser& user, const self_onlineevent_info& info)
{
    // A new record rather than a cleared one: a screen that holds the previous record keeps it
    // unchanged, and blocks the message lacks start from their defaults.
    user.onlineevent_info = std::make_shared<UserEvent>();
    UserEvent& events = *user.onlineevent_info;
    const UserEvent::Rows rows = GameData::getInstance()->getAllEventData();

    const auto fill = [&](UserEvent::Kind kind, bool present, const auto& message, auto& block, const auto& kindRows) {
        if (!present)
            return;
        fillBlock(block, message, kindRows);
        // Counted once the block is filled and user.onlineevent_info points to the new record, so
        // the count can work from the new values.
        user.countEventTips(kind);
    };
    // Each call ties a kind to its message field, its block and its rows; a new kind needs a call
    // of its own.
    fill(UserEvent::kSummonGift, info.has_zhaohuanlibao_info(), info.zhaohuanlibao_info(), events.zhaoHuan,
         rows.zhaoHuanList);
    fill(UserEvent::kCumulativeCharge, info.has_leichonglibao_info(), info.leichonglibao_info(), events.leiChong,
         rows.leiChongList);
    fill(UserEvent::kVipGift, info.has_viplibao_info(), info.viplibao_info(), events.vipAward, rows.vipAwardList);
    fill(UserEvent::kFlashSale, info.has_jinglingmiaosha_info(), info.jinglingmiaosha_info(), events.miaoSha,
         rows.miaoShaList);
    fill(UserEvent::kCumulativeLogin, info.has_leidenglibao_info(), info.leidenglibao_info(), events.leiDeng,
         rows.leiDengLuList);
    fill(UserEvent::kDailyCharge, info.has_chargegift(), info.chargegift(), events.dailyLeiChong,
         rows.dailyLeiChongList);
    fill(UserEvent::kLevelFund, info.has_ticket_level_up(), info.ticket_level_up(), events.levelUp, rows.levelUpList);
    fill(UserEvent::kVipShop, info.has_vip_shop(), info.vip_shop(), events.vipShop, rows.vipShopList);
}

} // namespace model
