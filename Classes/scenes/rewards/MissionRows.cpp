/*
 * Builds the rows of the missions view and handles the taps on them. DailyBtn::create picks the
 * class for a daily state, and each init fills a layout through TaskRow::show, returning false
 * when the row is not to be shown. A tap either claims the reward from the server or, for an
 * unfinished task, jumps to another screen; a stamina window that is not open ignores it. After a
 * successful claim the answer's handler shows the reward, updates GameUser and then rebuilds the
 * view, in that order, because the rebuild reads the model.
 */
#include "scenes/rewards/MissionRows.h"

#include "core/FixedPrices.h"
#include "core/FreeStamina.h"
#include "model/Helpers.h"
#include "platform/Analytics.h"
#include "ui/Screen.h"
#include "ui/dialogs/RewardDlg.h"
#include "ui/faces/AwardFace.h"

// One set of names serves both layouts, because show looks up the same widgets whichever of the
// two it has loaded.
struct TaskRow::Look {
    const char* layout;
    const char* completedLayout;
    const char* name;
    const char* text;
    const char* progress;
    const char* goal;
    const char* amount;
    const char* picture;
};

namespace {

// The strings go by position, in the order of Look's fields.
constexpr TaskRow::Look kDailyLook{
    "mission/dailyCtr.ExportJson", "mission/dailyCtrCpl.ExportJson", "activity_name",     "activity_text_info",
    "activity_limit_left",         "activity_limit_right",           "activity_bunrs_no", "activity_item",
};
constexpr TaskRow::Look kAchievementLook{
    "mission/missonCtr.ExportJson",
    "mission/missonCtrCpl.ExportJson",
    "misson_name",
    "misson_text_info",
    "minsson_limit_left",
    "minsson_limit_right",
    "minsson_bunrs_no",
    "minsson_item",
};

/// By `jump_type`, from 1.
constexpr const char* kJumps[] = {
    "_jump_watch", "_jump_feed",       "_jump_challenge",     "_jump_evolutton", "_jump_map",
    "_jump_jjc",   "_jump_dailyChall", "_jump_rift",          "_jump_selfinfo",  "_jump_lottery",
    "_jump_boost", "_jump_quality",    "_jump_friendsendgif",
};

void jump(int type)
{
    // Type 1 takes kJumps[0]. Types below 1 or past the table do nothing, so a row without a
    // destination can be tapped without effect.
    if (type >= 1 && type <= std::ssize(kJumps))
        screenLinks().jump(kJumps[type - 1]);
}

template <class Row>
bool isShownAtThisLevel(const Row* row)
{
    // A missing table row or player counts as not shown; a level equal to SHOW_LV is enough.
    const PlayerPtr& player = GameUser::getInstance()->self_player;
    return row && player && player->level >= row->SHOW_LV;
}

/// Shows the award of a claim that went through. Whatever its code, an answer with an award has given it.
template <class Answer>
bool showAward(const clientall& reply, int requestType, const Answer& answer)
{
    // Only a refused answer without an award stops here. The callers take true as leave to mark
    // the reward as claimed.
    if (!accepted(reply, requestType) && !answer.has_award())
        return false;
    RewardDlg::show(RewardDlg::valueOf(answer.award()));
    return true;
}

template <class States>
void markClaimed(States& states, int id)
{
    // isListed leaves out a state whose award is taken, so the row disappears with the next
    // rebuild. The tips are counted after the change for the same reason: they must see the new
    // state.
    for (auto& state : states)
        if (state.row && state.row->ID == id)
            state.award_taken = true;
    GameUser::getInstance()->countTips(GameUser::kTipMissions);
}

void rebuild(const WeakPtr<GameView>& view)
{
    // The view may have been closed while the request was under way. The model has been updated by
    // then, and a later view reads it from there.
    if (view)
        view->refresh();
}

} // namespace

bool TaskRow::show(const Look& look, const Content& content)
{
    if (!loadView(content.completed ? look.completedLayout : look.layout))
        return false;
    // The texts and numbers below are looked up inside this frame, while showExp and showReward
    // search from the root.
    Widget* frame = fill::onTap(rootWidget, "activity_frame", [this] { btnCallback(); });
    fill::text(frame, look.name, engine::formatNumbers(content.name));
    fill::text(frame, look.text, engine::formatNumbers(content.text));
    fill::number(frame, look.progress, content.progress);
    fill::number(frame, look.goal, content.goal);
    fill::number(frame, "exp_number", content.exp);
    fill::number(frame, look.amount, content.amount);
    return true;
}

void TaskRow::showExp(int exp)
{
    // The number and its two labels go together, so an experience of 0 leaves no lone label
    // behind.
    for (const char* name : {"exp_number", "exp_x", "exper_text"})
        fill::visible(rootWidget, name, exp >= 1);
}

// An icon stands over the layout's picture, in the same place.
void TaskRow::showReward(const Look& look, int type, int id)
{
    switch (type) {
    case GameData::AwardDiamond:
        fill::picture(rootWidget, look.picture, RewardItem::pictureOf(RewardItem::kDiamonds));
        break;
    case GameData::AwardItem:
    case GameData::AwardSoul:
    case GameData::AwardPet:
    case GameData::AwardBadge: fill::holder(rootWidget, "suipian_icon", createAwardFace(type, id)); break;
    default: break; // the layout shows gold
    }
}

DailyBtn* DailyBtn::create(const State& state, List* list)
{
    if (state.kind == State::kMonthCard)
        return MoonCardBtn::create(list);
    if (state.kind != State::kFreeStamina)
        return engine::create<DailyBtn>(list, state);

    std::vector<GameData::S_DataGetLP> windows;
    GameData::getInstance()->getGetLPList(windows);
    // For free stamina, progress is an index into the windows and not a count. An index outside
    // the list gives no row.
    const bool known = state.progress >= 0 && state.progress < std::ssize(windows);
    return known ? GetLPBtn::create(windows[state.progress], list) : nullptr;
}

bool DailyBtn::init()
{
    const GameData::S_Data_Mission* row = state_.row;
    // The level test must stay on the left: it also rejects a null row, which the arguments of
    // show would otherwise dereference. The values follow the order of Content's fields, with
    // FINISH_TIMES as the goal.
    if (!isShownAtThisLevel(row) || !show(kDailyLook, {row->NAME, row->TEXT, state_.completed, state_.progress,
                                                       row->FINISH_TIMES, row->exp_num, row->num}))
        return false;
    showExp(row->exp_num);
    showReward(kDailyLook, row->item_typ, row->item_id);
    return true;
}

void DailyBtn::btnCallback()
{
    if (!state_.completed)
        return jump(state_.row->jump_type);
    TDCCGameAnalytics::onEvent("DailyComplete ", {{"DailyName ", state_.row->NAME}});
    clientall request;
    request.mutable_req_dailymission_getaward()->set_mission_id(state_.row->ID);
    send(clientall::MSG_REQ_DAILYMISSION_GETAWARD, request,
         [view = view_, id = state_.row->ID](const clientall& reply) {
             if (!showAward(reply, clientall::MSG_REQ_DAILYMISSION_GETAWARD, reply.ret_dailymission_getaward()))
                 return;
             markClaimed(GameUser::getInstance()->mission_states, id);
             rebuild(view);
         });
}

bool GetLPBtn::init()
{
    // The state is worked out once, when the row is built. claimable_ keeps it for the tap, so a
    // window that opens later can be claimed only after a rebuild.
    const FreeStamina state = freeStaminaState(window_, engine::wallClock(), GameUser::getInstance()->last_getlp_time);
    claimable_ = state == FreeStamina::Claimable;
    if (state == FreeStamina::Hidden ||
        !show(kDailyLook, {window_.NAME, window_.TEXT, claimable_, claimable_, 1, window_.Exp, window_.Live_Point}))
        return false;
    fill::picture(rootWidget, kDailyLook.picture, RewardItem::pictureOf(RewardItem::kStamina));
    // A window that is listed but not claimable shows the waiting mark instead of the one that
    // invites a tap.
    if (!claimable_) {
        fill::visible(rootWidget, "go_mark", false);
        fill::visible(rootWidget, "wait_mark", true);
    }
    return true;
}

void GetLPBtn::btnCallback()
{
    if (!claimable_)
        return;
    clientall request;
    request.mutable_req_getlp();
    send(clientall::MSG_REQ_GETLP, request, [view = view_](const clientall& reply) {
        if (!accepted(reply, clientall::MSG_REQ_GETLP))
            return;
        GameUser& user = *GameUser::getInstance();
        user.last_getlp_time = reply.ret_getlp().new_getlp_info().last_getlp_time();
        // The sum is formed in long long, so it cannot overflow before saturated brings it back
        // into the range of live_point.
        user.live_point = model::saturated(static_cast<long long>(user.live_point) + reply.ret_getlp().getlp_num());
        RewardDlg::show({.stamina = reply.ret_getlp().getlp_num()});
        rebuild(view);
    });
}

bool MoonCardBtn::init()
{
    const bool claimable = GameUser::getInstance()->mooncard_can_get;
    // The month card has no table row: its texts come from the game texts, its amount from a fixed
    // price, and its experience is 0. The claimable flag again doubles as progress towards 1.
    if (!show(kDailyLook, {gameText("tips_80", "tips"), gameText("tips_81", "tips"), claimable, claimable, 1, 0,
                           kMonthCardDiamonds}))
        return false;
    showReward(kDailyLook, GameData::AwardDiamond, 0);
    return true;
}

void MoonCardBtn::btnCallback()
{
    // Without diamonds to collect, the tap leads to the shop and no request is sent.
    if (!GameUser::getInstance()->mooncard_can_get)
        return screenLinks().jump("_jump_shop");
    clientall request;
    request.mutable_req_get_mooncard();
    send(clientall::MSG_REQ_GET_MOONCARD, request, [view = view_](const clientall& reply) {
        if (!showAward(reply, clientall::MSG_REQ_GET_MOONCARD, reply.ret_get_mooncard()))
            return;
        // Cleared before the rebuild, because DailyList::rebuild and the new row's init both read
        // it.
        GameUser::getInstance()->mooncard_can_get = false;
        rebuild(view);
    });
}

bool MissionBtn::init()
{
    const GameData::S_Data_Achive* row = state_.row;
    if (!isShownAtThisLevel(row))
        return false;
    // A completed achievement shows its full goal whatever progress is stored: with a goal of 10
    // and a stored 0 it still reads 10 of 10.
    const int progress = state_.completed ? row->FINISH_TIMES : state_.progress;
    if (!show(kAchievementLook,
              {row->NAME, row->TEXT, state_.completed, progress, row->FINISH_TIMES, row->EXP_NUM, row->NUM}))
        return false;
    showExp(row->EXP_NUM);
    showReward(kAchievementLook, row->ITEM_TYP, row->ITEM_ID);
    return true;
}

void MissionBtn::btnCallback()
{
    if (!state_.completed)
        return jump(state_.row->jump_type);
    TDCCGameAnalytics::onEvent("MissionComplete ", {{"MissionName ", state_.row->NAME}});
    clientall request;
    request.mutable_req_achive_getaward()->set_achive_id(id());
    // The id is copied for the handler, since this row may be gone when the answer arrives.
    send(clientall::MSG_REQ_ACHIVE_GETAWARD, request, [view = view_, id = id()](const clientall& reply) {
        if (!showAward(reply, clientall::MSG_REQ_ACHIVE_GETAWARD, reply.ret_achive_getaward()))
            return;
        markClaimed(GameUser::getInstance()->achive_states, id);
        rebuild(view);
        // Reached only after a claim that went through, and also when the view has been closed.
        GameUser::getInstance()->guideTapped();
    });
}
