/*
 * Loads missions, achievements, stamina meals, shop goods, level unlocks, gifts, the sign-in
 * calendar and the word filter, and hands them out as pointers or copies. Loading has two parts:
 * loadRewards reads the fixed tables, and loadManagedRewards reads the gifts and the calendar from
 * a given source. Missions and achievements are stored by ID, the other lists in the order they
 * are read. Pointers from the getters lead into the member lists, so they do not outlive a reload
 * of those lists.
 */
#include "core/tables/RewardTables.h"

#include "core/tables/Columns.h"
#include "core/tables/Lookup.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace {

using Mission = RewardTables::S_Data_Mission;
using Achievement = RewardTables::S_Data_Achive;
using Sign = RewardTables::S_Data_Sign;
using Meal = RewardTables::S_DataGetLP;
using Product = RewardTables::S_Data_shop;
using FirstGift = RewardTables::S_Data_FirGift;
using LoginGift = RewardTables::S_Data_Login_Gift;
using Unlock = RewardTables::S_Data_UserLevelup;

/// An id sizes its list, so a wrong number must not take all memory.
constexpr int kHighestMissionId = 10000;

/// Puts each row at `ID` - 1.
template <class Record>
std::vector<Record> readById(const char* fileName, const table::Columns<Record>& columns)
{
    // The rows may come in any order. IDs 1 and 4 alone give four elements, of which positions 1
    // and 2 stay default records, so a reader must expect gaps. When an ID occurs twice, the later
    // row wins.
    std::vector<Record> list;
    for (const Record& row : table::readList(fileName, columns)) {
        // This test must come before the cast: a negative ID would turn into a huge size, and 0
        // would make count - 1 wrap around.
        if (row.ID < 1 || row.ID > kHighestMissionId) {
            engine::log("{}: ID {} is out of range", fileName, row.ID);
            continue;
        }
        const auto count = static_cast<size_t>(row.ID);
        // Taking the larger size keeps the list from shrinking when a low ID follows a high one:
        // after ID 5, ID 2 must not cut off positions 2 to 4.
        list.resize(std::max(list.size(), count));
        list[count - 1] = row;
    }
    return list;
}

table::Columns<Mission> missionColumns()
{
    return {
        {"ID", &Mission::ID},
        {"item_typ", &Mission::item_typ},
        {"FINISH_TIMES", &Mission::FINISH_TIMES},
        {"num", &Mission::num},
        {"item_id", &Mission::item_id},
        {"exp_num", &Mission::exp_num},
        {"SHOW_LV", &Mission::SHOW_LV},
        {"NAME", &Mission::NAME},
        {"TEXT", &Mission::TEXT},
        {"jump_type", &Mission::jump_type},
        {"jump_dungeon", &Mission::jump_dungeon},
    };
}

// The column names differ in case from those of the missions, and "FOLLOW-UP" has a hyphen that
// the member name cannot have.
table::Columns<Achievement> achievementColumns()
{
    return {
        {"ID", &Achievement::ID},
        {"ITEM_TYP", &Achievement::ITEM_TYP},
        {"FINISH_TIMES", &Achievement::FINISH_TIMES},
        {"NUM", &Achievement::NUM},
        {"ITEM_ID", &Achievement::ITEM_ID},
        {"EXP_NUM", &Achievement::EXP_NUM},
        {"PREPOSE", &Achievement::PREPOSE},
        {"FOLLOW-UP", &Achievement::FOLLOW_UP},
        {"SHOW_LV", &Achievement::SHOW_LV},
        {"NAME", &Achievement::NAME},
        {"TEXT", &Achievement::TEXT},
        {"jump_type", &Achievement::jump_type},
        {"jump_dungeon", &Achievement::jump_dungeon},
    };
}

table::Columns<Meal> mealColumns()
{
    return {
        {"NAME", &Meal::NAME},
        {"TEXT", &Meal::TEXT},
        {"Start_hour", &Meal::Start_hour},
        {"Start_minutes", &Meal::Start_minutes},
        {"Over_hour", &Meal::Over_hour},
        {"Over_minutes", &Meal::Over_minutes},
        {"Live_Point", &Meal::Live_Point},
        {"Exp", &Meal::Exp},
    };
}

table::Columns<Product> productColumns()
{
    return {
        {"Commodity_id", &Product::Commodity_id}, {"Price", &Product::Price},
        {"Diamond_Num", &Product::Diamond_Num},   {"NAME", &Product::NAME},
        {"shop_text", &Product::shop_text},       {"TEXT", &Product::TEXT},
        {"Price_TEXT", &Product::Price_TEXT},     {"Buy_limit", &Product::Buy_limit},
        {"Link_id", &Product::Link_id},
    };
}

table::Columns<Unlock> unlockColumns()
{
    return {
        {"lv", &Unlock::lv},     {"open_lv", &Unlock::open_lv}, {"icon", &Unlock::icon, "", ".png"},
        {"name", &Unlock::name}, {"text", &Unlock::text},       {"state", &Unlock::state},
    };
}

/// This month's calendar. The pack need not have one for every month: April's stands in.
std::vector<Sign> readCalendar(TableSource source)
{
    const table::Columns<Sign> columns = {
        {"Day", &Sign::Day}, {"Item_type", &Sign::Item_type}, {"Id", &Sign::Id}, {"Num", &Sign::Num}};
    // tm_mon counts from 0, so January needs the 1 added. The month is fixed at load time; a new
    // month shows only after the calendar is read again.
    const std::string thisMonth =
        table::numbered("Daily_check_", engine::wallClock().localTime(engine::wallClock().now()).tm_mon + 1, ".json");
    std::vector<Sign> days;
    if (table::exists(thisMonth, source))
        days = table::readList(thisMonth, columns, source);
    // Only the packaged source falls back to April. Another source without a calendar for this
    // month returns an empty list, which lets loadManagedRewards keep the days it already has.
    if (days.empty() && source == TableSource::Packaged)
        days = table::readList("Daily_check_04.json", columns);
    return days;
}

} // namespace

void RewardTables::loadRewards()
{
    getLPList = table::readList("Get_stamina.json", mealColumns());
    missionList = readById("dailymission.json", missionColumns());
    achiveList = readById("mainmission.json", achievementColumns());
    userLevelupList = table::readList("data_lvup.json", unlockColumns());
    shopList = table::readList("data_shop.json", productColumns());
    table::loadDataFile("bug_text.json", [&](const table::Row& row) {
        // An empty word would be found in every text.
        if (std::string word = row.text("text"); !word.empty())
            sensitiveWordList.push_back(std::move(word));
    });
}

// Each of the three tables is replaced on its own, so a source that supplies only some of them
// leaves the others as they were. Loading the packaged source first therefore gives later sources
// something to fall back on.
void RewardTables::loadManagedRewards(TableSource source)
{
    const table::Columns<LoginGift> loginGift = {
        {"Day", &LoginGift::Day},
        {"Award_type", &LoginGift::Award_type},
        {"Id", &LoginGift::Id},
        {"Num", &LoginGift::Num},
    };
    const table::Columns<FirstGift> firstGift = {
        {"Award_type", &FirstGift::Award_type}, {"Id", &FirstGift::Id}, {"Num", &FirstGift::Num}};

    table::replaceUnlessEmpty(loginGiftMap,
                              table::readMap("New_player_login_reward.json", &LoginGift::Day, loginGift, source));
    table::replaceUnlessEmpty(firGiftList, table::readList("First_Recharge.json", firstGift, source));
    table::replaceUnlessEmpty(signList, readCalendar(source));
}

const Product* RewardTables::getShopList(int commodityId) const
{
    return table::first(shopList, [&](const Product& product) { return product.Commodity_id == commodityId; });
}

// Overwrites whatever the caller's list held. The copy stays valid when the tables are loaded
// again, unlike the pointer from the overload above.
void RewardTables::getShopList(std::vector<Product>& list) const
{
    list = shopList;
}

// Matches the level exactly, so a player who gains several levels at once needs one call for each.
// The result is empty when a level unlocks nothing.
std::vector<Unlock> RewardTables::getUserLevelupList(int playerLevel) const
{
    return table::all(userLevelupList, [&](const Unlock& unlock) { return unlock.lv == playerLevel; });
}

void RewardTables::getGetLPList(std::vector<Meal>& list) const
{
    list = getLPList;
}

const FirstGift* RewardTables::getfirgiftData(int position) const
{
    return table::at(firGiftList, position);
}

void RewardTables::getfirgiftList(std::vector<FirstGift>& list) const
{
    list = firGiftList;
}

// The position counts from 0 and is not compared with the row's Day, so the first row of the
// calendar is at 0.
const Sign* RewardTables::getSignList(int position) const
{
    return table::at(signList, position);
}

std::map<int, LoginGift> RewardTables::getLogingiftList() const
{
    return loginGiftMap;
}

std::vector<std::string> RewardTables::gethasSenList() const
{
    return sensitiveWordList;
}

// Finds a word anywhere in the text, even inside a longer one: "hat" would match "chat". Upper and
// lower case count as different, and the search stops at the first hit.
bool RewardTables::gethasSensitiveString(const std::string& text) const
{
    return std::ranges::any_of(sensitiveWordList,
                               [&](const std::string& word) { return text.find(word) != std::string::npos; });
}
