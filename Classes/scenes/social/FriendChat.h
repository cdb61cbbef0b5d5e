#pragma once

#include "model/Records.h"
#include "scenes/main/ChatBar.h"
#include "ui/GameDlg.h"

/// The private chat with one friend: the lines so far, newest at the bottom, and each new one slid in as the model
/// receives it. While it is open it takes the friend's unread lines, so that no mark shakes for them.
class FriendChat : public GameDlg {
public:
    static constexpr int kLongestLine = 80;

    /// Set to 0 whenever a chat opens.
    static inline int Chat_Num = 0;

    /// Null when the dialog cannot be built.
    static FriendChat* create(const PlayerPtr& player);

    bool init() override;
    void setDetail();
    using GameDlg::setDetail;
    void refresh() override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

private:
    bool build(const PlayerPtr& player);
    void sendLine();

    PlayerPtr friend_;
    TextEntry* input_ = nullptr;
    std::string lastSent_;
    ScrollArea* scroll_ = nullptr;
    ChatListOf<FriendChatPtr>* chatList_ = nullptr;
    /// Seconds until the next batch of new lines may slide in.
    float slideCountdown_ = 0;
};
