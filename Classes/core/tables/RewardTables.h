#pragma once

#include <map>
#include <string>
#include <vector>

enum class TableSource;

/// Missions, achievements, the sign-in calendar, gifts, the recharge shop and the words that chat may not hold.
class RewardTables {
public:
    struct S_Data_Mission {
        int ID = 0;
        int item_typ = 0; ///< an E_Data_AwardType
        int FINISH_TIMES = 0;
        int num = 0;
        int item_id = 0;
        int exp_num = 0;
        int SHOW_LV = 0;
        std::string NAME;
        std::string TEXT;
        int jump_type = 0;
        int jump_dungeon = 0;
    };

    struct S_Data_Achive {
        int ID = 0;
        int ITEM_TYP = 0; ///< an E_Data_AwardType
        int FINISH_TIMES = 0;
        int NUM = 0;
        int ITEM_ID = 0;
        int EXP_NUM = 0;
        int PREPOSE = 0;   ///< the achievement before it
        int FOLLOW_UP = 0; ///< the achievement after it
        int SHOW_LV = 0;
        std::string NAME;
        std::string TEXT;
        int jump_type = 0;
        int jump_dungeon = 0;
    };

    struct S_Data_Sign {
        int Day = 0;
        int Item_type = 0;
        int Id = 0;
        int Num = 0;
    };

    /// A time of day in which free stamina can be claimed.
    struct S_DataGetLP {
        std::string NAME;
        std::string TEXT;
        int Start_hour = 0;
        int Start_minutes = 0;
        int Over_hour = 0;
        int Over_minutes = 0;
        int Live_Point = 0;
        int Exp = 0;
    };

    struct S_Data_shop {
        int Commodity_id = 0;
        int Price = 0;
        int Diamond_Num = 0;
        std::string NAME;
        std::string shop_text;
        std::string TEXT;
        std::string Price_TEXT;
        int Buy_limit = 0;
        int Link_id = 0;
        int tag = 0; ///< free for the shop's buttons
    };

    struct S_Data_FirGift {
        int Award_type = 0;
        int Id = 0;
        int Num = 0;
    };

    struct S_Data_Login_Gift {
        int Day = 0;
        int Award_type = 0;
        int Id = 0;
        int Num = 0;
    };

    /// A feature that the level-up dialog announces at a player level.
    struct S_Data_UserLevelup {
        int lv = 0;
        int open_lv = 0;
        std::string icon;
        std::string name;
        std::string text;
        bool state = false;
    };

    const S_Data_shop* getShopList(int commodityId) const;
    void getShopList(std::vector<S_Data_shop>& list) const;
    std::vector<S_Data_UserLevelup> getUserLevelupList(int playerLevel) const;
    void getGetLPList(std::vector<S_DataGetLP>& list) const;

    // A settings sync may replace the gifts and the calendar: keep no pointer across one.
    const S_Data_FirGift* getfirgiftData(int position) const;
    void getfirgiftList(std::vector<S_Data_FirGift>& list) const;
    const S_Data_Sign* getSignList(int position) const;
    std::map<int, S_Data_Login_Gift> getLogingiftList() const;

    std::vector<std::string> gethasSenList() const;
    /// Whether a sensitive word occurs in the text, byte for byte.
    bool gethasSensitiveString(const std::string& text) const;

    std::map<int, S_Data_Login_Gift> loginGiftMap;
    std::vector<S_Data_FirGift> firGiftList;
    std::vector<S_Data_Mission> missionList; ///< at `ID` - 1; a gap has `ID` 0
    std::vector<S_Data_Achive> achiveList;   ///< the same
    std::vector<S_Data_Sign> signList;
    std::vector<S_DataGetLP> getLPList;
    std::vector<S_Data_shop> shopList;
    std::vector<S_Data_UserLevelup> userLevelupList;
    std::vector<std::string> sensitiveWordList;

protected:
    void loadRewards();
    void loadManagedRewards(TableSource source);
};
