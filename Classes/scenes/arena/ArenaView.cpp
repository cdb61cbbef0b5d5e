/*
 * Runs the arena hub and its closed notice. open() asks the server for the arena's state and
 * pushes the hub only after a good reply; the hub then reads rank, honour and window dates from
 * GameUser. Its buttons either open a view directly or send a request first and open the view from
 * the reply. update() compares the model with the values last drawn, so later changes reach the
 * screen without a reload.
 */
#include "scenes/arena/ArenaView.h"

#include "engine/base/Clock.h"
#include "map/GameMap.h"
#include "platform/Analytics.h"
#include "scenes/arena/ArenaLogDlg.h"
#include "scenes/arena/AwardView.h"
#include "scenes/arena/FightPVP.h"
#include "scenes/arena/HonourShopView.h"
#include "scenes/arena/Rule.h"
#include "scenes/arena/ShowRank.h"
#include "scenes/main/MainScene.h"
#include "scenes/pets/TeamView.h"
#include "scenes/stages/CampaignView.h"
#include "ui/Screen.h"

namespace {

constexpr int kRankingLength = 20;
constexpr int kClosed = 3;
/// The window's first morning, thirteen days before its last.
constexpr std::time_t kWindowDays = 13 * std::time_t{engine::kSecondsPerDay};

void push(GameView* view)
{
    // A reply may arrive when the main scene is gone; the view is then not shown.
    if (MainScene* scene = MainScene::getInstance(); scene && view)
        scene->pushView(view);
}

std::string dayOf(const std::tm& day)
{
    // For 7 March 2025, tm_year is 125 and tm_mon is 2, which gives 2025/3/7.
    return fmt::format("20{:2}/{}/{}", day.tm_year - 100, day.tm_mon + 1, day.tm_mday);
}

} // namespace

bool ArenaView::open()
{
    clientall request;
    // In protobuf, asking for the mutable sub-message marks it present even though nothing is set
    // in it.
    request.mutable_req_jjc_info();
    if (!request.IsInitialized())
        return false;
    // Without a connection the request is lost like any other, and the tap still counts.
    send(clientall::MSG_REQ_JJC_INFO, request, [](const clientall& reply) {
        MainScene* scene = MainScene::getInstance();
        if (!scene || !reply.has_ret_jjc_info() || !wire::succeeded(reply, clientall::MSG_REQ_JJC_INFO))
            return;
        GameMap::getInstance()->mapHide();
        // Popping first puts the hub directly above the root view, whatever was open before.
        scene->popToRootView();
        scene->pushView(create());
    });
    return true;
}

void ArenaView::onEnter()
{
    GameView::onEnter();
    scheduleUpdate();
}

void ArenaView::onExit()
{
    unscheduleUpdate();
    GameView::onExit();
}

void ArenaView::setDetail(float freeHeight, Vec2 origin)
{
    loadView("Arena/pvpui_login.ExportJson");
    GameView::setDetail(freeHeight, origin);
    setTitlePos(widgetAt(rootWidget, "team_view"), freeHeight);
    Widget* background = widgetAt(rootWidget, "chaper_selectbg_0");
    setBackPos(background, freeHeight);

    info_ = loadControls("Arena/pvpui_logininfo.ExportJson");
    if (!background || !info_)
        return;
    background->addChild(info_);
    setTitlePos(info_, freeHeight);
    const GameUser& user = *GameUser::getInstance();
    showRank();
    fill::number(info_, "doubi_num_0", user.jjc_honour);
    shownHonour_ = user.jjc_honour;
    const engine::Clock& clock = engine::wallClock();
    // With a window that ends on 20 March, this writes 7 March to 20 March, fourteen days counting
    // both ends.
    fill::text(info_, "paihangtime_text",
               dayOf(clock.localTime(user.jjc_next_open_time - kWindowDays)) + "~" +
                   dayOf(clock.localTime(user.jjc_next_open_time)));
}

void ArenaView::showRank()
{
    const int rank = GameUser::getInstance()->jjc_rank;
    shownRank_ = rank;
    // A rank of 0 or below is replaced by a text.
    if (rank > 0)
        fill::text(info_, "paiming_num", std::to_string(rank));
    else
        fill::text(info_, "paiming_num", gameText("tips_58", "tips"));
}

void ArenaView::refresh()
{
    showTeamPanel(widgetAt(rootWidget, "team_view"));
}

void ArenaView::update(float)
{
    const GameUser* user = GameUser::current();
    if (!user || !info_)
        return;
    // Comparing first spares the label a new text in every frame.
    if (user->jjc_honour != shownHonour_) {
        shownHonour_ = user->jjc_honour;
        fill::number(info_, "doubi_num_0", shownHonour_);
    }
    if (user->jjc_rank != shownRank_)
        showRank();
}

void ArenaView::menuAfterTouch(Button* button)
{
    const std::string& name = button->name();
    // The first test is a partial match, so several buttons whose names contain this word can open
    // the team; the other names must match whole.
    if (name.find("butten_petlist") != name.npos || name == "formation_butten") {
        push(TeamView::create());
    } else if (name == "butten_shengwangshop") {
        TDCCGameAnalytics::onEvent("JJCviewshop ", {{"JJCviewshop ", "JJCviewshop"}});
        push(HonourShopView::create());
    } else if (name == "butten_guize") {
        Rule::show();
    } else if (name == "butten_paihangbang") {
        showRanking();
    } else if (name == "butten_jiangli") {
        push(AwardView::create());
    } else if (name == "pvp_ad") {
        showOpponents();
    } else if (name == "jilu_anniu") {
        showDuels();
    }
}

void ArenaView::showOpponents()
{
    clientall request;
    request.mutable_req_jjc_challist()->set_list_length(FightPVP::kOpponents);
    send(clientall::MSG_REQ_JJC_CHALLIST, request, [](const clientall& reply) {
        if (!reply.has_ret_jjc_challist())
            return;
        // Only the closed code brings up the tip; any other result, once the reply has its
        // challenge list, opens the opponents.
        if (wire::resultOf(reply, clientall::MSG_REQ_JJC_CHALLIST) == kClosed)
            ArenaTip::create(0);
        else
            push(FightPVP::create());
    });
}

void ArenaView::showRanking()
{
    clientall request;
    request.mutable__req_jjc_rank_info()->set_start_rank(1);
    request.mutable__req_jjc_rank_info()->set_show_num(kRankingLength);
    send(clientall::MSG_REQ_JJC_RANK_INFO, request, [](const clientall& reply) {
        // A reply without its ranking is no ranking.
        if (wire::succeeded(reply, clientall::MSG_REQ_JJC_RANK_INFO))
            push(ShowRank::create());
    });
}

void ArenaView::showDuels()
{
    clientall request;
    request.mutable_req_get_jjc_log_list();
    send(clientall::MSG_REQ_GET_JJC_LOG_LIST, request, [](const clientall& reply) {
        // This reply is judged by its own isok field, where 0 means success.
        if (!reply.has_ret_get_jjc_log_list() || reply.ret_get_jjc_log_list().isok() != 0)
            return;
        // The lines are copied out because the reply is only lent to the callback. nameShown
        // starts false so that a row looks its opponent up.
        std::vector<S_A_JJCLog> lines;
        for (const auto& log : reply.ret_get_jjc_log_list().logs())
            lines.push_back({log.fight_time(), log.other_player_id(), log.result_rank(), log.fight_type(), false});
        if (ArenaLogDlg* dialog = ArenaLogDlg::create(lines))
            dialog->openOnMainScene(GameDlg::kZOrder);
    });
}

ArenaTip* ArenaTip::create(int flag)
{
    ArenaTip* tip = engine::create<ArenaTip>(flag);
    if (tip)
        tip->openOnRunningScene();
    return tip;
}

bool ArenaTip::init()
{
    loadDimmed("Arena/pvp_tip_popup.ExportJson");
    wireOwnButtons();
    panel_ = widgetAt(rootWidget, "1_butten_popup");
    onButton("1butten_popup_butten", &GameDlg::close);
    // Called by hand once panel_ is set, so that the countdown has its text before the first
    // scheduled update.
    update(0);
    return panel_ != nullptr;
}

void ArenaTip::onEnter()
{
    GameDlg::onEnter();
    scheduleUpdate();
}

void ArenaTip::onExit()
{
    unscheduleUpdate();
    GameDlg::onExit();
}

void ArenaTip::update(float)
{
    // A countdown that has run below zero is shown as zero.
    if (const GameUser* user = GameUser::current())
        fill::text(panel_, "1butten_popup_text_01_1",
                   GameData::getTimeStr(std::max(user->jjc_open_countdown, 0.0f), 0));
}
