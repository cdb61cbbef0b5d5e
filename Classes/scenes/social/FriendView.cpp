/*
 * Drives the friends screen and the search for a player by id. The tab buttons call openTab, which
 * requests the friend lists and pushes the tab's view when the reply comes, so a tab is built from
 * what the model holds by then. While the screen is up, update compares the model's news counters
 * with the marks on each frame. FindFriend sends the typed id to the server and, if a player is
 * found, adds them to the model, shows their info and closes itself.
 */
#include "scenes/social/FriendView.h"

#include "scenes/main/MainScene.h"
#include "scenes/social/FriendTabs.h"
#include "scenes/social/UserInfoView.h"
#include "scenes/worldmap/MapView.h"
#include "ui/CurSor.h"
#include "ui/Screen.h"

#include <charconv>

namespace {

constexpr float kMarkInset = 20;
constexpr int kSearchFontSize = 30;
constexpr int kLongestId = 12;

GameView* tabView(FriendView::Tab tab)
{
    switch (tab) {
    case FriendView::kFriends: return AllFriend::create();
    case FriendView::kRequests: return AllFriend_req::create();
    case FriendView::kGiftsToSend: return AllFriend_sendlp::create();
    case FriendView::kGiftsReceived: return AllFriend_recvlp::create();
    }
    return nullptr;
}

// Called on each frame for each mark, so a mark the layout lacks is simply passed over.
void showNews(Widget* mark, bool news)
{
    if (!mark)
        return;
    if (news)
        GameView::addArmature(mark, "warn_animation", "shake", kMarkInset, kMarkInset);
    else
        mark->removeAllChildren();
}

} // namespace

void FriendView::JumpFriend(int tab)
{
    MainScene* scene = MainScene::getInstance();
    if (!scene)
        return;
    // The friends view goes on the stack first and the gifts tab follows with the reply, so going
    // back from the tab leads to the friends view. Other tab values open just the friends view.
    scene->pushView(create(), 0);
    if (tab == kGiftsToSend)
        openTab(kGiftsToSend);
}

void FriendView::openTab(Tab tab)
{
    clientall request;
    // The request has no fields to fill; calling the mutable accessor is what makes the empty
    // message present in it.
    request.mutable_req_friendlist();
    send(clientall::MSG_REQ_FIRENDLIST, request, [tab](const clientall& reply) {
        MainScene* scene = MainScene::getInstance();
        if (!reply.has_ret_friendlist() || !scene)
            return;
        scene->pushView(tabView(tab), 0);
        // Opening these tabs is what reads their news.
        GameUser& user = *GameUser::getInstance();
        if (tab == kRequests)
            user.friend_require_count = 0;
        if (tab == kGiftsReceived)
            user.recv_lp_count = 0;
        // The recount has to follow the resets above, or the tip would still include the news just
        // read. The other two tabs reset no counter here.
        if (tab == kRequests || tab == kGiftsReceived)
            user.countTips(GameUser::kTipFriends);
    });
}

void FriendView::setDetail(float freeHeight, Vec2 origin)
{
    loadView("friend/friend_view.ExportJson");
    GameView::setDetail(freeHeight, origin);
    requestsMark_ = widgetAt(rootWidget, "add_friend_butten/gantan_point");
    giftsMark_ = widgetAt(rootWidget, "Button_9/gantan_point");
    friendsMark_ = widgetAt(rootWidget, "friend_list_butten/gantan_point");

    onButton("friend_back", [] { screenLinks().popView(); });
    onButton("friend_list_butten", [] { openTab(kFriends); });
    onButton("add_friend_butten", [] { openTab(kRequests); });
    onButton("song_tili_butten", [] { openTab(kGiftsToSend); });
    onButton("Button_9", [] { openTab(kGiftsReceived); });
    onButton("sousuo_friend_butten", &FindFriend::show);
    onButton("near_friend_butten", &FriendView::showNearbyPlayers);
}

void FriendView::showNearbyPlayers()
{
    if (MainScene* scene = MainScene::getInstance())
        scene->pushView(MapView::create(scene->viewHeight, scene->viewOrigin, kMapNearbyPlayers), 0);
}

void FriendView::onEnter()
{
    GameView::onEnter();
    scheduleUpdate();
}

void FriendView::onExit()
{
    unscheduleUpdate();
    GameView::onExit();
}

void FriendView::update(float)
{
    const GameUser* user = GameUser::current();
    if (!user)
        return;
    // Nothing notifies this view of changes, so the counters are polled. For the friends' mark an
    // empty map means no unread chat: FriendChat erases a friend's whole entry, not just its
    // lines.
    showNews(requestsMark_, user->friend_require_count >= 1);
    showNews(giftsMark_, user->recv_lp_count >= 1);
    // Unread chat lines shake the friends' mark too; deciding once keeps its animation from starting over each frame.
    showNews(friendsMark_, user->friend_added >= 1 || !user->new_friend_chats.empty());
}

void FindFriend::show()
{
    if (MainScene* scene = MainScene::getInstance())
        scene->addChild(create(), MainScene::kPopUpZ);
}

bool FindFriend::init()
{
    addAlphaBack();
    return true;
}

void FindFriend::onEnter()
{
    // The view is built on the first entry only; entering again keeps the same widgets and the
    // typed text.
    if (!rootWidget) {
        loadView("friend/play_sousuo_view.ExportJson", true);
        if (rootWidget) {
            setAutoClean(rootWidget);
            if (Widget* bar = widgetAt(rootWidget, "bg01/sousuo_bar/shuru_bar")) {
                input_ = TextEntry::create(bar->size(), "friend_view/shuru_bar.png");
                input_->setName("search_id");
                input_->setAnchor({0, 0});
                bar->addChild(
                    CurSor::textinput(input_, "tips_36", CurSor::InputFlag::Plain, kSearchFontSize, kLongestId));
            }
            onButton("sousuo_butten", &FindFriend::search);
            onButton("X_butten_0", [this] { close(); });
        }
    }
    GameDlg::onEnter();
}

// A number too large for an id is no id at all, so nothing is sent for it.
int FindFriend::getinputnum() const
{
    if (!input_)
        return 0;
    const std::string& text = input_->text();
    int number = 0;
    // Parsing starts at the first character and stops at the first non-digit: 12ab gives 12, while
    // ab gives an error and so 0. The field takes up to 12 characters, more than an int can hold,
    // so 999999999999 also ends as 0. A text of -5 does parse, and search drops it with its check
    // for ids of 0 or less.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() ? number : 0;
}

void FindFriend::search()
{
    const int id = getinputnum();
    if (id <= 0)
        return;
    clientall request;
    request.mutable_req_otherplayer_info()->set_otherplayer_playerid(id);
    send(clientall::MSG_REQ_OTHERPLAYER_INFO, request, [dialog = WeakPtr(this)](const clientall& reply) {
        if (!reply.has_ret_otherplayer_info())
            return;
        const auto& answer = reply.ret_otherplayer_info();
        // When no player is returned the dialog stays open, so another id can be tried.
        if (answer.isok() != 0) {
            prompt::notice("tips_3");
            return;
        }
        const auto& info = answer.info();
        const PlayerPtr player = GameUser::getInstance()->addPlayer(
            info.playerid(), info.playerdname(), info.playersex(), info.playerlevel(), info.playericon(), 0, false);
        UserInfoView::show(player);
        if (dialog)
            dialog->close();
    });
}
