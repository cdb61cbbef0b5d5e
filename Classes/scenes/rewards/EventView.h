#pragma once

#include "scenes/rewards/AllEventBar.h"
#include "ui/GameDlg.h"

#include <array>
#include <ctime>
#include <optional>

class EventView;

/// The strip of tabs of the events dialog, with a mark on each that has something to claim.
class EventMenu : public GameDlg {
public:
    /// Puts its buttons into the dialog's layout.
    static EventMenu* show(EventView* view) { return engine::create<EventMenu>(view); }
    explicit EventMenu(EventView* view) : view_(view) {}
    bool init() override;

    void menuAfterTouch(Button* button) override;
    void update(float dt) override;

private:
    EventView* view_; // the parent
    std::array<Button*, UserEvent::kKindCount> tabs_{};
};

/// The limited-time events: a tab for each kind, which lists a header and a bar for each reward.
class EventView : public GameDlg, public ListDelegate<EventPtr> {
public:
    /// Its tag among the main scene's children.
    static constexpr int kTag = 117;

    /// The caller adds it to the scene; the bars follow with the server's answer.
    static EventView* show(int tab) { return engine::create<EventView>(tab); }
    explicit EventView(int tab) : tab_(tab) {}
    bool init() override;

    /// Asks for the progress of all events, and rebuilds the open tab when it arrives.
    void getViewInfo() { askForInfo(this); }
    /// The same for a dialog that may be gone: the model still takes the answer.
    static void askForInfo(const WeakPtr<EventView>& view);

    void refresh() override;
    void menuAfterTouch(Button* button) override;
    void update(float dt) override;
    void getListRet() override {}

    int tab() const { return tab_; }

    /// Set by a header whose period has run out, by its countdown or by the clock. The dialog clears it once the clock
    /// has the end behind, the server having been asked about that end once.
    static inline bool need_refresh = false;

    /// What the server has been asked about the end of a tab's period: once, when the clock has the end surely
    /// behind, since an answer from its last second would still hold the old period. The clock decides, not the
    /// header's countdown, which parts from it when the phone's clock is set or the game is away: a countdown that
    /// runs out first leaves the question open until the clock agrees. An answer that brings the same period again
    /// leaves it at that; a new period is asked about at its own end.
    struct Expiry {
        /// An end is surely behind this long after it.
        static constexpr int kPassedSeconds = 1;

        static bool isBehind(std::time_t end, std::time_t now) { return end + kPassedSeconds <= now; }

        /// Whether to ask now about the period that ends at `end`.
        bool ask(std::time_t end, std::time_t now);

        std::optional<std::time_t> askedAbout;
    };

private:
    void selectTab(int tab, Button* button);
    void scrollTabs(float percent);

    int tab_;
    Ptr<AllEventBar::List> bars_;
    ScrollArea* scroll_ = nullptr;
    std::array<Expiry, UserEvent::kKindCount> expiries_{};
};
