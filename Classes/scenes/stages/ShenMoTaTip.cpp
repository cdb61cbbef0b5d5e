/*
 * Picks the tower period to show and keeps a countdown for it. A period that is open now wins over
 * the next one ahead, and that choice sets both the layout and the moment the countdown runs to.
 * init reads the row once; from then on update lowers secondsLeft_ by the frame time, without
 * asking the clock again.
 */
#include "scenes/stages/ShenMoTaTip.h"

#include "engine/base/Clock.h"
#include "scenes/stages/RiftDialogs.h"
#include "scenes/stages/RiftView.h"
#include "ui/Screen.h"

bool ShenMoTaTip::init()
{
    const GameData* data = GameData::getInstance();
    const std::time_t now = engine::wallClock().now();
    const auto* open = data->getPagodaData(now);
    const auto* row = open ? open : data->getNextPagodaData(now);
    if (!row)
        return false;
    loadDimmed(fmt::format("rift/{}.ExportJson", open ? "shenmota_tip_01_0" : "shenmota_tip_01"));
    secondsLeft_ = static_cast<double>((open ? row->end_time : row->open_time) - now);

    showDate(1, row->open_time);
    showDate(2, row->end_time);
    campaign::showDrops(widgetAt(rootWidget, "popup_01"), "pet0", 1, row->drops);
    onButton("X_butten", &GameDlg::close);
    onButton("Button_21", [this, tower = row->Layer_1] {
        openChallengeDialog(RiftPagodaDlg::show(tower));
        close();
    });
    // Writes the countdown at once, since the scheduled calls come only with later frames.
    update(0);
    scheduleUpdate();
    return rootWidget != nullptr;
}

void ShenMoTaTip::showDate(int end, std::time_t time)
{
    const std::tm date = engine::wallClock().localTime(time);
    // tm_mon counts from 0, so January needs the added 1.
    fill::number(rootWidget, fmt::format("butten_tip_popup/time_mon0{}", end), date.tm_mon + 1);
    fill::number(rootWidget, fmt::format("butten_tip_popup/time_day0{}", end), date.tm_mday);
}

void ShenMoTaTip::update(float dt)
{
    secondsLeft_ = std::max(secondsLeft_ - dt, 0.0);
    const auto seconds = static_cast<long long>(secondsLeft_);
    // With 90,000 seconds left, the day field gets 1 and the time field the other 3,600, one hour.
    fill::number(rootWidget, "time_day", seconds / engine::kSecondsPerDay);
    fill::text(
        rootWidget, "time",
        GameData::getTimeStr(static_cast<float>(seconds % engine::kSecondsPerDay), GameData::HoursMinutesSeconds));
}
