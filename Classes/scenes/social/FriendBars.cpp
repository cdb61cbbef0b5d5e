/*
 * Fills the rows of the friends tabs and carries out what their buttons ask for. Each init goes
 * through showPlayer, which loads the layout and puts the player held in record on it, and then
 * wires the row's own buttons. Apart from opening the chat, a button leads to a server request,
 * and a successful reply (isok of 0) changes the GameUser model before it hides the row or, after
 * a deletion, refreshes the last view. Replies that touch a row hold it weakly, because it may be
 * gone by then.
 */
#include "scenes/social/FriendBars.h"

#include "scenes/main/MainScene.h"
#include "scenes/social/FriendChat.h"
#include "ui/Screen.h"
#include "ui/faces/PlayerIcon.h"

#include <algorithm>

namespace {

constexpr float kMarkInset = 20;
constexpr float kNewTop = 20;
constexpr float kNewRight = 50;

enum RequestAnswer { kRefuse = 0, kAccept = 1 };
// Reply codes that are looked at only after an accept; a refusal that returns 3 or 4 ends without
// a message.
constexpr int kOwnListFull = 3;
constexpr int kTheirListFull = 4;

/// The friend whose deletion waits for its reply.
int deletedFriendId = 0;

bool hasUnreadFrom(const GameUser& user, int playerId)
{
    return std::ranges::any_of(user.new_friend_chats, [playerId](const auto& entry) {
        return std::ranges::any_of(entry.second,
                                   [playerId](const FriendChatPtr& line) { return line->friend_id == playerId; });
    });
}

} // namespace

// A null player or a layout that fails to load gives false before any widget is filled, and each
// init passes that on. Sex 1 swaps in the boy's picture; other values leave the picture the layout
// came with.
template <class Bar>
bool PlayerBar<Bar>::showPlayer(const std::string& layout)
{
    const PlayerPtr& player = this->record;
    if (!player || !this->loadView(layout))
        return false;
    Widget* root = this->rootWidget;
    if (player->sex == 1)
        fill::picture(root, "firend_sex", "boy.png");
    fill::holder(root, "photo_face_1", PlayerIcon::create(player, PlayerIcon::kProfile));
    fill::cutText(root, "text_name", player->name);
    fill::text(root, "firend_lv_label", engine::formatNumbers("%d", player->level));
    return true;
}

// The list wants the concrete row type, and the downcast holds because each Bar derives from its
// own PlayerBar. Without a list nothing happens.
template <class Bar>
void PlayerBar<Bar>::hideRow()
{
    if (auto* rows = this->list.get())
        rows->hide_element(static_cast<Bar*>(this));
}

template <class Bar>
Widget* PlayerBar<Bar>::card() const
{
    return widgetAt(this->rootWidget, "firend_bg");
}

bool FriendBar::init()
{
    if (!showPlayer("friend/friend_bar.ExportJson"))
        return false;
    std::vector<int>& fresh = GameUser::getInstance()->friend_require_ids;
    // FriendBar_req::answer puts an accepted player's id in this list. Erasing it as the mark is
    // added makes the mark appear once: the next row built for this friend finds no id.
    if (const auto shown = std::ranges::find(fresh, record->id); shown != fresh.end()) {
        GameView::addArmature(card(), "new_animation", "Animation1", kNewTop, kNewRight);
        fresh.erase(shown);
    }
    chatButton_ = widgetAt<Button>(card(), "Button_15");
    fill::visible(card(), "text_time", false);
    fill::visible(card(), "label_time", false);
    fill::onTap(card(), "Button_15", [this] { openChat(); });
    fill::onTap(card(), "shanchu_butten", [this] { askToDelete(); });
    scheduleUpdate();
    // update uses chatButton_ without a null check, so a layout that lacks the button has to fail
    // here.
    return chatButton_ != nullptr;
}

void FriendBar::update(float)
{
    const GameUser* user = GameUser::current();
    if (!user)
        return;
    if (hasUnreadFrom(*user, record->id))
        GameView::addArmature(chatButton_, "warn_animation", "shake", kMarkInset, kMarkInset);
    else
        chatButton_->removeAllChildren();
}

void FriendBar::openChat()
{
    playClick();
    MainScene* scene = MainScene::getInstance();
    if (!scene)
        return;
    if (FriendChat* chat = FriendChat::create(record))
        scene->addChild(chat, MainScene::kPopUpZ);
    // The chat has taken this friend's unread lines, which may have been all the news there was.
    GameUser::getInstance()->countTips(GameUser::kTipFriends);
    chatButton_->removeAllChildren();
}

void FriendBar::askToDelete()
{
    playClick();
    deletedFriendId = record->id;
    // The confirmation carries the id by value and the reply reads the file-level one, so neither
    // needs the row to be alive still.
    prompt::confirm("tips_120", [id = record->id] {
        clientall request;
        request.mutable_req_delete_friend()->set_friend_playerid(id);
        send(clientall::MSG_REQ_DELETE_FRIEND, request, [](const clientall& reply) {
            if (!reply.has_ret_delete_friend() || reply.ret_delete_friend().isok() != 0)
                return;
            if (const PlayerPtr gone = GameUser::getInstance()->getPlayerData(deletedFriendId))
                gone->relation = UserPlayer::kStranger;
            if (MainScene* scene = MainScene::getInstance())
                scene->Refresh_lastView();
        });
    });
}

bool FriendBar_req::init()
{
    if (!showPlayer("friend/beg_friend_bar.ExportJson"))
        return false;
    fill::onTap(card(), "yes_butten", [this] { answer(kAccept); });
    fill::onTap(card(), "no_butten", [this] { answer(kRefuse); });
    return true;
}

// An accept answered with 3 shows tips_121 and stops at the non-zero check, so the row stays. An
// accept answered with 0 notes the id for FriendBar's new mark, while a refusal answered with 0
// turns the player into a stranger; both then hide the row if it still exists.
void FriendBar_req::answer(int op)
{
    playClick();
    clientall request;
    auto& answer = *request.mutable_req_friendrequire_op();
    answer.set_require_playered(record->id);
    answer.set_require_op(op);
    send(clientall::MSG_REQ_FRIENDREQUIRE_OP, request,
         [row = WeakPtr(this), player = record, op](const clientall& reply) {
             if (!reply.has_ret_friendrequire_op())
                 return;
             const int result = reply.ret_friendrequire_op().isok();
             if (op == kAccept && result == kOwnListFull)
                 prompt::fading("tips_121");
             else if (op == kAccept && result == kTheirListFull)
                 prompt::fading("tips_122");
             if (result != 0)
                 return;
             // The request's own push may have listed the player already, and the mark shows once.
             std::vector<int>& fresh = GameUser::getInstance()->friend_require_ids;
             if (op != kAccept)
                 player->relation = UserPlayer::kStranger;
             else if (std::ranges::count(fresh, player->id) == 0)
                 fresh.push_back(player->id);
             if (row)
                 row->hideRow();
         });
}

bool FriendBar_sendlp::init()
{
    if (!showPlayer("friend/song_tili_bar.ExportJson"))
        return false;
    fill::onTap(card(), "Button_15", [this] { give(); });
    return true;
}

void FriendBar_sendlp::give()
{
    playClick();
    clientall request;
    request.mutable_req_send_friendlp()->add_target_id(record->id);
    send(clientall::MSG_REQ_SEND_FRIENDLP, request, [row = WeakPtr(this), id = record->id](const clientall& reply) {
        if (!reply.has_ret_send_friendlp() || reply.ret_send_friendlp().isok() != 0)
            return;
        GameUser::getInstance()->sended_lp_ids.push_back(id);
        if (row)
            row->hideRow();
    });
}

bool FriendBar_recvlp::init()
{
    if (!showPlayer("friend/shou_tili_bar.ExportJson"))
        return false;
    fill::text(card(), "Label_14", engine::formatNumbers("x%d", kStaminaPerGift));
    fill::onTap(card(), "Button_15", [this] { take(); });
    return true;
}

void FriendBar_recvlp::take()
{
    playClick();
    clientall request;
    request.mutable_req_recv_friendlp()->add_target_id(record->id);
    send(clientall::MSG_REQ_RECV_FRIENDLP, request, [row = WeakPtr(this), id = record->id](const clientall& reply) {
        if (!reply.has_ret_recv_friendlp() || reply.ret_recv_friendlp().isok() != 0)
            return;
        GameUser& user = *GameUser::getInstance();
        // The amount comes from the constant the label shows, not from the reply: with 5 per gift,
        // a live_point of 40 becomes 45.
        user.live_point += kStaminaPerGift;
        if (const auto taken = std::ranges::find(user.recv_lp_ids, id); taken != user.recv_lp_ids.end())
            user.recv_lp_ids.erase(taken);
        if (row)
            row->hideRow();
    });
}

// The PlayerBar members are defined in this source, not in the header, so a new bar type needs its
// own instantiation here or its calls will not link.
template class PlayerBar<FriendBar>;
template class PlayerBar<FriendBar_req>;
template class PlayerBar<FriendBar_sendlp>;
template class PlayerBar<FriendBar_recvlp>;
