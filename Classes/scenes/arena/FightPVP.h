#pragma once

#include "scenes/arena/Profiles.h"
#include "ui/lists/ListRow.h"

/// One opponent: rank, level, name and portrait, and the challenge.
class challengeBar : public WaitingRow<challengeBar> {
public:
    using WaitingRow::WaitingRow;
    bool init() override;

    /// Challenges, or first offers the tries or the end of the cool-down that the challenge lacks.
    void btnCallback();
    /// Shows the portrait now, or once the model holds the player.
    void playerinfo();

private:
    Widget* panel_ = nullptr;
};

/// The opponents of the last list that the server sent.
class challengeList : public ListDelegate<JJCPtr> {
public:
    void getListRet() override {}

    Ptr<challengeBar::List> list = challengeBar::List::create(this);
};

/// The five players whom the player may challenge, with the tries left and the cool-down.
class FightPVP : public GameView {
public:
    static constexpr int kOpponents = 5;
    static constexpr int kPrice = 50;

    static FightPVP* create() { return engine::create<FightPVP>(); }

    /// Who offered a purchase: the view's own buttons also log the cool-down's price and end the cool-down with
    /// new tries; a challenge that lacked them does neither.
    enum class Offer { ByView, ByRow };

    /// Asks to buy the end of the cool-down, or more tries.
    static void buyCoolDown(Offer from);
    static void buyTries(Offer from);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void setDetail(float freeHeight, Vec2 origin) override;
    void refresh() override;

private:
    void newOpponents();
    /// Shows or hides a button, with its taps, when it differs from the wish.
    static void offer(Widget* button, bool shown);

    challengeList challengeList_;
    Widget* panel_ = nullptr;
    int shownTries_ = -1;
};
