#pragma once

#include <array>
#include <ctime>
#include <map>
#include <optional>
#include <vector>

enum class TableSource;

/// The modes beside the story: rifts, the tower, the map raids of each day, and the arena's awards and shop.
class ChallengeTables {
public:
    struct S_Data_Rift {
        int Layer_1 = 0;    ///< the rift
        int list_kind = 0;  ///< free for the screens that list rift rows
        int list_index = 0; ///< the same
        int Layer_2 = 0;    ///< difficulty
        int Raidid = 0;
        int Nedd_point = 0;
        std::array<int, 7> day{}; ///< by weekday from Sunday; 1 is open
        int Limit_num = 0;
        int Loot_pet_limit = 0;
        int LV_LIMIT = 0;
        int Rules = 0;
    };

    /// A tower floor with the period in which it is open.
    struct S_Data_Pagoda {
        struct Pagoda_Award {
            int type = 0; ///< an E_Data_AwardType
            int id = 0;
        };

        int Layer_1 = 0;
        int Layer_2 = 0;
        int Raidid = 0;
        int Nedd_point = 0;
        std::time_t open_time = 0;
        std::time_t end_time = 0;
        std::vector<Pagoda_Award> drops;
    };

    struct S_Data_ArenaAward {
        int PVP_index = 0; ///< the band of ranks
        int Start_rank = 0;
        int End_rank = 0;
        int Award_type = 0;
        int Id = 0;
        int Num = 0;
    };

    struct S_Data_HonourShop {
        int Shop_id = 0;
        int Item_type = 0;
        int Id = 0;
        int Num = 0;
        int Honour = 0;
    };

    const S_Data_Rift* getRiftData(int rift, int difficulty) const;
    bool getRiftList(std::vector<S_Data_Rift>& list) const;
    /// The map raids that may appear on a day of the month.
    std::vector<int> getMaybeShowPetList(int day) const;

    // A settings sync may replace the tower, the season awards and the honour shop: keep no pointer across one.
    /// The floor that is open at that time, the period's two ends excluded.
    const S_Data_Pagoda* getPagodaData(std::time_t time) const;
    const S_Data_Pagoda* getPagodaLevelData(int tower, int difficulty) const;
    const S_Data_Pagoda* getNextPagodaData(std::time_t time) const;

    /// `kind` is an E_Data_ArenaAwardKind.
    std::optional<S_Data_ArenaAward> getArenaAwardData_rank(int rank, int kind) const;
    /// The rows whose ranks hold the value or, without `byRank`, whose band is the value.
    std::vector<S_Data_ArenaAward> getArenaAwardData(int value, int kind, bool byRank) const;
    /// Replaces the list by the last season row of each band.
    bool getArenaAwardList(std::vector<S_Data_ArenaAward>& list) const;
    /// Appends to the list without emptying it.
    bool getHonourShopList(std::vector<S_Data_HonourShop>& list) const;

    std::map<int, S_Data_HonourShop> honourShopMap;
    std::map<int, std::vector<int>> dailyRaidPetMap;
    std::vector<S_Data_Rift> riftList;
    std::vector<S_Data_Pagoda> pagodaList;
    std::vector<S_Data_ArenaAward> arenaAwardList;
    std::vector<S_Data_ArenaAward> dailyArenaAwardList;

protected:
    void loadChallenges();
    void loadManagedChallenges(TableSource source);
};
