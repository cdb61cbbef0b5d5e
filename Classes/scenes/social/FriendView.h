#pragma once

#include "ui/GameDlg.h"

/// The friends screen: four tab buttons, a search by id and the nearby players, with marks on the tabs that have news.
/// Every tab asks the server for the friend lists first and opens once they have been applied to the model.
class FriendView : public GameView {
public:
    enum Tab { kFriends = 0, kRequests = 1, kGiftsToSend = 2, kGiftsReceived = 3 };

    static FriendView* create() { return engine::create<FriendView>(); }
    /// Pushes a friends view; for the gifts to send, that tab follows once the lists are in.
    static void JumpFriend(int tab);
    /// Asks for the lists and pushes the tab's view when the answer holds them.
    static void openTab(Tab tab);
    /// The world map with the players around, in place of the cells.
    static void showNearbyPlayers();

    void setDetail(float freeHeight, Vec2 origin) override;
    void refresh() override {}
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    Widget* requestsMark_ = nullptr;
    Widget* giftsMark_ = nullptr;
    Widget* friendsMark_ = nullptr;
};

/// The search for a player by id.
class FindFriend : public GameDlg {
public:
    static FindFriend* create() { return engine::create<FindFriend>(); }
    static void show();

    bool init() override;
    void onEnter() override;
    /// The leading digits of the text; 0 when there are none or they do not fit.
    int getinputnum() const;

private:
    void search();

    TextEntry* input_ = nullptr;
};
