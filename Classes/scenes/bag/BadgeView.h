#pragma once

#include "ui/GameDlg.h"
#include "ui/LayoutWidget.h"
#include "ui/faces/BadgeFace.h"
#include "ui/lists/FaceList.h"

#include <array>

/// The badge collection: every badge, owned ones bright, with the panel of the chosen one.
class PackBadgeList : public engine::Widget, public ListDelegate<BadgePtr> {
public:
    using Grid = FaceList<BadgeFace, BadgePtr>;
    static PackBadgeList* create() { return engine::create<PackBadgeList>(); }

    void getListRet() override;
    void reload();

    WeakPtr<class BadgeView> view;
    Ptr<Grid> grid;
};

/// The four badge slots, which open with the role level, the collection and the chosen badge. What is worn reaches the
/// server when the view is left.
class BadgeView : public GameView {
public:
    static constexpr int kSlots = 4;
    /// The role level that opens each slot.
    static const std::array<int, kSlots> open_lv;

    static BadgeView* create() { return engine::create<BadgeView>(); }
    static int openSlots(int level);

    bool init() override;
    void setDetail(float freeHeight, Vec2 origin) override;
    void refresh() override;
    void menuAfterTouch(Button* button) override;
    void onExit() override;

    /// Wears the chosen badge in the first empty open slot, or takes it off; true when a slot changed.
    bool wear_or_strip_forbadge(bool wear);
    void team_refresh();
    /// Fills the panel from the chosen badge, and shows it only while there is one.
    void showInfo();
    void unchoose();

private:
    bool isWorn(const BadgePtr& badge) const;
    void sendSlots() const;

    std::vector<BadgePtr> slots_;
    bool built_ = false;
    Ptr<PackBadgeList> list_;
    Ptr<Widget> info_;
};

/// Raises a badge by one level.
class BadgeBoost : public GameDlg {
public:
    static BadgeBoost* create(const BadgePtr& badge, BadgeView* view, int mode)
    {
        return engine::create<BadgeBoost>(badge, view, mode);
    }
    BadgeBoost(BadgePtr badge, BadgeView* view, int);

    bool init() override;
    void showDetail();

private:
    void upgrade();
    void playBoostAni();
    void aniPlayCB();

    BadgePtr badge_;
    WeakPtr<BadgeView> view_;
};

/// Tells the new level of a badge.
class BoostSucceedTip : public GameDlg {
public:
    static BoostSucceedTip* create(const BadgePtr& badge) { return engine::create<BoostSucceedTip>(badge); }
    explicit BoostSucceedTip(BadgePtr badge) : badge_(std::move(badge)) {}
    bool init() override;

private:
    BadgePtr badge_;
};
