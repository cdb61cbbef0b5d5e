// What each kind of event adds to the common bar.

#include "core/FixedPrices.h"
#include "scenes/rewards/AllEventBar.h"
#include "ui/Screen.h"

namespace {

/// Cumulative login.
class EventLeiDengBar : public AllEventBar {
public:
    using AllEventBar::AllEventBar;

protected:
    // A name here makes the base header show the progress in that widget. Kinds that leave it
    // empty show no amount.
    std::string_view achievedName() const override { return "yizhaohuan_num"; }
    void showRow(std::size_t position) override
    {
        const auto& row = event_->leiDeng.rows[position];
        // The target is a number of days: a row for day 7 with a progress of 5 shows 2 still
        // missing.
        showGoal(row, row.day, "zhaaohuan01_num", "haixu01_num");
    }
};

/// Summon gift.
class EventZhaoHuanBar : public AllEventBar {
public:
    using AllEventBar::AllEventBar;

protected:
    std::string_view achievedName() const override { return "yizhaohuan_num"; }
    void showRow(std::size_t position) override
    {
        const auto& row = event_->zhaoHuan.rows[position];
        // The target is the row's `zhaohuan` count. The widget names are the same as in the login
        // rows, although the layouts are different files.
        showGoal(row, row.zhaohuan, "zhaaohuan01_num", "haixu01_num");
    }
};

/// The two recharge events differ only in the block that they read.
template <auto kBlock>
class RechargeBar : public AllEventBar {
public:
    using AllEventBar::AllEventBar;

protected:
    std::string_view achievedName() const override { return "yileiji_num"; }
    void showRow(std::size_t position) override
    {
        // The member pointer picks the block at compile time, so any block used here needs rows
        // with a `pay_num`.
        const auto& row = (*event_.*kBlock).rows[position];
        showGoal(row, row.pay_num, "leichong01_num", "haixuleichongv01_num");
    }
};

using EventDailyLeiChongBar = RechargeBar<&UserEvent::dailyLeiChong>;
using EventLeiChongBar = RechargeBar<&UserEvent::leiChong>;

/// Flash sale. Only the server checks the price.
class EventMiaoShaBar : public AllEventBar {
public:
    using AllEventBar::AllEventBar;

protected:
    void showRow(std::size_t position) override
    {
        const auto& row = event_->miaoSha.rows[position];
        spend_ = row.cost;
        fill::number(rootWidget, "zuanshi_num", row.cost);
        showIcons(row, "pet_0");
        offerRow(row, "butten_duihuan");
    }
};

/// VIP gift.
class EventVIPLibaoBar : public AllEventBar {
public:
    using AllEventBar::AllEventBar;

protected:
    void showRow(std::size_t position) override
    {
        const auto& row = event_->vipAward.rows[position];
        const auto* level = GameData::getInstance()->getVIPData(row.vip);
        const PlayerPtr& player = GameUser::getInstance()->self_player;
        // What is still to be paid for the level: 500 required and 380 paid leave 120. An amount
        // already passed gives a negative number, which is shown as 0, as are an unknown level and
        // a missing player.
        const int missing = level && player ? level->Consumption - player->pay_num : 0;
        fill::number(rootWidget, "haixuleichongv01_num", std::max(missing, 0));
        // Level 3 gives `vip_view/vip3_butten.png`.
        fill::picture(rootWidget, "vip_icon", engine::formatNumbers("vip_view/vip%d_butten.png", row.vip));
        showIcons(row, "item_0");
        offerRow(row, "butten_lingqu");
    }
};

/// Level fund. Its header sells the ticket and has no countdown.
class EventLevelUpBar : public AllEventBar {
public:
    using AllEventBar::AllEventBar;

protected:
    // Does not call the base, so no update is scheduled and this bar never asks for a refresh by
    // itself. The price is noted for the analytics, and the button is shut once the ticket is
    // bought.
    void showHeader() override
    {
        spend_ = kFundTicketPrice;
        showDescription();
        setActionButton("goumai_anniu", !event_->levelUp.has_buy);
    }

    // `spend_` stays 0 in a row, so a claim from the fund is reported as costing nothing.
    void showRow(std::size_t position) override
    {
        const auto& row = event_->levelUp.rows[position];
        fill::number(rootWidget, "dengji_num", row.Level);
        showIcons(row, "item_0");
        offerRow(row, "butten_lingqu");
    }

    void menuCallback() override
    {
        // Index 0 is the header, whose button buys the ticket. In the rows the button is usable
        // even without a ticket, so the tap has to tell a claim from a hint that the ticket is
        // missing.
        if (event_->levelUp.shown_index == 0)
            buyEventTicketOp();
        else if (event_->levelUp.has_buy)
            startEventOp();
        else
            prompt::fading("tips_143");
    }
};

/// VIP shop.
class EventVipShopBar : public AllEventBar {
public:
    using AllEventBar::AllEventBar;

protected:
    void showRow(std::size_t position) override
    {
        const auto& row = event_->vipShop.rows[position];
        spend_ = row.cost;
        // Kept for the tap, which no longer has the row at hand.
        requiredVip_ = row.vip;
        fill::number(rootWidget, "dengji_num", row.vip);
        fill::number(rootWidget, "zuanshi_num", row.cost);
        showIcons(row, "pet_0");
        offerRow(row, "butten_goumai");
    }

    void menuCallback() override
    {
        const GameUser& user = *GameUser::getInstance();
        // The level is tested before the diamonds, and a missing player counts as too low. With
        // level 3 required, a player of level 3 passes; holding 100 diamonds against a cost of 120
        // then brings the hint instead of the request.
        if (!user.self_player || user.self_player->vip_level < requiredVip_)
            offerVip();
        else if (user.diamond >= spend_)
            startEventOp();
        else
            prompt::fading("tips_40");
    }

private:
    int requiredVip_ = 0;
};

} // namespace

// Each kind must get the class that reads its own block, because `init` checks the position
// against the rows of the event's type and `showRow` then indexes without a check. A null event is
// mapped to `kKindCount` and so falls to the default, which passes on no event and leaves the bar
// empty.
AllEventBar* AllEventBar::create(const EventPtr& event, List* list)
{
    switch (event ? event->type : UserEvent::kKindCount) {
    case UserEvent::kCumulativeLogin: return engine::create<EventLeiDengBar>(event, list);
    case UserEvent::kDailyCharge: return engine::create<EventDailyLeiChongBar>(event, list);
    case UserEvent::kCumulativeCharge: return engine::create<EventLeiChongBar>(event, list);
    case UserEvent::kSummonGift: return engine::create<EventZhaoHuanBar>(event, list);
    case UserEvent::kFlashSale: return engine::create<EventMiaoShaBar>(event, list);
    case UserEvent::kVipGift: return engine::create<EventVIPLibaoBar>(event, list);
    case UserEvent::kLevelFund: return engine::create<EventLevelUpBar>(event, list);
    case UserEvent::kVipShop: return engine::create<EventVipShopBar>(event, list);
    default: return engine::create<AllEventBar>(nullptr, list);
    }
}
