#pragma once

#include <ctime>
#include <map>
#include <vector>

enum class TableSource;

/// The eight kinds of offer events. The server may replace every one of their files.
class EventTables {
public:
    /// The flat list of each kind: one row per reward and period.
    struct S_Data_EventAllList {
        struct EVENT_REWARD_ITEM {
            int num = 0;
            int id = 0;
        };

        /// What every event row has: its number within the event and what it gives.
        struct Reward {
            int sd_id = 0;
            int gold = 0;
            int diamond = 0;
            std::vector<EVENT_REWARD_ITEM> pets;
            std::vector<EVENT_REWARD_ITEM> items;
            std::vector<EVENT_REWARD_ITEM> souls;
            std::vector<EVENT_REWARD_ITEM> badges;
        };

        struct TimedReward : Reward {
            std::time_t begin = 0;
            std::time_t end = 0;
        };

        /// Flash sale; it never gives gold or diamonds.
        struct Event_MiaoSha : TimedReward {
            int cost = 0;
        };
        /// Cumulative recharge.
        struct Event_LeiChong : TimedReward {
            int pay_num = 0;
        };
        struct Event_VIPAward : Reward {
            int vip = 0;
        };
        /// A gift for a number of summons.
        struct Event_ZhaoHuan : TimedReward {
            int zhaohuan = 0;
        };
        /// Cumulative login.
        struct Event_LeiDengLu : TimedReward {
            int day = 0;
        };
        struct Event_Daily_LeiChong : TimedReward {
            int pay_num = 0;
        };
        /// Level fund.
        struct Event_Level_Up : Reward {
            int Level = 0;
        };
        struct Event_Vip_Shop : TimedReward {
            int cost = 0;
            int vip = 0;
        };

        std::vector<Event_MiaoSha> miaoShaList;
        std::vector<Event_LeiChong> leiChongList;
        std::vector<Event_VIPAward> vipAwardList;
        std::vector<Event_ZhaoHuan> zhaoHuanList;
        std::vector<Event_LeiDengLu> leiDengLuList;
        std::vector<Event_Daily_LeiChong> dailyLeiChongList;
        std::vector<Event_Level_Up> levelUpList;
        std::vector<Event_Vip_Shop> vipShopList;
    };

    /// The rows of each event, by event id.
    template <class Event>
    using EventGroups = std::map<int, std::vector<Event>>;

    S_Data_EventAllList getAllEventData() const { return eventAllList; }

    S_Data_EventAllList eventAllList;
    EventGroups<S_Data_EventAllList::Event_LeiChong> leiChongMap;
    EventGroups<S_Data_EventAllList::Event_MiaoSha> miaoShaMap;
    EventGroups<S_Data_EventAllList::Event_ZhaoHuan> zhaoHuanMap;
    EventGroups<S_Data_EventAllList::Event_LeiDengLu> leiDengLuMap;
    EventGroups<S_Data_EventAllList::Event_Daily_LeiChong> dailyLeiChongMap;
    EventGroups<S_Data_EventAllList::Event_Vip_Shop> vipShopMap;

protected:
    void loadEvents(TableSource source);
};
