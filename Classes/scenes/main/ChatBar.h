#pragma once

#include "model/Records.h"
#include "ui/LayoutWidget.h"
#include "ui/lists/ItemList.h"

/// One line of a chat, with its sender's face and name. A sender whom the model does not know is asked for, and filled
/// in when the answer has come.
class ChatBar : public LayoutWidget {
public:
    static ChatBar* create() { return engine::create<ChatBar>(); }
    static ChatBar* create(const ChatPtr& line, ItemList<ChatBar, ChatPtr>* list);

    /// Shows that player as the sender; false when the model does not know them.
    bool show(int playerId);
    void update(float dt) override;

private:
    bool showAnnouncement();
    bool showTalk();
    void playerinfo();

    ChatPtr chat;
};

/// The lines of one channel inside a scroll view, the newest at the bottom.
class ChatList : public Widget, public ListDelegate<ChatPtr> {
public:
    static constexpr std::size_t kMostRows = 20;

    static ChatList* create() { return engine::create<ChatList>(); }
    bool init() override;

    /// Builds the rows of `itemList` anew.
    void showIn(ScrollArea& scroll);
    /// Slides one more line in, and returns the seconds that this takes.
    float append(const ChatPtr& line, ScrollArea& scroll);
    void getListRet() override {}

    ItemList<ChatBar, ChatPtr>* rowList = nullptr;

private:
    void showNewest(ScrollArea& scroll) const;
};
