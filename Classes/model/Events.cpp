#include "engine/base/Clock.h"
#include "model/GameUser.h"

#include <algorithm>

namespace {

using Rows = UserEvent::Rows;

bool isOpen(const Rows::Reward&)
{
    return true;
}

bool isOpen(const Rows::TimedReward& row)
{
    const std::time_t now = engine::wallClock().now();
    return row.begin <= now && now <= row.end;
}

// Whether a row that is open now has been reached and not claimed yet.
template <class Block, class Row>
bool hasClaimable(const Block& block, int Row::*target)
{
    return std::ranges::any_of(block.rows, [&](const Row& row) {
        return isOpen(row) && row.*target <= block.progress && !block.isTaken(row.sd_id);
    });
}

// The flash sale and the VIP shop only sell, so they never have anything to claim.
bool hasClaimable(const UserEvent& events, int kind)
{
    switch (kind) {
    case UserEvent::kCumulativeLogin: return hasClaimable(events.leiDeng, &Rows::Event_LeiDengLu::day);
    case UserEvent::kDailyCharge: return hasClaimable(events.dailyLeiChong, &Rows::Event_Daily_LeiChong::pay_num);
    case UserEvent::kCumulativeCharge: return hasClaimable(events.leiChong, &Rows::Event_LeiChong::pay_num);
    case UserEvent::kSummonGift: return hasClaimable(events.zhaoHuan, &Rows::Event_ZhaoHuan::zhaohuan);
    case UserEvent::kVipGift: return hasClaimable(events.vipAward, &Rows::Event_VIPAward::vip);
    case UserEvent::kLevelFund: return hasClaimable(events.levelUp, &Rows::Event_Level_Up::Level);
    default: return false;
    }
}

} // namespace

void GameUser::getEventList(std::vector<EventPtr>& list, int kind)
{
    list.clear();
    if (!onlineevent_info)
        return;

    onlineevent_info->type = kind;
    int bars = 0;
    onlineevent_info->visit(kind, [&](auto& block) {
        std::erase_if(block.rows, [](const auto& row) { return !isOpen(row); });
        bars = static_cast<int>(block.rows.size());
    });
    // Every tab but the VIP gift's begins with a header bar.
    if (bars > 0 && kind != UserEvent::kVipGift)
        ++bars;

    for (int index = 0; index < bars; ++index)
        list.emplace_back(std::make_shared<UserEvent>(*onlineevent_info))->block().shown_index = index;
}

void GameUser::countEventTips(int kind)
{
    event_tip_counts[kind] = onlineevent_info && hasClaimable(*onlineevent_info, kind);
}
