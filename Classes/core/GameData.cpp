/*
 * Builds the one set of static data in layers: packaged tables first, the server's copies over
 * them, then the player's own files. Campaign questions fetch the player's progress through a
 * callback and pass it to the table overloads that take it as an argument. The date, duration and
 * random helpers are static and need no instance.
 */
#include "core/GameData.h"

#include "core/GameSave.h"
#include "core/tables/TableFile.h"
#include "core/tables/Truncate.h"
#include "engine/base/Clock.h"

#include <fmt/core.h>

#include <cstdlib>

int GameData::fightType = FightStory;
bool GameData::pack_prompt = false;
bool GameData::login_is_touch_start = true;

namespace {

GameData::ProgressSource progressSource;

int progress(bool elite)
{
    // The source may be unset, for instance before connectModel() has run, and calling an empty
    // std::function would throw or abort.
    if (progressSource)
        return progressSource(elite);
    return elite ? GameData::kNoEliteProgress : 0;
}

/// Set once the instance is made.
GameData* made = nullptr;

} // namespace

GameData* GameData::getInstance()
{
    static GameData* const instance = [] {
        // `made` is assigned after the constructor returns, so existing() still gives null while
        // the tables load. Nothing that the constructor calls may use getInstance(), as the static
        // is still being initialised.
        made = new GameData;
        srand48(engine::wallClock().seed());
        return made;
    }();
    return instance;
}

GameData* GameData::existing()
{
    return made;
}

GameData::GameData()
{
    setLoadJson();
    readPlayerFiles();
}

void GameData::readPlayerFiles()
{
    loadOptions();
    loadNewTip();
}

void GameData::setLoadJson()
{
    loadPackaged();
    // The limit leaves out the event texts, whose version therefore stays 0 unless the writable
    // file has one. The server's copies must come after this, since the later value for an id
    // wins.
    loadVersions(TableSource::Packaged, kSavedSettings);
    setLocaJson();
}

void GameData::setLocaJson()
{
    loadManaged(TableSource::Writable);
    loadVersions(TableSource::Writable, SettingCount);
}

void GameData::loadVersions(TableSource source, int highestId)
{
    table::forEachRow(GameSave::kVersionFile, source, [&](const table::Row& row) {
        // Ids count from 1 and indexes from 0, so id 1 fills slot 0. The range test keeps unknown
        // ids from writing outside the array.
        if (const int id = row.integer("id"); id >= 1 && id <= highestId)
            settingVersion[static_cast<size_t>(id - 1)] = row.integer("version");
    });
}

void GameData::setProgressSource(ProgressSource source)
{
    progressSource = std::move(source);
}

bool GameData::isShowStage(int chapter, bool elite) const
{
    return isShowStage(chapter, elite, progress(elite));
}

bool GameData::isShowlevel(int levelId, bool elite) const
{
    return isShowlevel(levelId, elite, progress(elite));
}

int GameData::getCurLevelID(bool elite) const
{
    return getCurLevelID(elite, progress(elite));
}

bool GameData::isCurStageOver(int chapter, bool elite) const
{
    return isCurStageOver(chapter, elite, progress(elite));
}

std::tm GameData::getCurTime(int offset)
{
    return engine::wallClock().localTime(engine::wallClock().now() + offset);
}

int GameData::timeSec(std::time_t time)
{
    // Subtracting as doubles keeps times at the far ends of the range from overflowing the integer
    // type.
    return truncateToInt(static_cast<double>(time) - static_cast<double>(engine::wallClock().now()));
}

std::string GameData::getTimeMonStr(std::time_t time, int format)
{
    const std::tm date = engine::wallClock().localTime(time);
    const int month = date.tm_mon + 1;
    switch (format) {
    case DateYearMonthDay: return fmt::format("{}/{}/{}", date.tm_year + 1900LL, month, date.tm_mday);
    case DateMonthDay: return fmt::format("{}/{}", month, date.tm_mday);
    case DateDay: return std::to_string(date.tm_mday);
    case DateMonth: return std::to_string(month);
    default: return {};
    }
}

std::string GameData::getTimeStr(float seconds, int format)
{
    // 3725 seconds split into 1, 2 and 5, shown as "01:02:05". The shorter formats just drop a
    // part, so MinutesSeconds gives "02:05" without the hour.
    const int h = truncateToInt(seconds / 3600);
    const int m = truncateToInt(seconds / 60 - static_cast<float>(h) * 60);
    const int s = truncateToInt(seconds - static_cast<float>(m) * 60 - static_cast<float>(h) * 3600);
    switch (format) {
    case HoursMinutesSeconds: return fmt::format("{:02}:{:02}:{:02}", h, m, s);
    case MinutesSeconds: return fmt::format("{:02}:{:02}", m, s);
    case HoursMinutes: return fmt::format("{:02}:{:02}", h, m);
    default: return {};
    }
}

int GameData::rand_num(int max, int min)
{
    if (max <= 0)
        return static_cast<int>(lrand48());
    if (max <= min)
        return min;
    // rand_num(10, 3) adds a remainder of 0 to 6 to 3. The wider type keeps the difference from
    // overflowing when `min` is far below zero.
    return static_cast<int>(min + lrand48() % (static_cast<long long>(max) - min));
}
