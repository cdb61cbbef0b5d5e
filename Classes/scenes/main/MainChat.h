#pragma once

#include "ui/GameView.h"

#include "model/Records.h"

#include <array>

template <class Line>
class ChatListOf;
using ChatList = ChatListOf<ChatPtr>;

enum Chat_Sendtype : int { kChatWorld = 0, kChatNearby = 1, kChatSystem = 2 };

/// The chat panel, which slides up over the main scene. It shows one channel and adds its new lines one at a time.
class MainChat : public GameView {
public:
    /// Seconds until the next line may be sent. It runs down only while a panel is open.
    static inline float send_cd = 0;

    static MainChat* create() { return engine::create<MainChat>(); }
    bool init() override;

    void refresh() override;
    void update(float dt) override;
    void menuAfterTouch(Button* button) override;

    void ChatType(Chat_Sendtype chosen);
    void Chatsend();

private:
    bool findWidgets();
    void layOut(float height);
    /// Builds the list.
    void setDetail();
    using GameView::setDetail;
    void slideOut();
    Vec2 hiddenPlace() const;

    Chat_Sendtype channel = kChatWorld;
    std::array<Button*, 3> channelButtons{};
    ChatList* chatList = nullptr;
    ScrollArea* scroll_ = nullptr;
    Button* closeButton = nullptr;
    TextEntry* inputField = nullptr;
    /// Seconds until the next new line may slide in.
    float addDelay = 0;
};
