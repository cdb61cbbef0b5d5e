#pragma once

#include "core/PetFormulas.h"

#include <map>
#include <string>
#include <vector>

/// Packaged tables that only a few screens need. A screen owns a holder while it is open.
class GameEphemeral {
public:
    using S_Ephemeral_PetUpdate = GameTables::S_Data_PetBoost;

    /// Something that can be planted on a kind of land.
    struct S_Ephemeral_MapAward {
        int Map_type = 0;
        int Player_lv = 0;
        int Item01_id = 0;
        std::map<int, int> rewards; ///< one entry, with `Item01_id` as key and value
    };

    enum CompoundKind : int { CompoundItem = 1, CompoundPet = 2 };

    explicit GameEphemeral(const std::string& fileName);

    /// Adds the rows of "pet_updata.json", "Plant_setting.json", "pet_pay.json", "item_pay.json" or
    /// "build_item.json"; any other name loads nothing.
    void getGameEphemeralData(const std::string& fileName);

    const S_Ephemeral_PetUpdate* getUpdateData(int petId) const;
    /// The n-th row of a land type, counted from 1.
    const S_Ephemeral_MapAward* getMapInfo(int mapType, int n) const;
    /// The gold that compounding of a CompoundKind costs.
    int getHchengItemGold(int kind, int star) const;
    /// The item that compounding items yields; 0 for the other kind.
    int getHchengItemMaterial(int kind, int star) const;

    // These need "pet_updata.json" in this holder.
    PetStats getPetData(int petId, int level, int quality, int breakthrough) const;
    /// Without `exact` the values are cut to whole numbers.
    ExactPetStats getPetData(bool exact, int petId, int level, int quality, int breakthrough) const;
    FeedBonus getPetFeedData(int petId, int level, int quality, int breakthrough, const FeedLevels& feed) const;

private:
    std::map<int, S_Ephemeral_PetUpdate> growth_;
    std::vector<S_Ephemeral_MapAward> plants_;
    std::map<int, int> itemGold_;
    std::map<int, int> petGold_;
    std::map<int, int> compoundItems_;
};
