/*
 * Fills a five-day gift panel from the login gift table, ticking the days that the server's push
 * reports as finished.
 */
#include "ui/dialogs/NewPlayerGiftTip.h"

#include "ui/Screen.h"
#include "ui/faces/AwardFace.h"

namespace {

constexpr const char* kDayWords[] = {"one", "two", "three", "four", "five"};

} // namespace

NewPlayerGiftTip* NewPlayerGiftTip::show(const clientall& envelope)
{
    if (!envelope.has_req_newer_loginaward())
        return nullptr;
    return engine::create<NewPlayerGiftTip>(envelope.req_newer_loginaward().finished_days());
}

bool NewPlayerGiftTip::init()
{
    loadDimmed("newplayergif_view.ExportJson");
    Widget* panel = widgetAt(rootWidget, "newplayergif");
    for (const auto& [day, gift] : GameData::getInstance()->getLogingiftList()) {
        // The day indexes kDayWords from 0, so rows outside days 1 to 5 are skipped.
        if (gift.Day < 1 || gift.Day > std::ssize(kDayWords))
            continue;
        const std::string word = kDayWords[gift.Day - 1];
        // With finishedDays 3, days 1 to 3 are ticked and days 4 and 5 are not.
        fill::visible(panel, word + "day_gou", gift.Day <= finishedDays);
        if (gift.Award_type <= GameData::AwardHonour)
            fill::holder(panel, word + "daygif", createAwardFace(gift.Award_type, gift.Id, gift.Num));
    }
    onButton("butten_gif", [this] {
        MainSceneState::show_push_info = false;
        close();
    });
    return panel != nullptr;
}
