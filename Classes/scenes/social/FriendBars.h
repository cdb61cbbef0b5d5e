#pragma once

#include "model/Records.h"
#include "ui/lists/ListRow.h"

/// The stamina of one gift between friends.
constexpr int kStaminaPerGift = 5;

/// One row of a friends tab: the player's sex, face, name and level, and the tab's buttons.
template <class Bar>
class PlayerBar : public ListRow<Bar, PlayerPtr> {
public:
    using ListRow<Bar, PlayerPtr>::ListRow;

protected:
    /// Loads the row's layout and shows the player; false for a row that cannot be shown.
    bool showPlayer(const std::string& layout);
    /// Lets the rows below close the gap.
    void hideRow();
    Widget* card() const;

private:
    friend Bar;
    PlayerBar() = default;
};

/// A friend: the private chat, which shakes while the friend has unread lines, and the deletion.
class FriendBar : public PlayerBar<FriendBar> {
public:
    using PlayerBar::PlayerBar;
    bool init() override;
    void update(float dt) override;

private:
    void openChat();
    void askToDelete();

    Button* chatButton_ = nullptr;
};

/// A player who asks to be a friend.
class FriendBar_req : public PlayerBar<FriendBar_req> {
public:
    using PlayerBar::PlayerBar;
    bool init() override;

private:
    void answer(int op);
};

/// A friend who may still be given stamina today.
class FriendBar_sendlp : public PlayerBar<FriendBar_sendlp> {
public:
    using PlayerBar::PlayerBar;
    bool init() override;

private:
    void give();
};

/// A friend whose stamina gift waits.
class FriendBar_recvlp : public PlayerBar<FriendBar_recvlp> {
public:
    using PlayerBar::PlayerBar;
    bool init() override;

private:
    void take();
};
