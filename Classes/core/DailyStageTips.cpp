#include "core/GameData.h"

#include "core/GameSys.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

std::string tipPath()
{
    return GameSys::getWriteResDir("PlayerTip.json");
}

bool isToday(std::time_t time)
{
    const std::tm then = engine::wallClock().localTime(time);
    const std::tm now = GameData::getCurTime(0);
    return then.tm_year == now.tm_year && then.tm_yday == now.tm_yday;
}

} // namespace

void GameData::loadNewTip()
{
    const auto document = engine::JsonDocument::load(tipPath());
    const engine::Json record = document.root().at(0);
    newTip_.cur_time = record["cur_time"].asInt64();
    for (size_t slot = 0; slot < newTip_.ids.size(); ++slot)
        newTip_.ids[slot] = record["ids"].at(slot).asInt();
}

void GameData::renewNewTip()
{
    if (isToday(newTip_.cur_time))
        return;
    newTip_ = {engine::wallClock().now(), {}};
    for (size_t slot = 0; slot < std::min(newTip_.ids.size(), dailyStageList.size()); ++slot)
        newTip_.ids[slot] = dailyStageList[slot].ID;
}

bool GameData::isDailyStageNew(int chapter)
{
    renewNewTip();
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
    engine::files::write(
        tipPath(), fmt::format(R"([{{"cur_time":{},"ids":[{}]}}])", newTip_.cur_time, fmt::join(newTip_.ids, ",")));
}
