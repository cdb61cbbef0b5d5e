#pragma once

#include "model/GameUser.h"
#include "ui/LayoutWidget.h"
#include "ui/lists/ItemList.h"

/// A row of the missions view: one large button that tells what to do, how far the player is and what it earns.
class TaskRow : public LayoutWidget {
public:
    /// The layouts of one tab's rows, and the names in them.
    struct Look;

    /// A tap on the row.
    virtual void btnCallback() = 0;

protected:
    struct Content {
        std::string name;
        std::string text;
        bool completed = false;
        int progress = 0;
        int goal = 1;
        int exp = 0;
        int amount = 0;
    };

    explicit TaskRow(const TemplateList* list) : view_(list ? list->owner : nullptr) {}

    bool show(const Look& look, const Content& content);
    /// A mission's or an achievement's experience is only mentioned when there is some.
    void showExp(int exp);
    /// The reward picture of a table's row, by its award kind.
    void showReward(const Look& look, int type, int id);

    WeakPtr<GameView> view_;
};

/// A row of the daily tab; by itself, a daily mission.
class DailyBtn : public TaskRow {
public:
    using State = GameUser::S_User_MissionState;
    using List = ItemList<DailyBtn, State>;

    /// The row of the state's kind; null for one that is not to be shown now.
    static DailyBtn* create(const State& state, List* list);
    explicit DailyBtn(List* list, const State& state = {}) : TaskRow(list), state_(state) {}
    bool init() override;
    void btnCallback() override;

private:
    State state_;
};

/// A time of day in which stamina is given away.
class GetLPBtn : public DailyBtn {
public:
    static GetLPBtn* create(const GameData::S_DataGetLP& window, List* list)
    {
        return engine::create<GetLPBtn>(window, list);
    }
    GetLPBtn(GameData::S_DataGetLP window, List* list) : DailyBtn(list), window_(std::move(window)) {}
    bool init() override;
    void btnCallback() override;

private:
    GameData::S_DataGetLP window_;
    bool claimable_ = false;
};

/// The month card's daily diamonds, or the way to the shop that sells it.
class MoonCardBtn : public DailyBtn {
public:
    static MoonCardBtn* create(List* list) { return engine::create<MoonCardBtn>(list); }
    using DailyBtn::DailyBtn;
    bool init() override;
    void btnCallback() override;
};

/// An achievement.
class MissionBtn : public TaskRow {
public:
    using State = GameUser::S_User_AchiveState;
    using List = ItemList<MissionBtn, State>;

    /// Null while the player's level is too low for it.
    static MissionBtn* create(const State& state, List* list) { return engine::create<MissionBtn>(state, list); }
    MissionBtn(const State& state, List* list) : TaskRow(list), state_(state) {}
    bool init() override;
    void btnCallback() override;

    int id() const { return state_.row->ID; }

private:
    State state_;
};
