#pragma once

#include "model/Records.h"
#include "ui/GameDlg.h"
#include "ui/lists/FaceList.h"

class PlayerIconFace;

/// The profile of a player, fetched from the server first. The own one edits the introduction, which is sent when the
/// dialog leaves the screen; another player's offers a friend request and a duel.
class UserInfoView : public GameDlg {
public:
    static constexpr int kZOrder = 10;
    static constexpr int kLongestIntroduction = 50;

    /// A null player is the own one.
    static void show(const PlayerPtr& player);

    static UserInfoView* create(const PlayerPtr& player) { return engine::create<UserInfoView>(player); }
    explicit UserInfoView(PlayerPtr player) : player_(std::move(player)) {}

    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    bool isOwn() const;
    void build();
    void showOwn(Widget* panel);
    void showOther(Widget* panel);
    void askToBefriend();
    void duel();

    PlayerPtr player_;
    std::string introduction_;
    TextEntry* introductionField_ = nullptr;
    bool introductionSent_ = false;
};

/// The choice of the own avatar among the kinds of the handbook.
class ChangeUserFace : public GameDlg, public ListDelegate<PetPtr> {
public:
    static constexpr int kZOrder = 15;
    enum Mode { kOwnAvatar = 0 };

    static ChangeUserFace* create(int mode, const PetPtr& pet, ListDelegate<PetPtr>* delegate, int sortMode);
    ChangeUserFace(int mode, PetPtr pet, ListDelegate<PetPtr>* delegate, int sortMode);

    bool init() override;
    void refresh() override;
    void getListRet() override;

private:
    int mode_;
    ListDelegate<PetPtr>* delegate_;
    int sortMode_;
    FaceList<PlayerIconFace, PetPtr>* faces_ = nullptr;
    ScrollArea* scroll_ = nullptr;
};

/// Offers friendship to the player who helped in a fight, on the battle scene. Either answer leaves the battle.
class addfriend : public GameDlg {
public:
    /// Null for no player, or for a friend; the caller adds the offer to its scene.
    static addfriend* show(const PlayerPtr& player);
    explicit addfriend(PlayerPtr player) : player_(std::move(player)) {}
    bool init() override;

private:
    void ask();
    static void leaveBattle();

    PlayerPtr player_;
};
