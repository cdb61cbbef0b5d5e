#pragma once

#include "core/GameTables.h"
#include "core/tables/CutsceneTable.h"

#include <array>
#include <ctime>
#include <functional>
#include <string>

/// The client's static data: the rule tables with the server's replacements, the option settings, and small
/// utilities that every screen uses. It lives for the process.
class GameData : public GameTables, public CutsceneTable {
public:
    /// The server-managed settings, as indexes of `settingVersion`.
    enum Setting : int {
        SettingLoginGifts,
        SettingFirstRecharge,
        SettingOfferEvents,
        SettingSignIn,
        SettingHonourShop,
        SettingSeasonAwards,
        SettingNotice,
        SettingTower,
        SettingEventTexts,
        SettingCount,
    };
    /// The version of the event texts is never saved, so every start asks for them.
    static constexpr int kSavedSettings = SettingEventTexts;
    static constexpr const char* kOptionsFile = "SystemSet.json";

    enum DateFormat : int { DateYearMonthDay, DateMonthDay, DateDay, DateMonth };
    enum DurationFormat : int { HoursMinutesSeconds, MinutesSeconds, HoursMinutes };

    /// The daily chapters that the player has not opened on the day of `cur_time`; 0 is a cleared slot.
    struct S_Data_NewTip {
        std::time_t cur_time = 0;
        std::array<int, 7> ids{};
    };

    /// Gives the id of the last level that the player has cleared in the normal or the elite campaign.
    using ProgressSource = std::function<int(bool elite)>;

    static GameData* getInstance();
    /// The instance once it has been made, else null: asking loads nothing.
    static GameData* existing();
    /// Loads the tables and the player's files. The game has only the one instance.
    GameData();

    /// Reads the player's own files again, as the first use does: the options and the daily chapters' marks.
    void readPlayerFiles();

    /// Loads every table from the pack, then the server's copies.
    void setLoadJson();
    /// Reads the server's copies and their versions from the writable folder again.
    void setLocaJson();

    /// Without a source the player has cleared nothing.
    static void setProgressSource(ProgressSource source);
    using StageTables::getCurLevelID;
    using StageTables::isCurStageOver;
    using StageTables::isShowlevel;
    using StageTables::isShowStage;
    bool isShowStage(int chapter, bool elite) const;
    bool isShowlevel(int levelId, bool elite) const;
    int getCurLevelID(bool elite) const;
    bool isCurStageOver(int chapter, bool elite) const;

    /// Writes the six options to that file of the writable folder.
    void SaveJson(const std::string& fileName) const;

    /// Whether the player has yet to open this daily chapter today.
    bool isDailyStageNew(int chapter);
    /// Remembers, also for the next start, that the chapter was opened today.
    void markDailyStageOpened(int chapter);
    void SaveUserJson() const;

    /// The local time that many seconds from now.
    static std::tm getCurTime(int offset);
    /// Seconds until that time; negative once it has passed.
    static int timeSec(std::time_t time);
    /// The local date in a DateFormat; empty for any other format.
    static std::string getTimeMonStr(std::time_t time, int format);
    /// The duration in a DurationFormat; empty for any other format.
    static std::string getTimeStr(float seconds, int format);
    /// A number from `min` to `max` - 1; `min` when that range is empty, and any 31-bit number when `max` is below 1.
    static int rand_num(int max, int min);

    static int fightType;    ///< the E_Data_FightType of the fight being started
    static bool pack_prompt; ///< the bag holds a complete stack of soul stones
    static bool login_is_touch_start;

    std::array<int, SettingCount> settingVersion{};

    // 0 is off and 1 is on.
    int optionMusic = 1;
    int optionEffect = 1;
    int optionVisitMap = 0;
    int optionRecoverTL = 0;
    int optionGetTL = 0;
    int optionGather = 0;

private:
    void loadVersions(TableSource source, int highestId);
    void loadOptions();
    void loadNewTip();
    void renewNewTip();

    S_Data_NewTip newTip_;
};
