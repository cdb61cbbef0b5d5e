/*
 * Lists the opponents whom the player may challenge, sells more tries or the end of the cool-down,
 * and sends the challenge that opens a battle. The tries and the cool-down live in GameUser:
 * server replies write them there and the view's update reads them back each frame, so no purchase
 * reply has to touch a widget. A row falls back on the same two purchases when its challenge lacks
 * a try or must still wait. A new set of opponents is shown by replacing the whole view, not by
 * refilling it.
 */
#include "scenes/arena/FightPVP.h"

#include "platform/Analytics.h"
#include "scenes/FightScene/FightScene.h"
#include "scenes/arena/ArenaView.h"
#include "scenes/main/MainScene.h"
#include "ui/Screen.h"
#include "ui/dialogs/DiamondTip.h"
#include "ui/faces/PlayerIcon.h"

namespace {

// The two codes belong to different requests: this one is compared with the reply to the list
// request, the next with the reply to a challenge.
constexpr int kClosed = 3;
constexpr int kChallengeWhileClosed = 4;

/// Hours, minutes and seconds, where the minutes are not reduced by the hours.
std::string coolDownText(float seconds)
{
    // The clamp makes a cool-down that has run below zero read 0:0:0, and the cast drops the
    // fraction. 3725.9 seconds become 3725 and print as 1:62:5, without leading zeros.
    const int whole = static_cast<int>(std::max(seconds, 0.0f));
    return fmt::format("{}:{}:{}", whole / 3600, whole / 60, whole % 60);
}

/// A reply without its own field is a refusal too, and the player is told so.
bool bought(const clientall& reply, int type)
{
    // The player gets a message on both paths, so a caller only has to stop on false.
    if (!wire::succeeded(reply, type)) {
        prompt::shortfall("tips_40");
        return false;
    }
    prompt::notice("tips_30");
    return true;
}

} // namespace

void FightPVP::buyCoolDown(Offer from)
{
    // Nothing is sent until the dialog runs this callback. The offer is captured by value because
    // the callback outlives the call.
    DiamondTip::create(DiamondTip::kArenaCoolDown, kPrice, 0, [from] {
        clientall request;
        request.mutable_req_buy_jjc_cd();
        send(clientall::MSG_REQ_BUY_JJC_CD, request, [from](const clientall& reply) {
            if (!bought(reply, clientall::MSG_REQ_BUY_JJC_CD))
                return;
            // The cool-down is taken from the reply, not assumed to be zero; an open view draws it
            // at its next update.
            GameUser::getInstance()->jjc_challenge_cd = static_cast<float>(reply.ret_buy_jjc_cd().challenge_cd());
            if (from == Offer::ByView)
                TDCCItem::onUse("PVP_CD_refresh_diamond", kPrice);
        });
    });
}

void FightPVP::buyTries(Offer from)
{
    DiamondTip::create(DiamondTip::kArenaTries, kPrice, 0, [from] {
        clientall request;
        request.mutable__req_buy_jjc_challenge_times();
        send(clientall::MSG_REQ_BUY_JJC_CHALLENGED_TIMES, request, [from](const clientall& reply) {
            if (!bought(reply, clientall::MSG_REQ_BUY_JJC_CHALLENGED_TIMES))
                return;
            GameUser& user = *GameUser::getInstance();
            // The reply's figure replaces the count, so nothing is added to the old one here.
            user.jjc_challenge_times = reply._ret_buy_jjc_challenge_times().challenge_times();
            if (from == Offer::ByView)
                user.jjc_challenge_cd = 0;
        });
    });
}

void FightPVP::onEnter()
{
    GameView::onEnter();
    scheduleUpdate();
}

void FightPVP::onExit()
{
    unscheduleUpdate();
    GameView::onExit();
}

void FightPVP::setDetail(float freeHeight, Vec2 origin)
{
    // The layout comes first, because every lookup below searches rootWidget.
    loadView("Arena/duishou_select.ExportJson");
    setTitlePos(widgetAt(rootWidget, "benqipaihang"), freeHeight);
    setBackPos(widgetAt(rootWidget, "paihang_selectbg"), freeHeight);
    GameView::setDetail(freeHeight, origin);
    panel_ = widgetAt(rootWidget, "paihang_selectbg_0");
    // Remembering the number drawn here keeps update from drawing it again until it changes.
    shownTries_ = GameUser::getInstance()->jjc_challenge_times;
    fill::number(panel_, "shengyucishu_num", shownTries_);
    fill::text(panel_, "lengque_time", coolDownText(0));
    setScrollPos(widgetAt<ScrollArea>(rootWidget, "paihang_selectbg/help_roll"), freeHeight);
    onButton("butten_huanyipi", &FightPVP::newOpponents);
    onButton("butten_shuaxin", [] { buyCoolDown(Offer::ByView); });
    onButton("butten_cishu", [] { buyTries(Offer::ByView); });
    // Puts the buttons and the time right before the first frame. It must follow the search for
    // panel_, without which update returns at once.
    update(0);
}

void FightPVP::refresh()
{
    // Reads the list that the model already holds; asking the server for another is left to
    // newOpponents.
    GameUser::getInstance()->getchallenge(challengeList_.itemList);
    challengeList_.list->owner = this;
    challengeList_.list->showIn(widgetAt<ScrollArea>(rootWidget, "paihang_selectbg/help_roll"));
}

void FightPVP::offer(Widget* button, bool shown)
{
    // The touchable flag alone tells the present state, so visibility must change together with
    // it. Without this early return the button would be set again in every frame.
    if (!button || button->isTouchable() == shown)
        return;
    button->setVisible(shown);
    button->setTouchable(shown);
}

void FightPVP::update(float)
{
    const GameUser* user = GameUser::current();
    if (!user || !panel_)
        return;
    if (user->jjc_challenge_times != shownTries_) {
        shownTries_ = user->jjc_challenge_times;
        fill::number(panel_, "shengyucishu_num", shownTries_);
    }
    offer(widgetAt(panel_, "butten_cishu"), user->jjc_challenge_times == 0);
    const bool coolingDown = user->jjc_challenge_cd > 0;
    // With tries left, exactly one of these two is offered: 2 tries and 30 seconds show
    // butten_shuaxin, 2 tries and no wait show butten_huanyipi. With no tries both keep their last
    // state, and butten_cishu is offered.
    if (user->jjc_challenge_times != 0) {
        offer(widgetAt(panel_, "butten_shuaxin"), coolingDown);
        offer(widgetAt(panel_, "butten_huanyipi"), !coolingDown);
    }
    fill::visible(panel_, "lengque", coolingDown);
    fill::visible(panel_, "lengque_time", coolingDown);
    fill::text(panel_, "lengque_time", coolDownText(user->jjc_challenge_cd));
}

void FightPVP::newOpponents()
{
    clientall request;
    request.mutable_req_jjc_challist()->set_list_length(kOpponents);
    send(clientall::MSG_REQ_JJC_CHALLIST, request, [view = WeakPtr(this)](const clientall& reply) {
        // A reply without the list ends here without a message, unlike the purchases, which report
        // it.
        if (!reply.has_ret_jjc_challist())
            return;
        if (wire::resultOf(reply, clientall::MSG_REQ_JJC_CHALLIST) == kClosed) {
            ArenaTip::create(0);
            return;
        }
        // Only this view makes way for the fresh one; once it is gone, the model alone takes the new list.
        if (MainScene* scene = MainScene::getInstance(); scene && view) {
            // The old view goes before the new one comes, so the new one takes its place on the
            // stack. Nothing after the pop may use the old view.
            scene->popView();
            scene->pushView(create());
        }
    });
}

bool challengeBar::init()
{
    // A row without its entry or its layout reports failure before any widget is touched.
    if (!record || !loadView("Arena/duishou_view.ExportJson"))
        return false;
    rootWidget->setTouchable(false);
    panel_ = widgetAt(rootWidget, "duishou_frame");
    fill::onTap(panel_, "Button_tiaozhan", [this] { btnCallback(); });
    fill::cutText(panel_, "duihsouwanjia", record->playername);
    fill::number(panel_, "paiming_num", record->rank);
    fill::number(panel_, "duishoulv_num", record->playerlevel);
    // This needs panel_ and may draw at once, when the model already holds the player.
    playerinfo();
    return panel_ != nullptr;
}

void challengeBar::playerinfo()
{
    // The callback is stored in the row's own waiting_, so it lives no longer than the row it
    // captures.
    waiting_.show(record, [this](const PlayerPtr& player) {
        fill::holder(panel_, "duishou_touxiang", PlayerIcon::create(player, PlayerIcon::kProfile));
    });
}

void challengeBar::btnCallback()
{
    const GameUser& user = *GameUser::getInstance();
    // Tries are checked before the cool-down. With 0 tries and 20 seconds to wait the player is
    // offered tries first, and a later tap offers the end of the wait if it still runs. Neither
    // purchase goes on to the challenge; that takes another tap.
    if (user.jjc_challenge_times <= 0)
        return FightPVP::buyTries(FightPVP::Offer::ByRow);
    if (user.jjc_challenge_cd > 0)
        return FightPVP::buyCoolDown(FightPVP::Offer::ByRow);

    TDCCGameAnalytics::onEvent("JJCchallenge ", {{"challenge ", "challenge"}});
    clientall request;
    // The opponent is named to the server by rank, not by player id.
    request.mutable_req_jjc_challenge()->set_target_ranke(record->rank);
    // The name and the icon are copied now, because the row may be gone when the reply comes.
    const FightOccasion occasion{.opponentName = record->playername, .opponentIcon = record->playericon};
    // The server has counted the try and started the fight, so a reply that outlives the row still opens the battle.
    send(clientall::MSG_REQ_JJC_CHALLENGE, request, [row = WeakPtr(this), occasion](const clientall& reply) {
        if (!reply.has_ret_jjc_challenge())
            return;
        const auto result = wire::resultOf(reply, clientall::MSG_REQ_JJC_CHALLENGE);
        // Only this code has a message; other non-zero results end below without one.
        if (result == kChallengeWhileClosed)
            prompt::notice("tips_91");
        if (result != 0)
            return;
        // Keeps the local count in step with the try that the server has counted, so it must stay
        // behind the check of the result.
        GameUser::getInstance()->jjc_challenge_times -= 1;
        if (row && row->list)
            row->list->hide_element(row.get());
        // A fight that cannot be played back is still told, as the stage screens tell it.
        if (!FightScene::start(reply, occasion))
            prompt::fading("tips_fight_unplayable");
    });
}
