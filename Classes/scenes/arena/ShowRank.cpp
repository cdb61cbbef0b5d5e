/*
 * Shows the arena's ranking from the list that the model holds, without asking the server for a
 * new one. Each row picks its layout by rank, and the same style string is then part of the widget
 * names inside it. Portraits come at once or on a later frame, through the row's waiting_.
 */
#include "scenes/arena/ShowRank.h"

#include "ui/Screen.h"
#include "ui/faces/PlayerIcon.h"

namespace {

constexpr int kLastMedal = 3;
constexpr int kLastPicture = 10;

} // namespace

std::string ArenaRankBar::styleOf(int rank)
{
    switch (rank) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    default: return rank > kLastMedal && rank <= kLastPicture ? "4" : "11";
    }
}

bool ArenaRankBar::init()
{
    if (!record)
        return false;
    // Rank 7 has style "4": it loads paihang_4view, writes the name to 4wanjia and shows the
    // picture paiming_7. Rank 25 has style "11" and writes its number to paihang11_num.
    const std::string style = styleOf(record->rank);
    if (!loadView("Arena/paihang_" + style + "view.ExportJson"))
        return false;
    rootWidget->setTouchable(false);
    Widget* panel = panel_ = widgetAt(rootWidget, "paihang_" + style);
    fill::cutText(panel, style + "wanjia", record->playername);
    fill::number(panel, style + "lv_num", record->playerlevel);
    // The first three ranks match neither branch, so no number is set for them.
    if (record->rank > kLastMedal && record->rank <= kLastPicture)
        fill::picture(panel, style + "num", fmt::format("pvpui/paiming_{}.png", record->rank));
    else if (record->rank > kLastPicture)
        fill::number(panel, "paihang" + style + "_num", record->rank);
    // Must be set before playerinfo, which may draw the portrait at once.
    holder_ = "player_" + style;
    playerinfo();
    return panel != nullptr;
}

void ArenaRankBar::playerinfo()
{
    waiting_.show(record, [this](const PlayerPtr& player) {
        fill::holder(panel_, holder_, PlayerIcon::create(player, PlayerIcon::kProfile));
    });
}

void ShowRank::setDetail(float freeHeight, Vec2 origin)
{
    loadView("Arena/paihang_select.ExportJson");
    setBackPos(widgetAt(rootWidget, "paihang_selectbg"), freeHeight);
    setTitlePos(widgetAt(rootWidget, "benqipaihang"), freeHeight);
    GameView::setDetail(freeHeight, origin);
    setScrollPos(widgetAt<ScrollArea>(rootWidget, "paihang_selectbg/help_roll"), freeHeight);
}

void ShowRank::refresh()
{
    GameUser::getInstance()->getjjcList(ranks_.itemList);
    ranks_.list->owner = this;
    ranks_.list->showIn(widgetAt<ScrollArea>(rootWidget, "paihang_selectbg/help_roll"));
}
