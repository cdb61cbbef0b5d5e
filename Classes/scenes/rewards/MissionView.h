#pragma once

#include "scenes/rewards/MissionLists.h"

/// The daily missions and the achievements, on two tabs. Opening a tab asks the server for its list.
class MissionView : public GameView {
public:
    enum Tab { kNoTab = -1, kAchievements = 0, kDaily = 1 };

    static MissionView* create() { return engine::create<MissionView>(); }

    void setDetail(float freeHeight, Vec2 origin) override;
    void menuAfterTouch(Button* button) override;
    void refresh() override;
    void changeType(int tab);

private:
    void askFor(Tab tab);

    int tab_ = kNoTab;
    ScrollArea* scroll_ = nullptr;
    MissionList* achievements_ = nullptr;
    DailyList* daily_ = nullptr;
};
