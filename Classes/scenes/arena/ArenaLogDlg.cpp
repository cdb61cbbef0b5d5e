/*
 * Shows duel records as a list of rows in a dialog that shrinks to fit them. A row writes its
 * date, rank and outcome in init() and tries for the opponent's name; if the player is not known
 * yet, it looks again each frame until the name can be written. refresh() hands the records to the
 * list, and fitToRows() then sizes the dialog from the list's height.
 */
#include "scenes/arena/ArenaLogDlg.h"

#include "engine/base/Clock.h"
#include "scenes/arena/Profiles.h"
#include "ui/Screen.h"

#include <algorithm>

namespace {

constexpr int kLayoutTag = 1;
/// The rows' room is never lower than two rows, where the note of an empty log also fits.
constexpr float kLeastRoom = 240;

} // namespace

bool ArenaLogBar::init()
{
    const bool won = record.fight_type == 0;
    if (!loadView(fmt::format("Arena/{}.ExportJson", won ? "duizhan_jilu_shengli_view" : "duizhan_jilu_shibai_view")))
        return false;
    layout_ = rootWidget;
    layout_->setTouchable(false);
    // update() finds the layout again through this tag.
    layout_->setTag(kLayoutTag);

    const std::tm when = engine::wallClock().localTime(record.fight_time);
    // tm_mon counts from 0, so March arrives as 2.
    fill::number(layout_, "yuefen_shuzi", when.tm_mon + 1);
    fill::number(layout_, "riqi_shuzi", when.tm_mday);
    fill::number(layout_, "xiaoshi_shuzi", when.tm_hour);
    fill::number(layout_, "fenzhong_shuzi", when.tm_min);
    fill::number(layout_, "paiming_shuzi", record.result_rank);
    getplayerInfo();
    return true;
}

void ArenaLogBar::getplayerInfo()
{
    if (const PlayerPtr player = ProfileWait::lookUp(record.other_player_id)) {
        fill::cutText(layout_, "wanjia_wenzi", player->name);
        record.nameShown = true;
    }
}

void ArenaLogBar::onEnter()
{
    ListRow::onEnter();
    scheduleUpdate();
}

void ArenaLogBar::onExit()
{
    unscheduleUpdate();
    ListRow::onExit();
}

void ArenaLogBar::update(float)
{
    if (record.nameShown)
        return;
    const GameUser* user = GameUser::current();
    if (const PlayerPtr player = user ? user->getPlayerData(record.other_player_id) : nullptr) {
        fill::cutText(childByTag<Widget>(kLayoutTag), "wanjia_wenzi", player->name);
        record.nameShown = true;
    }
}

bool ArenaLogDlg::init()
{
    loadDimmed("Arena/duizhan_jilu_view.ExportJson");
    if (!rootWidget)
        return false;
    list_ = ArenaLogBar::List::create(this, this);
    onButton("guanbi_anniu_x", &GameDlg::close);
    refresh();
    return true;
}

void ArenaLogDlg::refresh()
{
    itemList = lines_;
    auto* scroll = widgetAt<ScrollArea>(rootWidget, "qingbao_bg/jilu_bj/jilu_huadong");
    // The list must be shown before fitToRows(), which reads its size.
    list_->showIn(scroll, TemplateList::Scroll::ToTop);
    if (scroll)
        fitToRows(*scroll);
    fill::visible(rootWidget, "qingbao_bg/jilu_bj/empty_note", lines_.empty());
}

// The dialog is as tall as its rows, up to the layout's height, so that a short log stands in no empty box.
void ArenaLogDlg::fitToRows(ScrollArea& scroll)
{
    Widget* dialog = widgetAt(rootWidget, "qingbao_bg");
    if (!dialog)
        return;
    // Layout sizes, not current ones, keep the result the same on repeated refreshes. With a
    // dialog of 600 and a scroll area of 400, rows of 300 give 200 + 300 = 500, an empty log gives
    // 440, and rows above 400 stay at 600.
    const float chrome = dialog->layoutSize().height - scroll.layoutSize().height;
    const float height = std::min(dialog->layoutSize().height, chrome + std::max(kLeastRoom, list_->size().height));
    if (height == dialog->size().height)
        return;
    dialog->setSize({dialog->size().width, height});
    list_->showIn(&scroll, TemplateList::Scroll::ToTop);
}
