/*
 * Implements the tabs that list friends, requests and stamina gifts. A tab's setDetail calls load,
 * which builds the view, its scroll area and its list; refresh then asks the tab's readList for
 * the players, shows them as rows and lets showState adjust the rest. The bulk buttons send one
 * request with all ids, and on success they update GameUser and call refresh, so the rows are
 * rebuilt from the changed model.
 */
#include "scenes/social/FriendTabs.h"

#include "scenes/social/FriendView.h"
#include "ui/Screen.h"

template <class List>
void FriendTab<List>::load(const std::string& layout, float freeHeight, Vec2 origin)
{
    // The scroll view can be looked up only once the layout is loaded, and it is sized before the
    // list goes into it. If it is missing, list_ stays null and refresh does nothing.
    loadView(layout);
    // The layout ties the header, the back button and the scroll view to its edges, so they follow the height.
    GameView::setDetail(freeHeight, origin);
    scroll_ = widgetAt<ScrollArea>(rootWidget, "friend_layr");
    if (!scroll_)
        return;
    list_ = List::create(this);
    scroll_->addChild(list_);
    onButton("friend_back", [] { screenLinks().popView(); });
}

template <class List>
void FriendTab<List>::refresh()
{
    if (!list_)
        return;
    std::vector<PlayerPtr> players;
    readList(players);
    fillList(players);
    // Comes after fillList, since the empty flag is read from the finished rows and AllFriend also
    // counts the items in itemList.
    showState(list_->rows->rows.empty());
}

template <class List>
void FriendTab<List>::fillList(const std::vector<PlayerPtr>& players)
{
    list_->itemList = players;
    list_->rows->showIn(scroll_, TemplateList::Scroll::ToTop);
}

template <class List>
void FriendTab<List>::setEmpty(const char* picture, bool empty)
{
    fill::visible(rootWidget, picture, empty);
}

void AllFriend::setDetail(float freeHeight, Vec2 origin)
{
    load("friend/friend_list_view.ExportJson", freeHeight, origin);
    onButton("sousuo_butten", &FriendView::showNearbyPlayers);
}

void AllFriend::readList(std::vector<PlayerPtr>& players) const
{
    GameUser::getInstance()->getFriendList(players, true);
}

void AllFriend::showState(bool empty)
{
    const GameUser& user = *GameUser::getInstance();
    // With 12 friends and a limit of 50 this reads (12/50). The button to the nearby players is
    // offered only while the list is empty; it is disabled as well as hidden otherwise.
    fill::text(rootWidget, "Label_9",
               engine::formatNumbers("(%d/%d)", static_cast<int>(list_->itemList.size()), user.max_friend_num));
    setEmpty("blank_pic", empty);
    fill::usable(rootWidget, "sousuo_butten", empty);
    fill::visible(rootWidget, "sousuo_butten", empty);
}

void AllFriend_req::setDetail(float freeHeight, Vec2 origin)
{
    load("friend/friend_qingqiu_view.ExportJson", freeHeight, origin);
}

void AllFriend_req::readList(std::vector<PlayerPtr>& players) const
{
    GameUser::getInstance()->getFriendList(players, false);
}

void AllFriend_req::showState(bool empty)
{
    setEmpty("blank_pic_0", empty);
}

void AllFriend_sendlp::setDetail(float freeHeight, Vec2 origin)
{
    load("friend/song_tili_view.ExportJson", freeHeight, origin);
    onButton("yijianzengsong", &AllFriend_sendlp::giveAll);
}

void AllFriend_sendlp::readList(std::vector<PlayerPtr>& players) const
{
    GameUser::getInstance()->getSendLPlist(players);
}

void AllFriend_sendlp::giveAll()
{
    // The ids come from the model through readList, not from the rows on screen, and with nobody
    // left to give to no request is sent.
    std::vector<PlayerPtr> friends;
    readList(friends);
    if (friends.empty())
        return;
    clientall request;
    for (const PlayerPtr& player : friends)
        request.mutable_req_send_friendlp()->add_target_id(player->id);
    send(clientall::MSG_REQ_SEND_FRIENDLP, request, [tab = WeakPtr(this)](const clientall& reply) {
        if (!reply.has_ret_send_friendlp() || reply.ret_send_friendlp().isok() != 0)
            return;
        GameUser& user = *GameUser::getInstance();
        // The players are gathered in a vector of their own first, so sended_lp_ids grows only
        // after the model has been read.
        std::vector<PlayerPtr> given;
        user.getSendLPlist(given);
        for (const PlayerPtr& player : given)
            user.sended_lp_ids.push_back(player->id);
        if (tab)
            tab->refresh();
    });
}

void AllFriend_recvlp::setDetail(float freeHeight, Vec2 origin)
{
    load("friend/shou_liwu_view.ExportJson", freeHeight, origin);
    onButton("yijianzengsong_0", &AllFriend_recvlp::takeAll);
}

void AllFriend_recvlp::readList(std::vector<PlayerPtr>& players) const
{
    GameUser::getInstance()->getRecvLPlist(players);
}

void AllFriend_recvlp::showState(bool empty)
{
    setEmpty("blank_pic_0", empty);
}

void AllFriend_recvlp::takeAll()
{
    const std::vector<int>& waiting = GameUser::getInstance()->recv_lp_ids;
    if (waiting.empty())
        return;
    clientall request;
    for (const int id : waiting)
        request.mutable_req_recv_friendlp()->add_target_id(id);
    send(clientall::MSG_REQ_RECV_FRIENDLP, request, [tab = WeakPtr(this)](const clientall& reply) {
        if (!reply.has_ret_recv_friendlp() || reply.ret_recv_friendlp().isok() != 0)
            return;
        // Each gift is worth the same, whatever the reply says it gave.
        GameUser& user = *GameUser::getInstance();
        // The size has to be read before the clear below, or the sum would be 0. Three waiting
        // gifts of 5 add 15.
        user.live_point += kStaminaPerGift * static_cast<int>(user.recv_lp_ids.size());
        user.recv_lp_ids.clear();
        if (tab)
            tab->refresh();
    });
}

// The FriendTab members are defined in this source, so each list type needs its instantiation
// here; a new tab with another list adds one.
template class FriendTab<FriendList>;
template class FriendTab<FriendList_req>;
template class FriendTab<FriendList_sendlp>;
template class FriendTab<FriendList_recvlp>;
