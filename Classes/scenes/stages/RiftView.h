#pragma once

#include "scenes/stages/Campaign.h"
#include "ui/GameDlg.h"
#include "ui/lists/ListRow.h"

/// The banner of a rift, and the base of the other two kinds of entry.
class RiftBar : public ListRow<RiftBar, GameData::S_Data_Rift> {
public:
    /// An entry's `list_kind`. A daily chapter's `list_index` is its place among today's.
    enum Kind { kRift = 0, kDailyChapter = 1, kTower = 2 };

    /// Makes the bar of the entry's kind; null for an entry that has no banner.
    static RiftBar* create(const GameData::S_Data_Rift& entry, List* in);
    RiftBar(const GameData::S_Data_Rift& entry, List* in) : ListRow(entry, in) {}

    bool init() override;
    virtual void btnCallback();

protected:
    /// Loads the layout of that name, whose button is named alike.
    bool loadBanner(const std::string& name);
};

/// The banner of a daily chapter.
class RiftDayBar : public RiftBar {
public:
    static RiftDayBar* create(const campaign::Chapter& chapter, List* in)
    {
        return engine::create<RiftDayBar>(chapter.ID, in);
    }
    RiftDayBar(int chapter, List* in) : RiftBar({.list_kind = kDailyChapter}, in), chapter_(chapter) {}

    bool init() override;
    void btnCallback() override;

private:
    int chapter_;
};

/// The banner of the tower.
class RiftPagodaBar : public RiftBar {
public:
    static RiftPagodaBar* create(List* in) { return engine::create<RiftPagodaBar>(in); }
    explicit RiftPagodaBar(List* in) : RiftBar({.list_kind = kTower}, in) {}

    bool init() override { return loadBanner("shenmo_butten"); }
    void btnCallback() override;
};

/// The challenges beside the story: today's daily chapters, the rifts and the tower.
class RiftView : public GameView, public ListDelegate<GameData::S_Data_Rift> {
public:
    enum Dialog { kRiftDialog = 1, kDailyDialog = 2, kTowerDialog = 3 };

    /// Null, with a prompt, for a player who is too low for all of them.
    static RiftView* create() { return engine::create<RiftView>(); }

    /// Opens a `Dialog` for that rift or daily chapter, or says that it is not open.
    static void showLeveLDlg(int id, int kind);

    bool init() override;
    void refresh() override;
    void getListRet() override {}

    /// The rift or tower whose purchase or fight is under way.
    static inline int Cur_RiftID = 0;

private:
    Ptr<RiftBar::List> list_;
};

/// Adds the dialog to the main scene; for a null one, says that it is not open.
void openChallengeDialog(GameDlg* dialog);
