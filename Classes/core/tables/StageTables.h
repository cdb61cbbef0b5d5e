#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

/// Chapters and levels of the normal, elite and daily campaigns, the map raids, and the rules that open them.
/// A level id is chapter * 1000 + number. Where both flags are given, `daily` wins over `elite`.
class StageTables {
public:
    static constexpr int kSlotsPerChapter = 10;
    static constexpr int kEmptySlot = -999;
    static constexpr int kFirstLevel = 1001;
    static constexpr int kFirstEliteChapter = 501;
    /// The elite progress of a player who has cleared no elite level.
    static constexpr int kNoEliteProgress = 501000;

    struct S_Data_Stage {
        int ID = 0;
        int LV_LIMIT = 0;
        std::string world_namme; ///< text id in "level_text"
        int Background = 0;
    };

    /// A level, or a map raid: there `ID` is the pet shown on the map and `world` the raid's id.
    struct S_Data_Level {
        struct Level_Award {
            int type = 0; ///< an E_Data_AwardType
            int id = 0;
            int num = 0; ///< 0 in the drops of anything but a map raid
        };

        int ID = 0;
        int world = 0;
        int boss = -1;
        int lv = 0; ///< enemy level
        int LV_LIMIT = 0;
        int Background = 0;
        std::string level_name; ///< text id in "level_text"
        int pet1 = -1;
        int pet2 = -1;
        int pet3 = -1;
        int pet4 = -1;
        int Nedd_point = 0; ///< stamina cost
        std::vector<Level_Award> award;
        std::vector<Level_Award> drop;
    };

    struct S_Data_LevelNormal {
        int Layer_1 = 0;
        int Raidid = 0;
        int Limit_num = -1; ///< fights allowed per day
    };

    struct S_Data_DayLevel {
        int Layer_1 = 0; ///< the daily chapter
        int Layer_2 = 0;
        int Nedd_point = 0;
        std::array<int, 7> day{}; ///< by weekday from Sunday; 1 is open
    };

    /// A level's id holds its chapter in the thousands and its number in the chapter in the units.
    static int chapterOf(int levelId) { return levelId / 1000; }
    static int numberOf(int levelId) { return levelId % 10; }
    /// Where a chapter's level, numbered from 1, stands in a level list.
    static long long slotOf(int chapter, int number) { return (chapter - 1LL) * kSlotsPerChapter + number - 1; }

    const S_Data_Stage* getStageData(int chapter, bool daily, bool elite) const;
    /// Replaces the list. Of the daily chapters it gives those open today.
    bool getStageList(std::vector<S_Data_Stage>& list, bool daily, bool elite) const;
    std::vector<S_Data_Stage> dailyStagesOn(int weekday) const;

    /// May give an empty slot, whose `ID` is kEmptySlot.
    const S_Data_Level* getLevelData(int levelId, bool daily, bool elite) const;
    const S_Data_Level* getLevelData(int chapter, int number, bool daily) const;
    /// Replaces the list by the chapter's levels up to the first gap.
    bool getLevelList(std::vector<S_Data_Level>& list, int chapter, bool daily, bool elite) const;
    /// The chapter's last level, whose awards are the chapter's chest; an empty record when there is none.
    S_Data_Level getLevelLastAward(int chapter, bool elite) const;
    int getLevelSize(int chapter, bool elite) const;
    bool isLastLevel(int levelId, bool elite) const;
    const S_Data_Level* getMapLevelData(int mapRaidId) const;
    const S_Data_LevelNormal* getNormallvData(int raidId) const;

    // The progression rules for any player: `progress` is the id of the last level cleared in that campaign.
    bool isShowStage(int chapter, bool elite, int progress) const;
    bool isShowlevel(int levelId, bool elite, int progress) const;
    /// The level after the last cleared one; kFirstLevel, in either campaign, when none follows.
    int getCurLevelID(bool elite, int progress) const;
    bool isCurStageOver(int chapter, bool elite, int progress) const;

    std::vector<S_Data_Stage> stageList;
    std::vector<S_Data_Level> levelList; ///< ten slots per chapter, as are the elite and daily lists
    std::vector<S_Data_Stage> eliteStageList;
    std::vector<S_Data_Level> eliteLevelList;
    std::vector<S_Data_Level> mapRaidList;
    std::vector<S_Data_Stage> dailyStageList;
    std::vector<S_Data_Level> dailyLevelList;
    std::map<int, S_Data_LevelNormal> normalRaidMap;
    std::vector<S_Data_DayLevel> dayLevelList;

protected:
    void loadStages();

private:
    const std::vector<S_Data_Level>& slots(bool daily, bool elite) const;
};
