#pragma once

#include "core/GameData.h"

#include <vector>

// The player's progress in the eight limited-time events, joined with their table rows.
struct UserEvent {
    enum Kind {
        kCumulativeLogin = 0,
        kDailyCharge = 1,
        kCumulativeCharge = 2,
        kSummonGift = 3,
        kFlashSale = 4,
        kVipGift = 5,
        kLevelFund = 6,
        kVipShop = 7,
        kKindCount,
    };

    // What every kind keeps.
    struct Progress {
        bool isTaken(int awardIndex) const;

        int end_time = 0; // epoch seconds; the level fund has none
        int progress = 0;
        int shown_index = 0;    // the bar that a list entry stands for
        std::vector<int> taken; // the sd_id of the rows claimed or bought
    };

    // The progress of one kind with that kind's rows.
    template <class Row>
    struct Block : Progress {
        std::vector<Row> rows;
    };

    using Rows = GameData::S_Data_EventAllList;
    using U_Event_MiaoSha = Block<Rows::Event_MiaoSha>;
    using U_Event_LeiChong = Block<Rows::Event_LeiChong>;
    using U_Event_VIPAward = Block<Rows::Event_VIPAward>;
    using U_Event_ZhaoHuan = Block<Rows::Event_ZhaoHuan>;
    using U_Event_LeiDeng = Block<Rows::Event_LeiDengLu>;
    using U_Event_Daily_LeiChong = Block<Rows::Event_Daily_LeiChong>;
    using U_Event_Vip_shop = Block<Rows::Event_Vip_Shop>;
    struct U_Event_Level_Up : Block<Rows::Event_Level_Up> {
        bool has_buy = false;
    };

    // Calls `visitor` with the block of a kind; does nothing for an unknown kind.
    template <class Visitor>
    void visit(int kind, Visitor&& visitor)
    {
        switch (kind) {
        case kCumulativeLogin: return visitor(leiDeng);
        case kDailyCharge: return visitor(dailyLeiChong);
        case kCumulativeCharge: return visitor(leiChong);
        case kSummonGift: return visitor(zhaoHuan);
        case kFlashSale: return visitor(miaoSha);
        case kVipGift: return visitor(vipAward);
        case kLevelFund: return visitor(levelUp);
        case kVipShop: return visitor(vipShop);
        default: return;
        }
    }

    // Whether a kind's period ends; the VIP gift and the level fund run on.
    static constexpr bool hasEnd(int kind) { return kind != kVipGift && kind != kLevelFund; }

    // The progress of the kind that `type` names.
    Progress& block();

    int type = kCumulativeLogin; // the kind of the list that this record was last made for
    U_Event_MiaoSha miaoSha;
    U_Event_LeiChong leiChong;
    U_Event_VIPAward vipAward;
    U_Event_ZhaoHuan zhaoHuan;
    U_Event_LeiDeng leiDeng;
    U_Event_Daily_LeiChong dailyLeiChong;
    U_Event_Level_Up levelUp;
    U_Event_Vip_shop vipShop;
};
