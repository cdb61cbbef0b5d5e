#pragma once

#include "model/Records.h"
#include "ui/LayoutWidget.h"
#include "ui/lists/ItemList.h"

#include <map>

/// One line of a chat, with its sender's face and name. A sender whom the model does not know is asked for, and filled
/// in when the answer has come.
class ChatBar : public LayoutWidget {
public:
    static ChatBar* create() { return engine::create<ChatBar>(); }
    static ChatBar* create(const ChatPtr& line, ItemList<ChatBar, ChatPtr>* list);
    /// A line of the private chat, on the right when it is the player's own; null when its speaker is unknown.
    static ChatBar* create(const FriendChatPtr& line, ItemList<ChatBar, FriendChatPtr>* list);

    /// Shows that player as the sender; false when the model does not know them.
    bool show(int playerId);
    void update(float dt) override;

private:
    bool showAnnouncement();
    bool showTalk();
    void playerinfo();

    ChatPtr chat;
    /// The face of the system's lines.
    Widget* faceView = nullptr;
    /// The lines whose sender was asked for and is not shown yet, by sender.
    std::map<int, ChatPtr> pendingSenders;
};

/// The lines of a channel or of a private chat inside a scroll view, the newest at the bottom.
template <class Line>
class ChatListOf : public Widget, public ListDelegate<Line> {
public:
    static constexpr std::size_t kMostRows = 20;

    /// Appending keeps the newest rows only, up to that many; rebuilding shows every line.
    static ChatListOf* create(std::size_t mostRows = kMostRows)
    {
        ChatListOf* list = engine::create<ChatListOf>();
        list->mostRows_ = mostRows;
        return list;
    }
    bool init() override;

    /// Builds the rows of all of `itemList` anew.
    void showIn(ScrollArea& scroll);
    /// Slides one more line in, drops the oldest rows beyond the limit, and returns the seconds that this takes.
    float append(const Line& line, ScrollArea& scroll);
    void getListRet() override {}

    ItemList<ChatBar, Line>* rowList = nullptr;

private:
    void showNewest(ScrollArea& scroll) const;

    std::size_t mostRows_ = kMostRows;
};

using ChatList = ChatListOf<ChatPtr>;
