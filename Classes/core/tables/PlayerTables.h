#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

/// Player levels, VIP allowances and the price ladders of repeated purchases.
class PlayerTables {
public:
    struct S_DataPlayer {
        int Exp = 0;   ///< needed to pass the level; -1 at the last one
        int PetLv = 0; ///< the highest pet level
    };

    struct S_Data_VIP_Function {
        int Lv = 0;
        int Buy_Stamina = 0;
        int Mine_Num = 0;
        int Buy_normal_Dungeone_Num = 0;
        int Buy_Gold_Num = 0;
        int Buy_Plant_Num = 0;
        int Buy_Discovery_Num = 0;
        int Buy_Town_Num = 0;
        int Town_Num = 0;
    };

    struct S_Data_VIPINFO {
        int VIP_lv = 0;
        int Consumption = 0;              ///< the recharge total that reaches the level
        std::array<std::string, 15> text; ///< text ids in "ch_VIP"
    };

    struct S_Data_VIP_Rift {
        int vip_lv = 0;
        int Layer_1 = 0;
        int Buy_num = 0;
        int fight = 0;
    };

    struct S_Data_VIP_Daily {
        int vip_lv = 0;
        int Layer_1 = 0;
        int fight = 0;
    };

    struct S_Data_BuyTimes {
        int Buy_num = 0; ///< which purchase of the day, from 1
        int Price = 0;
    };

    struct S_Data_LPprice {
        int Price = 0;
        int Buy_num = 0;
        int row_count = 0;
    };

    int getPlayerExp(int playerLevel) const;
    int getPlayerlimitPetLv(int playerLevel) const;

    // The price of the next purchase after `bought` earlier ones; 0 beyond the ladder.
    int getBuyStorePrice(int bought) const;
    int getBuyLevelPrice(int bought) const;
    int getBuyRiftPrice(int bought) const;
    int getBuyPagodaPrice(int bought) const;
    int getBuyGatherPrice(int bought) const;
    int getBuyVisitPrice(int bought) const;
    int getlpPrice(int bought) const;
    /// The price of that many sweep tickets.
    int getbuyCouponData(int count) const;
    int getBuyStoreSize() const;

    const S_Data_VIP_Function* getVIPFunction(int vipLevel) const;
    /// The stamina purchases that a VIP level allows.
    int getlpMaxTimes(int vipLevel) const;
    const S_Data_VIP_Rift* getvipRiftData(int vipLevel) const;
    const S_Data_VIP_Daily* getvipDailyData(int vipLevel) const;
    /// Levels above 10 share the description of level 10.
    const S_Data_VIPINFO* getVIPData(int vipLevel) const;

    std::map<int, S_Data_VIPINFO> vipInfoMap;
    std::map<int, S_Data_VIP_Daily> vipDailyMap;
    std::map<int, S_Data_VIP_Rift> vipRiftMap;
    std::map<int, S_Data_VIP_Function> vipFunctionMap;
    std::map<int, int> sweepPriceMap;
    std::vector<S_Data_LPprice> lpPriceList;
    std::vector<S_Data_BuyTimes> buyRiftPriceList;
    std::vector<S_Data_BuyTimes> buyStorePriceList;
    std::vector<S_Data_BuyTimes> buyLevelPriceList;
    std::vector<S_Data_BuyTimes> buyGatherPriceList;
    std::vector<S_Data_BuyTimes> buyVisitPriceList;
    std::vector<S_Data_BuyTimes> buyPagodaPriceList;
    std::vector<S_DataPlayer> playerLevelList;

protected:
    void loadPlayer();

private:
    void loadVip();
    void loadPrices();
};
