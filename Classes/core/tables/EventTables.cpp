/*
 * Loads the offer events into flat lists of rewards. Permanent kinds go straight from one file to
 * their list. Timed kinds take two steps: the event file fills groups by event id, then the time
 * file copies a group into the list once for each of its periods. The groups are members, so a
 * later load that brings only a time file can still build its list from the groups read before.
 */
#include "core/tables/EventTables.h"

#include "core/tables/Columns.h"
#include "core/tables/TableKinds.h"

#include <type_traits>

namespace {

using Events = EventTables::S_Data_EventAllList;
using FlashSale = Events::Event_MiaoSha;
using VipShop = Events::Event_Vip_Shop;

/// Adds pets, items, soul stones or badges; false for any other kind.
bool addGoods(Events::Reward& reward, int kind, Events::EVENT_REWARD_ITEM goods)
{
    // Gold and diamonds are not goods and give false here. readRewardColumns handles those two
    // itself and ignores the result, while readEvent uses it to drop a flash sale.
    switch (kind) {
    case TableKinds::AwardItem: reward.items.push_back(goods); return true;
    case TableKinds::AwardSoul: reward.souls.push_back(goods); return true;
    case TableKinds::AwardPet: reward.pets.push_back(goods); return true;
    case TableKinds::AwardBadge: reward.badges.push_back(goods); return true;
    default: return false;
    }
}

void readRewardColumns(const table::Row& row, Events::Reward& reward)
{
    for (int n = 1; n <= 3; ++n) {
        const int kind = row.integer(table::numbered("type_", n));
        const int count = row.integer(table::numbered("item_num_", n));
        // Gold and diamonds are single amounts, set rather than added up, while goods are
        // collected. Slots of 500 gold and 2 of item 31 give gold = 500 and one items entry {2,
        // 31}, the count first as in EVENT_REWARD_ITEM.
        if (kind == TableKinds::AwardGold)
            reward.gold = count;
        else if (kind == TableKinds::AwardDiamond)
            reward.diamond = count;
        else
            addGoods(reward, kind, {count, row.integer(table::numbered("item_id_", n))});
    }
}

/// Nothing for a flash sale of something that cannot be sold.
template <class Event>
std::optional<Event> readEvent(const table::Row& row, const table::Columns<Event>& columns)
{
    Event event = table::readRow(row, columns);
    event.sd_id = row.integer("sd_id");
    // A flash sale describes its one article in unnumbered columns; the other kinds have three
    // numbered reward slots and so yield an event for every row.
    if constexpr (!std::is_same_v<Event, FlashSale>)
        readRewardColumns(row, event);
    else if (!addGoods(event, row.integer("type"), {row.integer("number"), row.integer("Pet_id")}))
        return std::nullopt;
    return event;
}

template <class Event>
void loadPermanent(TableSource source, const char* fileName, std::vector<Event>& list,
                   const table::Columns<Event>& columns)
{
    std::vector<Event> fresh;
    // The result is dereferenced unchecked, which holds only because no permanent kind is a flash
    // sale, the one type for which readEvent can return nothing.
    table::forEachRow(fileName, source, [&](const table::Row& row) { fresh.push_back(*readEvent(row, columns)); });
    table::replaceUnlessEmpty(list, std::move(fresh));
}

/// The event file refills the groups and the time file rebuilds the flat list, each only when it has rows.
template <class Event>
void loadTimed(TableSource source, const char* eventFile, const char* timeFile, EventTables::EventGroups<Event>& groups,
               std::vector<Event>& list, const table::Columns<Event>& columns)
{
    EventTables::EventGroups<Event> freshGroups;
    const auto addToGroup = [&](const table::Row& row) {
        if (const auto event = readEvent(row, columns))
            freshGroups[row.integer("id")].push_back(*event);
    };
    if (table::forEachRow(eventFile, source, addToGroup) > 0)
        groups = std::move(freshGroups);

    std::vector<Event> freshList;
    const auto addPeriod = [&](const table::Row& row) {
        // This searches the groups as they stand after the event file was read, so the two files
        // must be read in this order. A period for an unknown event is skipped.
        const auto group = groups.find(row.integer("award_id"));
        if (group == groups.end())
            return;
        const std::time_t begin = table::localHour(row, {"begin_year", "begin_month", "begin_day", "begin_time"});
        const std::time_t end = table::localHour(row, {"end_year", "end_month", "end_day", "end_time"});
        // The times are written into the group's own rows before each copy, so the groups end up
        // with the last period read and only the list holds them all. A group of 3 rewards with 2
        // periods gives 6 list rows.
        for (Event& event : group->second) {
            event.begin = begin;
            event.end = end;
            freshList.push_back(event);
        }
    };
    if (table::forEachRow(timeFile, source, addPeriod) > 0)
        list = std::move(freshList);
}

} // namespace

void EventTables::loadEvents(TableSource source)
{
    Events& all = eventAllList;
    // The list argument decides the event type, as a braced column list takes no part in template
    // deduction.
    loadPermanent(source, "Event_VIP.json", all.vipAwardList, {{"vip", &Events::Event_VIPAward::vip}});
    loadTimed(source, "Event_LC.json", "LC_time.json", leiChongMap, all.leiChongList,
              {{"pay_num", &Events::Event_LeiChong::pay_num}});
    loadTimed(source, "Event_MS.json", "MS_time.json", miaoShaMap, all.miaoShaList, {{"cost", &FlashSale::cost}});
    loadTimed(source, "Event_ZH.json", "ZH_time.json", zhaoHuanMap, all.zhaoHuanList,
              {{"zhaohuan", &Events::Event_ZhaoHuan::zhaohuan}});
    loadTimed(source, "Event_LD.json", "LD_time.json", leiDengLuMap, all.leiDengLuList,
              {{"day", &Events::Event_LeiDengLu::day}});
    loadTimed(source, "Event_RC.json", "RC_time.json", dailyLeiChongMap, all.dailyLeiChongList,
              {{"pay_num", &Events::Event_Daily_LeiChong::pay_num}});
    loadTimed(source, "Event_Buy.json", "Buy_time.json", vipShopMap, all.vipShopList,
              {{"cost", &VipShop::cost}, {"vip", &VipShop::vip}});
    loadPermanent(source, "Event_CZ.json", all.levelUpList, {{"Level", &Events::Event_Level_Up::Level}});
}
