/*
 * Builds the rows of public chat lines and keeps them in a scroll view that ends at the newest. A
 * row becomes an announcement or a talk line by its channel; a talk line with an unknown sender
 * gets a waiting face, sends a request and polls the model in `update`. `ChatListOf` either
 * rebuilds all rows in `showIn` or adds one in `append`, and both finish in `showNewest`.
 */
#include "scenes/main/ChatBar.h"

#include "scenes/main/MainChat.h"
#include "ui/Screen.h"
#include "ui/faces/PlayerIcon.h"

namespace {

constexpr float kScrollSeconds = 0.1f;

} // namespace

ChatBar* ChatBar::create(const ChatPtr& line, ItemList<ChatBar, ChatPtr>*)
{
    if (!line)
        return nullptr;
    ChatBar* row = create();
    // Set before the layout is built, because both builders read the line from this field.
    row->chat = line;
    const bool built = line->channel == kChatSystem ? row->showAnnouncement() : row->showTalk();
    return built ? row : nullptr;
}

bool ChatBar::showAnnouncement()
{
    if (!loadView("chat/talk_gonggao.ExportJson"))
        return false;
    fill::text(rootWidget, "gonggao_bg/player_name", "gonggao");
    faceView = loadControls("chat/player_face_view.ExportJson");
    fill::holder(rootWidget, "gonggao_bg/player_face", faceView);
    fill::text(rootWidget, "gonggao_bg/text", chat->text);
    return true;
}

bool ChatBar::showTalk()
{
    if (!loadView("chat/talk_boy.ExportJson"))
        return false;
    fill::text(rootWidget, "pop_bg/text", chat->text);
    if (!show(chat->sender)) {
        fill::holder(rootWidget, "player_face", loadControls("chat/player_waiting_view.ExportJson"));
        playerinfo();
    }
    return true;
}

bool ChatBar::show(int playerId)
{
    const GameUser* user = GameUser::current();
    const PlayerPtr sender = user ? user->getPlayerData(playerId) : nullptr;
    if (!sender)
        return false;
    const int mode = sender == user->self_player ? PlayerIcon::kOwnProfile : PlayerIcon::kProfile;
    fill::holder(rootWidget, "player_face", PlayerIcon::create(sender, mode));
    fill::cutText(rootWidget, "pop_frame_name/player_name", sender->name);
    fill::picture(rootWidget, "pop_frame_name/player_sex",
                  sender->sex == 1 ? "liaotian_view/boy.png" : "liaotian_view/girl.png");
    return true;
}

void ChatBar::playerinfo()
{
    clientall request;
    request.mutable_req_otherplayer_info()->set_otherplayer_playerid(chat->sender);
    send(clientall::MSG_REQ_OTHERPLAYER_INFO, request);
    // `update` skips entries whose line does not have this flag set. The request has no reply
    // handler here, so the row learns of the answer only by finding the sender in the model.
    chat->flag = true;
    pendingSenders[chat->sender] = chat;
    scheduleUpdate();
}

// The model adds the sender when the answer comes; until then the row tries again every frame.
void ChatBar::update(float)
{
    for (auto entry = pendingSenders.begin(); entry != pendingSenders.end();) {
        if (!entry->second->flag) {
            ++entry;
            continue;
        }
        // The first sender still unknown ends this pass; the update stays scheduled, so the next
        // frame tries again.
        if (!show(entry->first))
            return;
        entry = pendingSenders.erase(entry);
    }
    if (pendingSenders.empty())
        unscheduleUpdate();
}

template <class Line>
bool ChatListOf<Line>::init()
{
    rowList = ItemList<ChatBar, Line>::create(this);
    addChild(rowList);
    return true;
}

template <class Line>
void ChatListOf<Line>::showIn(ScrollArea& scroll)
{
    // A negative result from `refresh` is the height that does not fit: -120 moves each row up by
    // 120, while zero or more moves none.
    const float overflow = std::max(-rowList->refresh(scroll.size()), 0.f);

    // Appending expects a list that hangs one view above the floor, with the rows that overflow above that point.
    rowList->setY(scroll.size().height);
    for (ChatBar* row : rowList->rows)
        row->setY(row->y() + overflow);
    showNewest(scroll);
}

template <class Line>
float ChatListOf<Line>::append(const Line& line, ScrollArea& scroll)
{
    int freeHeight = 0;
    const float seconds = rowList->add_element(ChatBar::create(line, rowList), scroll.size(), freeHeight);
    // Detaches the oldest row while the vector still holds its pointer, then erases it. With a
    // limit of 20, a 21st row pushes out the first.
    for (auto& rows = rowList->rows; rows.size() > mostRows_; rows.erase(rows.begin()))
        rows.front()->removeFromParent();
    showNewest(scroll);
    return seconds;
}

template <class Line>
void ChatListOf<Line>::showNewest(ScrollArea& scroll) const
{
    // The inner size comes first, so that the scroll to the bottom uses the new height.
    scroll.setInnerSize({scroll.size().width, rowList->rowsHeight()});
    scroll.scrollTo(engine::ScrollEdge::Bottom, kScrollSeconds);
}

// The template bodies are in this source file, so other sources can link only the line types
// instantiated here.
template class ChatListOf<ChatPtr>;
template class ChatListOf<FriendChatPtr>;
