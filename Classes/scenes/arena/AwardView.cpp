/*
 * Lists the arena's season rewards by rank band. refresh() has GameData fill itemList and shows it
 * in the scroll area; a row then looks up the rewards of its band, draws up to kRewardsShown icons
 * and picks the band's picture. setDetail() must run before refresh(), since it creates the list
 * and loads the layout that holds the scroll area.
 */
#include "scenes/arena/AwardView.h"

#include "core/tables/Lookup.h"
#include "engine/base/Clock.h"
#include "ui/Screen.h"
#include "ui/faces/AwardFace.h"

#include <algorithm>
#include <ranges>

namespace {

// The order matters: PVP_index counts from 1 and picks by position, so band 6 takes the sixth
// entry, mingci_6-10.png.
const std::vector<std::string> kBandPictures = {
    "pvpui/mingci_1.png",    "pvpui/mingci_2.png",    "pvpui/mingci_3.png",      "pvpui/mingci_4.png",
    "pvpui/mingci_5.png",    "pvpui/mingci_6-10.png", "pvpui/mingci_11-100.png", "pvpui/mingci_101.png",
    "pvpui/mingci_1001.png", "pvpui/mingci_2001.png", "pvpui/mingci_5001.png",
};

const char* moneyPicture(int kind)
{
    switch (kind) {
    case GameData::AwardGold: return "misson_view/money_icon.png";
    case GameData::AwardDiamond: return "misson_view/zuan_icon.png";
    case GameData::AwardHonour: return "misson_view/doubi_icon.png";
    // Null tells rewardIcon() that the kind is not money.
    default: return nullptr;
    }
}

} // namespace

Node* AwardBar::rewardIcon(int kind, int id, int count)
{
    if (const char* picture = moneyPicture(kind)) {
        Widget* icon = loadControls("Arena/icon_view.ExportJson");
        fill::picture(icon, "icon_image", picture);
        fill::number(icon, "number", count);
        return icon;
    }
    switch (kind) {
    case GameData::AwardItem:
    case GameData::AwardSoul: return createAwardFace(kind, id, count);
    // A pet's face is made without a count, while items and souls pass theirs on.
    case GameData::AwardPet: return createAwardFace(kind, id);
    default: return nullptr;
    }
}

bool AwardBar::init()
{
    const auto rewards =
        GameData::getInstance()->getArenaAwardData(record.PVP_index, GameData::ArenaSeasonAward, false);
    // A band with a reward of no kind is not shown at all.
    const auto shown = rewards | std::views::take(kRewardsShown);
    // Only the rewards that would be drawn are tested, so one without a kind beyond them does not
    // hide the band. The test comes before loadView(), so a refused row loads nothing.
    if (std::ranges::any_of(shown, [](const auto& reward) { return reward.Award_type <= 0; }) ||
        !loadView("Arena/benqibaochou_1stview.ExportJson"))
        return false;
    rootWidget->setTouchable(false);
    Widget* panel = widgetAt(rootWidget, "benqibaochou_1st");
    for (std::size_t slot = 0; slot < rewards.size() && slot < kRewardsShown; ++slot) {
        const auto& reward = rewards[slot];
        // Slots count from 0 and widgets from 1: the first reward goes into bqplayer_01.
        fill::holder(panel, fmt::format("bqplayer_0{}", slot + 1),
                     rewardIcon(reward.Award_type, reward.Id, reward.Num));
    }
    // A band beyond the list of pictures leaves the layout's own picture in place.
    if (const std::string* picture = table::at(kBandPictures, record.PVP_index - 1))
        fill::picture(panel, "mingci_1", *picture);
    return panel != nullptr;
}

void AwardView::setDetail(float freeHeight, Vec2 origin)
{
    loadView("Arena/benqipaihang_select.ExportJson");
    list_ = AwardBar::List::create(this, this);
    GameView::setDetail(freeHeight, origin);
    setTitlePos(widgetAt(rootWidget, "benqibaochou"), freeHeight);
    setBackPos(widgetAt(rootWidget, "benqibaochou_selectbg"), freeHeight);
    for (const char* label : {"text01", "text02", "text03", "month_text", "day_text"})
        setTitlePos(widgetAt(rootWidget, label), freeHeight);
    setScrollPos(widgetAt<ScrollArea>(rootWidget, "benqibaochou_selectbg/benqibaochou_roll"), freeHeight);
    const std::tm end = engine::wallClock().localTime(GameUser::getInstance()->jjc_next_open_time);
    fill::number(rootWidget, "month_text", end.tm_mon + 1);
    fill::number(rootWidget, "day_text", end.tm_mday);
}

void AwardView::refresh()
{
    GameData::getInstance()->getArenaAwardList(itemList);
    list_->showIn(widgetAt<ScrollArea>(rootWidget, "benqibaochou_selectbg/benqibaochou_roll"));
}
