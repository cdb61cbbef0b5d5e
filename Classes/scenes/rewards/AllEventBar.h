#pragma once

#include "model/Records.h"
#include "model/records/UserEvent.h"
#include "pb/Forward.h"
#include "ui/LayoutWidget.h"
#include "ui/lists/ItemList.h"

class EventView;
struct EventKindInfo;

/// A bar of the events dialog: a tab's header with its countdown, or one reward with its button.
class AllEventBar : public LayoutWidget {
public:
    using List = ItemList<AllEventBar, EventPtr>;

    /// The bar of the copy's kind; an empty one for an unknown kind.
    static AllEventBar* create(const EventPtr& event, List* list);
    AllEventBar(EventPtr event, List* list) : event_(std::move(event)), list_(list) {}
    bool init() override;

    /// Counts a header down, and raises the question of its end from its last second, or as soon as the clock has
    /// the end behind. It goes on raising it while it is shown: the dialog asks once, when the clock agrees.
    void update(float dt) override;

    /// Claims or buys the row.
    void startEventOp();
    void buyEventTicketOp();

protected:
    using Reward = UserEvent::Rows::Reward;

    /// The base shows the description and the amount reached, and starts the countdown.
    virtual void showHeader();
    /// The header's text for the amount reached, if the kind has one.
    virtual std::string_view achievedName() const { return {}; }
    /// The position counts from 0 and lies within the kind's rows.
    virtual void showRow(std::size_t /*position*/) {}
    /// A tap on the action button.
    virtual void menuCallback() { startEventOp(); }

    void showDescription();
    /// A row that is claimed once the progress has reached its target.
    void showGoal(const Reward& row, int target, std::string_view targetName, std::string_view missingName);
    /// Fills the slots that are named by the prefix and a number from 1.
    void showIcons(const Reward& row, std::string_view slotPrefix);
    void offerRow(const Reward& row, std::string_view buttonName);
    void setActionButton(std::string_view name, bool usable);

    /// Asks whether to leave the dialog for the recharge shop.
    static void offerVip();

    EventPtr event_;
    /// The diamonds that the action costs, for the analytics.
    int spend_ = 0;

private:
    const EventKindInfo& kind() const;
    EventView* view() const;
    void showTimeLeft();

    WeakPtr<List> list_;
    // A float would lose a frame's time against the weeks that an event lasts.
    double timeLeft_ = 0;
    Widget* actionButton_ = nullptr;
    int requestIndex_ = 0;
};
