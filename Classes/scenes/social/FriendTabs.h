#pragma once

#include "scenes/social/FriendBars.h"
#include "ui/GameView.h"

/// The rows of one friends tab, at the origin of the tab's scroll view.
template <class Bar>
class PlayerList : public Widget, public ListDelegate<PlayerPtr> {
public:
    static PlayerList* create(GameView* owner) { return engine::create<PlayerList>(owner); }
    explicit PlayerList(GameView* owner) : rows(Bar::List::create(this, owner)) { addChild(rows); }
    void getListRet() override {}

    typename Bar::List* rows;
};

using FriendList = PlayerList<FriendBar>;
using FriendList_req = PlayerList<FriendBar_req>;
using FriendList_sendlp = PlayerList<FriendBar_sendlp>;
using FriendList_recvlp = PlayerList<FriendBar_recvlp>;

/// A tab view: its layout, its scroll view and its list, which it refills from the model only when it is pushed and
/// after a bulk action.
template <class List>
class FriendTab : public GameView {
public:
    void refresh() override;

protected:
    /// Puts the rows of the model's list into the scroll view.
    void fillList(const std::vector<PlayerPtr>& players);
    void load(const std::string& layout, float freeHeight, Vec2 origin);
    void setEmpty(const char* picture, bool empty);

    virtual void readList(std::vector<PlayerPtr>& players) const = 0;
    virtual void showState(bool empty) = 0;

    List* list_ = nullptr;
    ScrollArea* scroll_ = nullptr;
};

class AllFriend : public FriendTab<FriendList> {
public:
    static AllFriend* create() { return engine::create<AllFriend>(); }
    void setDetail(float freeHeight, Vec2 origin) override;

private:
    void readList(std::vector<PlayerPtr>& players) const override;
    void showState(bool empty) override;
};

class AllFriend_req : public FriendTab<FriendList_req> {
public:
    static AllFriend_req* create() { return engine::create<AllFriend_req>(); }
    void setDetail(float freeHeight, Vec2 origin) override;

private:
    void readList(std::vector<PlayerPtr>& players) const override;
    void showState(bool empty) override;
};

class AllFriend_sendlp : public FriendTab<FriendList_sendlp> {
public:
    static AllFriend_sendlp* create() { return engine::create<AllFriend_sendlp>(); }
    void setDetail(float freeHeight, Vec2 origin) override;

private:
    void readList(std::vector<PlayerPtr>& players) const override;
    void showState(bool) override {}
    void giveAll();
};

class AllFriend_recvlp : public FriendTab<FriendList_recvlp> {
public:
    static AllFriend_recvlp* create() { return engine::create<AllFriend_recvlp>(); }
    void setDetail(float freeHeight, Vec2 origin) override;

private:
    void readList(std::vector<PlayerPtr>& players) const override;
    void showState(bool empty) override;
    void takeAll();
};
