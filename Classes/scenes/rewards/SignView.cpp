/*
 * Shows the sign-in calendar, its day cells and the dialog with its rules. SignView::init reads
 * the player's state and lays out the cells, each of which works out from signed_days whether it
 * is past, next or still to come. An accepted sign-in shows the reward, clears can_sign_today and
 * replaces the calendar with a new one built from the model, so no cell is updated in place.
 */
#include "scenes/rewards/SignView.h"

#include "platform/Analytics.h"
#include "scenes/rewards/SignReWard.h"
#include "ui/Screen.h"
#include "ui/faces/AwardFace.h"
#include "ui/faces/GoldFace.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCells = 31;
/// What the dialog leaves of the screen's height, for its ribbon above and a margin below.
constexpr float kScreenMargin = 120;

Face* faceOf(const GameData::S_Data_Sign& row)
{
    // The comparisons rely on the numeric order of the award kinds. Kinds up to AwardDiamond need
    // no id, and a kind outside both ranges other than AwardBadge gets no face.
    if (row.Item_type <= GameData::AwardDiamond)
        return GoldFace::create(row.Item_type);
    const bool pictured = row.Item_type <= GameData::AwardPet || row.Item_type == GameData::AwardBadge;
    return pictured ? createAwardFace(row.Item_type, row.Id) : nullptr;
}

} // namespace

bool SignView::init()
{
    loadDimmed("sign/qiandao_view.ExportJson");
    if (!rootWidget)
        return false;
    const GameUser& user = *GameUser::getInstance();
    fill::visible(rootWidget, "yiqiandao_pic", !user.can_sign_today);
    // A count that the calendar cannot hold reads as a full month.
    fill::text(rootWidget, "qiandao_cishu", engine::formatNumbers("%02d", std::clamp(user.signed_days, 0, kCells)));
    addCells();

    onButton("qiandao_button_x", [this] { close(); });
    onButton("qiandao_butten01", &SignView::signIn);
    onButton("qiandaoinfo_butten", [] {
        if (SignInfo* rules = SignInfo::create())
            rules->openOnMainScene();
    });
    return true;
}

void SignView::addCells()
{
    auto* scroll = widgetAt<ScrollArea>(rootWidget, "gundong_ceng");
    if (!scroll)
        return;
    scroll->removeAllChildren();
    // The cells hang below this widget's origin at negative heights, and setY lifts the whole
    // block to the top of the scroll area once the height is known.
    Widget* cells = Widget::create();
    Vec2 next; // the next cell's upper left corner
    float height = 0;
    float rowHeight = 0;
    for (int index = 0; index < kCells; ++index) {
        SignFace* cell = SignFace::create(index);
        if (!cell)
            return;
        // With cells of 100 by 120 in an area 700 wide, the first row sits at -120. The seventh
        // cell brings next.x to 700, which starts a row at -120, so the height becomes 240; 31
        // cells end at 600.
        height = cell->size().height - next.y;
        cell->setPosition({next.x, -height});
        cells->addChild(cell);
        next.x += cell->size().width;
        if (next.x >= scroll->size().width)
            next = {0, -height};
        rowHeight = cell->size().height;
    }
    // Comes first because it resizes the dialog, and the scroll area's size is read again below.
    fitRows(*scroll, rowHeight, height);
    // Never less than the visible height, so that a short calendar still starts at the top.
    scroll->setInnerSize({scroll->size().width, std::max(height, scroll->size().height)});
    cells->setY(scroll->innerSize().height);
    scroll->addChild(cells);
    scroll->scrollTo(engine::ScrollEdge::Top);
}

// The calendar is as tall as the whole rows that the screen has room for, so that no row is cut in half.
void SignView::fitRows(const ScrollArea& scroll, float rowHeight, float allRows)
{
    Widget* dialog = widgetAt(rootWidget, "qiandao_back");
    if (!dialog || rowHeight <= 0)
        return;
    const float chrome = dialog->layoutSize().height - scroll.layoutSize().height;
    const float room = std::min(engine::visibleSize().height - kScreenMargin - chrome, allRows);
    // With rows of 120 and room for 500, floor gives 4 rows and the area gets 480. At least one
    // row is kept however small the screen.
    dialog->setSize({dialog->size().width, chrome + std::max(1.f, std::floor(room / rowHeight)) * rowHeight});
}

void SignView::signIn()
{
    if (!GameUser::getInstance()->can_sign_today)
        return;
    clientall request;
    request.mutable_req_signin();
    // The weak pointer lets the reward appear and the flag change even if the calendar was closed
    // in the meantime.
    send(clientall::MSG_REQ_SIGNIN, request, [view = WeakPtr(this)](const clientall& reply) {
        if (!accepted(reply, clientall::MSG_REQ_SIGNIN))
            return;
        RewardDlg::S_REWARD_VALUE value = RewardDlg::valueOf(reply.ret_signin().award_info());
        value.badges.clear();
        SignReWard::show(value);
        // Must precede reopen, because the new calendar reads this flag in its init.
        GameUser::getInstance()->can_sign_today = false;
        if (view)
            view->reopen();
        TDCCGameAnalytics::onEvent("Signin ", {{"Signin ", "Signin"}});
    });
}

void SignView::reopen()
{
    fill::visible(rootWidget, "yiqiandao_pic", true);
    close();
    if (SignView* calendar = show())
        calendar->openOnMainScene();
}

bool SignFace::init()
{
    if (!loadView("sign/qiandao_bar.ExportJson"))
        return false;
    const int signedDays = GameUser::getInstance()->signed_days;
    // The index counts from 0. After 5 signed days, cells 0 to 4 are marked and cell 5, labelled
    // 6, is the usable one.
    fill::visible(rootWidget, "yiqian_bg", index_ < signedDays);
    fill::usable(rootWidget, "qiandao_bar_butten", index_ == signedDays);
    fill::number(rootWidget, "day_number", index_ + 1);

    const GameData::S_Data_Sign* row = GameData::getInstance()->getSignList(index_);
    // A day without a table row keeps its cell and number but shows no amount or item.
    fill::text(rootWidget, "qiandao_bg/number_text", row ? std::to_string(row->Num) : "");
    if (row)
        fill::holder(rootWidget, "qiandao_bg/item", faceOf(*row));
    return true;
}

bool SignInfo::init()
{
    loadDimmed("sign/qiandao_tip_popup_0.ExportJson");
    fill::text(rootWidget, "1butten_popup_text", gameText("tips_59", "tips") + "\n" + gameText("tips_60", "tips"));
    onButton("1butten_popup_butten", [this] { close(); });
    return rootWidget != nullptr;
}
