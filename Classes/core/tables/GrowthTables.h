#pragma once

#include <map>
#include <vector>

/// How pets grow: levels, quality, breakthroughs and feeding; also the handbook and the egg materials.
class GrowthTables {
public:
    /// What a pet gains per level.
    struct S_Data_PetBoost {
        int id = 0;
        float hp = 0;
        float at = 0;
        float df = 0;
    };

    struct S_Data_PetExp {
        int lv = 0;
        int s1 = 0;
        int s2 = 0;
        int s3 = 0;
        int s4 = 0;
        int s5 = 0;
    };

    struct S_Data_QualityLevel {
        float up_data = 0; ///< stat factor
        int id = 0;
        int lv_max = 0;
    };

    struct S_Data_BreakThroughLevel {
        float up_data = 0; ///< stat factor
        int id = 0;
        int num = 0; ///< soul stones needed to go on from this level
        int price = 0;
    };

    /// One feeding level: the fruit item of each stat and, in the `_v` fields, bonuses in ten-thousandths.
    struct S_Data_Feed {
        int s1_at = 0;
        int s1_at_v = 0;
        int s1_df = 0;
        int s1_df_v = 0;
        int s1_hp = 0;
        int s1_hp_v = 0;
        int s1_cri = 0;
        int s1_doge = 0;
        int lv = 0;
        int s1_number = 0;

        /// The item that feeds an S_Data_Fruit kind; 0 for any other number.
        int fruit(int kind) const;
    };

    /// A handbook entry with its evolution line.
    struct S_Data_ChartPet {
        int id = 0;
        int pet_id = -1;
        std::vector<int> up_pet;
    };

    /// The material item of each element for one egg kind.
    struct S_Data_HatchMaterial {
        int tye = 0;
        int fire = 0;
        int water = 0;
        int wood = 0;
        int light = 0;
        int dark = 0;
    };

    /// The rows of the packaged growth file.
    static std::vector<S_Data_PetBoost> readPetBoosts();

    /// The experience needed to pass a pet level; 0 beyond the table.
    int getUpExpData(int petLevel) const;
    const S_Data_QualityLevel* qualityleveldata(int quality) const;
    const S_Data_BreakThroughLevel* breakthrough_level_Data(int level) const;
    const S_Data_Feed* getFeedData(int feedLevel) const;
    /// The fruit item of an S_Data_Fruit kind. Asking for a level without a row adds a row of zeros for it.
    int getFeedFruitID(int kind, int feedLevel);
    const S_Data_HatchMaterial* getHatchID(int tye) const;

    const S_Data_ChartPet* getChartPetData(int handbookId) const;
    /// The first handbook entry of a pet kind.
    const S_Data_ChartPet* getChartPetInnerID(int petId) const;
    void getChartPetList(std::vector<S_Data_ChartPet>& list) const;
    int getChartPetSize() const;

    std::map<int, S_Data_Feed> feedMap;
    std::map<int, S_Data_HatchMaterial> hatchMaterialMap;
    std::map<int, S_Data_ChartPet> chartPetMap;
    std::map<int, S_Data_QualityLevel> qualityLevelMap;
    std::map<int, S_Data_BreakThroughLevel> breakThroughMap;
    std::vector<int> petNeedExpList;
    std::vector<S_Data_PetExp> petExpList;
    std::vector<S_Data_PetBoost> petBoostList;

protected:
    void loadGrowth();
};
