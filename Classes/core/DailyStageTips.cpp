/*
 * Tracks which daily chapters are still unopened today, in a small JSON file of the writable
 * folder. Queries and marks both pass through renewNewTip(), which starts a fresh list once the
 * stored day is over. Only an actual change by markDailyStageOpened() is written back at once.
 */
#include "core/GameData.h"

#include "core/GameSys.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace {

std::string tipPath()
{
    return GameSys::getWriteResDir("PlayerTip.json");
}

/// A whole number that the field can hold; with a log line 0 for anything else.
template <class Number>
Number wholeNumber(const engine::Json& value, std::string_view field)
{
    // A fraction such as 2.5 differs from its whole part and is refused, as is a number too large
    // for the field. A missing value gives 0 without a log line.
    const std::int64_t whole = value.asInt64();
    if (value.isNumber() && value.asDouble() == static_cast<double>(whole) && std::in_range<Number>(whole))
        return static_cast<Number>(whole);
    if (value.exists())
        engine::log("PlayerTip.json: the value of \"{}\" does not fit", field);
    return 0;
}

bool isToday(std::time_t time)
{
    // Year and day of the year are compared in local time, so the marks lapse at local midnight
    // and not after 24 hours.
    const std::tm then = engine::wallClock().localTime(time);
    const std::tm now = GameData::getCurTime(0);
    return then.tm_year == now.tm_year && then.tm_yday == now.tm_yday;
}

} // namespace

void GameData::loadNewTip()
{
    const auto document = engine::JsonDocument::load(tipPath());
    const engine::Json record = document.root().at(0);
    newTip_.cur_time = wholeNumber<std::time_t>(record["cur_time"], "cur_time");
    for (size_t slot = 0; slot < newTip_.ids.size(); ++slot)
        newTip_.ids[slot] = wholeNumber<int>(record["ids"].at(slot), "ids");
}

void GameData::renewNewTip()
{
    // A missing time reads as 0, which lies decades back, so the list is then built anew.
    if (isToday(newTip_.cur_time))
        return;
    // With fewer than seven chapters the remaining slots stay 0; chapters beyond the seventh get
    // no mark.
    newTip_ = {engine::wallClock().now(), {}};
    for (size_t slot = 0; slot < std::min(newTip_.ids.size(), dailyStageList.size()); ++slot)
        newTip_.ids[slot] = dailyStageList[slot].ID;
}

bool GameData::isDailyStageNew(int chapter)
{
    renewNewTip();
    // Cleared slots hold 0, so chapter 0 would otherwise match them and count as new.
    return chapter != 0 && std::ranges::count(newTip_.ids, chapter) > 0;
}

void GameData::markDailyStageOpened(int chapter)
{
    if (!isDailyStageNew(chapter))
        return;
    std::ranges::replace(newTip_.ids, chapter, 0);
    SaveUserJson();
}

void GameData::SaveUserJson() const
{
    // The doubled braces print as single ones. The outer array must stay, since loadNewTip() reads
    // the record as element 0.
    engine::files::write(
        tipPath(), fmt::format(R"([{{"cur_time":{},"ids":[{}]}}])", newTip_.cur_time, fmt::join(newTip_.ids, ",")));
}
