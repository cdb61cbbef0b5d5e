/*
 * Runs the private chat: it shows the stored history, slides in lines as they arrive and sends
 * what the player types. FriendChat::create builds the dialog around one friend, and setDetail
 * then fills the list through refresh. From then on update polls the model's new_friend_chats on
 * each frame, moves this friend's lines into the list and erases the entry. ChatBar::create makes
 * the row for a line, with a bubble stretched to fit its text.
 */
#include "scenes/social/FriendChat.h"

#include "ui/Screen.h"
#include "ui/faces/PlayerIcon.h"

#include <algorithm>
#include <limits>

namespace {

// A long line wraps onto more lines at the bubble's own size, and the bubble and the row grow downwards to hold them.
void fitBubble(Widget& root)
{
    auto* text = widgetAt<Text>(&root, "pop_bg/text");
    Widget* bubble = widgetAt(&root, "pop_bg");
    if (!text || !bubble)
        return;
    const Size room = text->size();
    // A height of 0 lifts the limit, so textSize gives the full wrapped height. Text shorter than
    // the layout's box yields a growth of 0, so a bubble can grow but not shrink.
    text->setLengths(room.width, 0.f);
    const float growth = std::max(0.f, text->textSize().height - room.height);
    text->setLengths(room.width, room.height + growth);
    if (growth <= 0)
        return;
    // Take a bubble 50 high with y 30 and anchor 0.5, and a growth of 60: its top is at 55. It
    // becomes 110 high and its y becomes 55 + 60 - 55 = 60, so the top moves to 115, as far up as
    // the row's own, and the bottom stays at 5. The old top must be read before the sizes change.
    const float top = bubble->y() + bubble->size().height * (1 - bubble->anchor().y);
    root.setSize({root.size().width, root.size().height + growth});
    bubble->setSize({bubble->size().width, bubble->size().height + growth});
    bubble->setY(top + growth - bubble->size().height * (1 - bubble->anchor().y));
}

} // namespace

ChatBar* ChatBar::create(const FriendChatPtr& line, ItemList<ChatBar, FriendChatPtr>*)
{
    const GameUser* user = GameUser::current();
    if (!line || !user)
        return nullptr;
    const PlayerPtr speaker = line->own ? user->self_player : user->getPlayerData(line->friend_id);
    if (!speaker)
        return nullptr;
    ChatBar* row = create();
    const bool own = speaker == user->self_player;
    if (!row->loadView(own ? "chat/siliaotalk_boyright.ExportJson" : "chat/siliaotalk_boyleft.ExportJson"))
        return nullptr;
    Widget* root = row->rootWidget;
    fill::holder(root, "player_face",
                 PlayerIcon::create(speaker, own ? PlayerIcon::kOwnProfile : PlayerIcon::kProfile));
    fill::picture(root, "player_sex", speaker->sex != 0 ? "liaotian_view/boy.png" : "liaotian_view/girl.png");
    fill::cutText(root, "player_name", speaker->name);
    fill::text(root, "pop_bg/text", line->text);
    fitBubble(*root);
    // The row takes its size after fitBubble has run; set earlier, it would miss the growth, and
    // the list keeps rows at their own heights.
    row->setSize(root->size());
    return row;
}

FriendChat* FriendChat::create(const PlayerPtr& player)
{
    FriendChat* chat = engine::create<FriendChat>();
    if (!chat || !player || !chat->build(player))
        return nullptr;
    return chat;
}

bool FriendChat::init()
{
    addAlphaBack();
    slideCountdown_ = 0;
    Chat_Num = 0;
    return true;
}

bool FriendChat::build(const PlayerPtr& player)
{
    // Set first, because refresh, update and sendLine all read the friend's id from it. setDetail
    // comes last, as it needs scroll_.
    friend_ = player;
    // The history shown next holds these lines already.
    GameUser::getInstance()->new_friend_chats.erase(player->id);
    loadView("chat/siliao_view.ExportJson", true);
    if (!rootWidget)
        return false;
    wireOwnButtons();
    fill::cutText(rootWidget, "liaotian_view/playerID_top/Label_20", player->name);
    input_ = widgetAt<TextEntry>(rootWidget, "liaotian_bar/text_info");
    scroll_ = widgetAt<ScrollArea>(rootWidget, "liaotian_view/roll_bg/player_ScrollView");
    if (!input_ || !scroll_)
        return false;
    input_->setText("");
    input_->setPlaceholder("");
    input_->setLimit(kLongestLine);
    onButton("fasong_butten", &FriendChat::sendLine);
    onButton("playerID_butten_x", [this] { close(); });
    setDetail();
    return true;
}

void FriendChat::setDetail()
{
    chatList_ = ChatListOf<FriendChatPtr>::create(std::numeric_limits<std::size_t>::max());
    chatList_->rowList->owner = this;
    chatList_->rowList->keepOwnHeights = true;
    scroll_->addChild(chatList_);
    refresh();
}

void FriendChat::refresh()
{
    if (!chatList_)
        return;
    GameUser::getInstance()->getFriendChatList(chatList_->itemList, friend_->id);
    chatList_->showIn(*scroll_);
}

void FriendChat::onEnter()
{
    GameDlg::onEnter();
    scheduleUpdate();
}

void FriendChat::onExit()
{
    unscheduleUpdate();
    GameDlg::onExit();
}

void FriendChat::update(float dt)
{
    // Lines that arrive during the wait stay in the model. With 0.5 seconds left and frames of
    // 0.25, two frames only count down and the third takes the whole waiting batch; the last line
    // appended sets the next wait.
    if (slideCountdown_ > 0) {
        slideCountdown_ -= dt;
        return;
    }
    GameUser* user = GameUser::current();
    if (!user || !chatList_)
        return;
    const auto unread = user->new_friend_chats.find(friend_->id);
    if (unread == user->new_friend_chats.end())
        return;
    for (const FriendChatPtr& line : unread->second)
        slideCountdown_ = chatList_->append(line, *scroll_);
    user->new_friend_chats.erase(unread);
}

void FriendChat::sendLine()
{
    lastSent_ = input_->text();
    if (lastSent_.empty())
        return;
    clientall request;
    request.mutable_req_friend_chat()->set_friend_playerid(friend_->id);
    request.mutable_req_friend_chat()->set_chat_info(lastSent_);
    send(clientall::MSG_REQ_FRIEND_CHAT, request,
         [chat = WeakPtr(this), friendId = friend_->id, text = lastSent_](const clientall& reply) {
             // A refused line stays in the entry field, so it can be sent again. An accepted one
             // goes into the model even if the dialog has closed meanwhile.
             if (!reply.has_ret_friend_chat() || reply.ret_friend_chat().isok() != 0)
                 return;
             GameUser::getInstance()->addFriendChat(friendId, text, true);
             if (chat && chat->input_) {
                 chat->input_->setText("");
                 chat->input_->setPlaceholder("");
             }
         });
}
