#pragma once

#include "model/Records.h"
#include "ui/lists/ListRow.h"

#include <functional>
#include <map>

/// The players of an arena row whom the model does not hold yet. The server is asked once for each, and the answer
/// goes to the model alone; each frame shows those that have arrived, in rank order, up to the first still missing.
class ProfileWait {
public:
    /// The model's record of the player, after asking for it when there is none.
    static PlayerPtr lookUp(int playerId);

    /// The entry's player now, or once the model holds it.
    void show(const JJCPtr& entry, std::function<void(const PlayerPtr&)> shown);
    /// Call every frame; false once nothing waits.
    bool update();
    void clear() { waiting_.clear(); }

private:
    std::map<int, JJCPtr> waiting_;
    std::function<void(const PlayerPtr&)> shown_;
};

/// An arena row whose player may still be on its way: while it is on the screen it shows the player once it arrives.
template <class Bar>
class WaitingRow : public ListRow<Bar, JJCPtr> {
    using Row = ListRow<Bar, JJCPtr>;

public:
    using Row::Row;

    void onEnter() override
    {
        Row::onEnter();
        this->scheduleUpdate();
    }

    void onExit() override
    {
        this->unscheduleUpdate();
        waiting_.clear();
        Row::onExit();
    }

    void update(float) override { waiting_.update(); }

protected:
    ProfileWait waiting_;

private:
    // Built only as its own row class, through the list.
    friend Bar;
    WaitingRow() = default;
};
