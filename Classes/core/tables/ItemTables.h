#pragma once

#include "core/tables/SkillTables.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

/// What a player can own besides pets: items, item pieces, soul stones and badges.
class ItemTables {
public:
    struct S_DataItem {
        int id = 0;
        std::string name; ///< text id
        int type = 0;
        int use_type = 0;
        int cost_num = 0; ///< units consumed per use
        std::string info; ///< text id
        bool sale = false;
        bool use = false;
        int gold = 0;
        std::string icon;
        std::string pic;
        int jump_type = 0;
        bool egg = false;
        bool map = false;
        bool hatch = false;
        std::vector<int> dungeon; ///< six sources
    };

    struct S_Data_ItemPiece {
        int id = 0;
        int item = 0; ///< the item that the pieces make
        int need = 0;
        int price = 0;
        std::string name;
        std::string text;
        bool egg = false;
        bool map = false;
        bool hatch = false;
        std::vector<int> dungeon; ///< six sources, -1 where unused
    };

    struct S_Data_Soul {
        bool egg = false;
        bool map = false;
        bool hatch = false;
        std::vector<int> dungeon; ///< six sources, -1 where unused
        int id = 0;
        int pet = 0; ///< the kind that the stones summon
        int need = 0;
        int price = 0;
        std::string name;
        std::string text;
    };

    /// The skill of a badge at one level, and what raising it from there costs.
    struct S_Data_BadgeSkill_Info {
        struct ExpendItem {
            int type = 0; ///< an E_Data_AwardType
            int id = 0;
            int num = 0;
        };

        int id = 0;
        int lv = 0;
        std::string info;
        SkillTables::S_DataSkill skill;
        std::vector<ExpendItem> expend;
    };

    struct S_DataBadge {
        int id = 0;
        int type = 0;
        std::string text;
        std::string name;
        std::string icon;
        S_Data_BadgeSkill_Info skill_info; ///< filled in the records that getBadgeData hands out
    };

    const S_DataItem* getItemData(int itemId) const;
    int getItemCount() const;
    const S_Data_ItemPiece* getPieceData(int itemId) const;
    const S_Data_Soul* getSoulClip(int petId) const;
    /// The number of soul stones that summon a pet; 0 when it has none.
    int getSoulClipNum(int petId) const;

    /// The badge at a level. Each id and level has a record of its own, so the pointer may be kept.
    const S_DataBadge* getBadgeData(int badgeId, int level) const;
    int getBadgeCount() const;
    /// The gold that raising a badge from this level costs; 0 at the top level.
    int getBadgeUpGold(int level) const;

    std::vector<S_Data_BadgeSkill_Info> badgeSkillList;
    std::map<int, S_DataItem> itemMap;
    std::map<int, S_DataBadge> badgeMap;
    std::map<int, S_Data_ItemPiece> itemPieceMap;
    std::map<int, int> badgeGoldMap;
    std::map<int, S_Data_Soul> soulMap;

protected:
    void loadItems();

private:
    void loadBadges();

    std::map<std::pair<int, int>, S_DataBadge> badgesByLevel_;
};
