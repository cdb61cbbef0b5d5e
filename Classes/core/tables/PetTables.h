#pragma once

#include "core/tables/TableKinds.h"

#include <map>
#include <string>
#include <vector>

/// The pet catalogue. A pet kind's id is the position of its row.
class PetTables {
public:
    /// What one quality step costs a pet family.
    struct S_DataQuality {
        int id = 0;
        int evo_class = 0;
        int price = 0;
        std::map<int, int> up_item; ///< item id to count
    };

    /// What releasing a pet yields.
    struct S_DataExplode {
        int id = 0;
        int soul_stone = 0; ///< a pet kind
        int soul_stone_num = 0;
    };

    struct S_DataPet {
        int id = 0;
        std::string pid; ///< picture and animation name
        int type = 0;    ///< an E_Data_ElementType
        std::string style;
        std::string text; ///< text id
        std::string name; ///< text id
        int pet_type = 0;
        int body = 0;
        std::vector<int> newup_soul;                        ///< the soul stones that a breakthrough takes
        std::map<int, const S_DataQuality*> evolution_rows; ///< by quality class
        const S_DataExplode* explode = nullptr;
        int star = 0;
        int change_lv = 0; ///< star colour
        std::string star_pic_up;
        std::string star_pic;
        int evolution = 0; ///< gold price of evolving
        int hp = 0;
        int power = 0; ///< charge that the small skill needs
        int at = 0;
        int df = 0;
        int cri = 0; ///< percent
        int eva = 0; ///< percent
        int for_exp = 0;
        int extra = 0;
        float coefficient = 0;
        int up_pet = 0; ///< the kind it evolves into, -1 for none
        int sell = 0;
        std::map<int, int> soul_stone; ///< pet kind to count, for evolving
        std::map<int, int> up_item;    ///< item id to count, for evolving
        bool egg = false;
        bool map = false;
        bool hatch = false;
        std::vector<int> dungeon; ///< six sources, -1 where unused
        int skill_normal = 0;
        int skill_critial = 0;
        int skill_small = 0;
        int skill_big = 0;
        int skill_team = 0;
        int skill_passive = 0;
    };

    const S_DataPet* getPetData(int petId) const;
    const S_DataPet* getPetData(const std::string& pid) const;
    int getPetCount() const;

    static TableKinds::E_Data_ElementType getElementType(const std::string& name);
    static std::string getPetStarColor(int colour, bool small);
    static std::string getPetTypePic(int feedMode);
    static std::string getElementPic(int element);
    static std::string getElementStage(int element);
    static std::string getElementBigStage(int element);

    std::vector<S_DataQuality> evolutionTypeList;
    std::map<int, S_DataExplode> explodeMap;
    std::vector<S_DataPet> petList;

protected:
    void loadPets();
};
