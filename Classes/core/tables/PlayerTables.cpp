/*
 * Loads the player level, VIP and purchase price tables and answers questions about them, giving 0
 * or null where no row fits. loadPlayer runs the whole load, handing over to loadVip and
 * loadPrices. VIP rows sit in maps under the level written in the row, while player levels are
 * found by position. Price ladders are searched in two ways, by the purchase number in the row or
 * by the row's position, and each getter is tied to one of them.
 */
#include "core/tables/PlayerTables.h"

#include "core/tables/Columns.h"
#include "core/tables/Lookup.h"

namespace {

using PlayerLevel = PlayerTables::S_DataPlayer;
using Vip = PlayerTables::S_Data_VIP_Function;
using VipInfo = PlayerTables::S_Data_VIPINFO;
using VipRift = PlayerTables::S_Data_VIP_Rift;
using VipDaily = PlayerTables::S_Data_VIP_Daily;
using Step = PlayerTables::S_Data_BuyTimes;
using StaminaStep = PlayerTables::S_Data_LPprice;

constexpr int kHighestDescribedVip = 10;

// The array in the record sets how many texts are read. Column numbers start at 1, so text[0]
// takes number 1 and text[14] takes number 15.
decltype(VipInfo::text) vipTexts(const table::Row& row)
{
    decltype(VipInfo::text) texts;
    int n = 0;
    for (std::string& text : texts)
        text = row.text(table::numbered("text_", ++n));
    return texts;
}

// Serves both step types because each has Buy_num and Price members. The row order matters for the
// ladders that priceByPosition reads.
template <class Record>
std::vector<Record> readLadder(const char* fileName)
{
    return table::readList<Record>(fileName, {{"Buy_num", &Record::Buy_num}, {"Price", &Record::Price}});
}

// After 2 purchases this looks for the row whose Buy_num is 3, wherever it stands in the list. The
// sum is made in long long so that the largest int does not overflow.
int priceByOrdinal(const std::vector<Step>& ladder, int bought)
{
    const auto isNext = [&](const Step& step) { return step.Buy_num == bought + 1LL; };
    return table::orZero(table::first(ladder, isNext), &Step::Price);
}

// After 2 purchases this takes the third row, at position 2, and ignores its Buy_num. A negative
// number or one past the last row gives 0.
template <class Record>
int priceByPosition(const std::vector<Record>& ladder, int bought)
{
    return table::orZero(table::at(ladder, bought), &Record::Price);
}

} // namespace

void PlayerTables::loadPlayer()
{
    playerLevelList =
        table::readList<PlayerLevel>("data_player.json", {{"Exp", &PlayerLevel::Exp}, {"PetLv", &PlayerLevel::PetLv}});
    loadVip();
    loadPrices();
}

void PlayerTables::loadVip()
{
    const table::Columns<Vip> allowances = {
        {"Lv", &Vip::Lv},
        {"Buy_Stamina", &Vip::Buy_Stamina},
        {"Mine_Num", &Vip::Mine_Num},
        {"Buy_normal_Dungeone_Num", &Vip::Buy_normal_Dungeone_Num},
        {"Buy_Gold_Num", &Vip::Buy_Gold_Num},
        {"Buy_Plant_Num", &Vip::Buy_Plant_Num},
        {"Buy_Discovery_Num", &Vip::Buy_Discovery_Num},
        {"Buy_Town_Num", &Vip::Buy_Town_Num},
        {"Town_Num", &Vip::Town_Num},
    };
    const table::Columns<VipInfo> info = {
        {"VIP_lv", &VipInfo::VIP_lv}, {"Consumption", &VipInfo::Consumption}, {&VipInfo::text, vipTexts}};
    const table::Columns<VipRift> rift = {
        {"vip_lv", &VipRift::vip_lv},
        {"Layer_1", &VipRift::Layer_1},
        {"Buy_num", &VipRift::Buy_num},
        {"fight", &VipRift::fight},
    };
    const table::Columns<VipDaily> daily = {
        {"vip_lv", &VipDaily::vip_lv}, {"Layer_1", &VipDaily::Layer_1}, {"fight", &VipDaily::fight}};

    vipFunctionMap = table::readMap("data_vip.json", &Vip::Lv, allowances);
    vipInfoMap = table::readMap("VIP_text.json", &VipInfo::VIP_lv, info);
    vipRiftMap = table::readMap("Rift_VIP.json", &VipRift::vip_lv, rift);
    vipDailyMap = table::readMap("Daily_raid_VIP.json", &VipDaily::vip_lv, daily);
}

void PlayerTables::loadPrices()
{
    buyGatherPriceList = readLadder<Step>("Buy_Plant.json");
    buyVisitPriceList = readLadder<Step>("Buy_Discovery.json");
    buyLevelPriceList = readLadder<Step>("Buy_normal_Dungeon.json");
    buyRiftPriceList = readLadder<Step>("Buy_Dungeon.json");
    buyStorePriceList = readLadder<Step>("Game_shop_reload.json");
    buyPagodaPriceList = readLadder<Step>("Buy_town.json");
    sweepPriceMap = table::readPairs("Buy_saodang.json", "Buy_num", "Price");
    lpPriceList = readLadder<StaminaStep>("Buy_Stamina.json");
    // Runs after the list is complete, so that every step carries the final number of rows.
    for (StaminaStep& step : lpPriceList)
        step.row_count = static_cast<int>(lpPriceList.size());
}

// Level 1 is the row at position 0. Level 0 and levels past the table give 0, which differs from
// the -1 stored for the last level, so callers can meet both.
int PlayerTables::getPlayerExp(int playerLevel) const
{
    return table::orZero(table::at(playerLevelList, playerLevel - 1LL), &PlayerLevel::Exp);
}

int PlayerTables::getPlayerlimitPetLv(int playerLevel) const
{
    return table::orZero(table::at(playerLevelList, playerLevel - 1LL), &PlayerLevel::PetLv);
}

int PlayerTables::getBuyStorePrice(int bought) const
{
    return priceByOrdinal(buyStorePriceList, bought);
}

int PlayerTables::getBuyLevelPrice(int bought) const
{
    return priceByOrdinal(buyLevelPriceList, bought);
}

int PlayerTables::getBuyRiftPrice(int bought) const
{
    return priceByOrdinal(buyRiftPriceList, bought);
}

int PlayerTables::getBuyPagodaPrice(int bought) const
{
    return priceByOrdinal(buyPagodaPriceList, bought);
}

int PlayerTables::getBuyGatherPrice(int bought) const
{
    return priceByPosition(buyGatherPriceList, bought);
}

int PlayerTables::getBuyVisitPrice(int bought) const
{
    return priceByPosition(buyVisitPriceList, bought);
}

int PlayerTables::getlpPrice(int bought) const
{
    return priceByPosition(lpPriceList, bought);
}

// The count itself is the key, unlike the ladders, which take the number already bought. Only a
// count that has its own row has a price; nothing is worked out from neighbouring rows.
int PlayerTables::getbuyCouponData(int count) const
{
    return table::orZero(table::find(sweepPriceMap, count));
}

int PlayerTables::getBuyStoreSize() const
{
    return static_cast<int>(buyStorePriceList.size());
}

const Vip* PlayerTables::getVIPFunction(int vipLevel) const
{
    return table::find(vipFunctionMap, vipLevel);
}

// A level without a row allows 0 purchases, because orZero accepts the null from getVIPFunction.
int PlayerTables::getlpMaxTimes(int vipLevel) const
{
    return table::orZero(getVIPFunction(vipLevel), &Vip::Buy_Stamina);
}

const VipRift* PlayerTables::getvipRiftData(int vipLevel) const
{
    return table::find(vipRiftMap, vipLevel);
}

const VipDaily* PlayerTables::getvipDailyData(int vipLevel) const
{
    return table::find(vipDailyMap, vipLevel);
}

// Only the upper end is capped: level 12 reads row 10, while a negative level is looked up as it
// is and gives null unless such a row exists.
const VipInfo* PlayerTables::getVIPData(int vipLevel) const
{
    return table::find(vipInfoMap, std::min(vipLevel, kHighestDescribedVip));
}
