#pragma once

#include "model/Records.h"
#include "ui/GameDlg.h"
#include "ui/dialogs/RewardDlg.h"
#include "ui/lists/ListRow.h"

/// One mail of the mailbox: title, sender, date, the days left and a mark for its state.
class MailBar_recvlp : public ListRow<MailBar_recvlp, MailPtr> {
public:
    using ListRow::ListRow;
    /// Null for a mail with id 0.
    static MailBar_recvlp* create(const MailPtr& mail, List* list);
    bool init() override;
    Node* playNewAni();

    /// The days left of a mail sent then, seen now: 30 on its sending day, counted in local calendar days.
    static int daysLeft(std::time_t sent, std::time_t now);

private:
    void open();

    Widget* newHolder_ = nullptr;
};

/// The rows of the mailbox.
class MailList_recvlp : public Widget, public ListDelegate<MailPtr> {
public:
    static MailList_recvlp* create(GameView* owner) { return engine::create<MailList_recvlp>(owner); }
    explicit MailList_recvlp(GameView* owner) : rows(MailBar_recvlp::List::create(this, owner)) { addChild(rows); }
    void getListRet() override {}

    MailBar_recvlp::List* rows;
};

/// The mailbox. It asks for the mails each time it is shown, and redraws on the frame after `Isrefresh` is set.
class MailView : public GameDlg {
public:
    static inline bool Isrefresh = false;

    /// The caller adds it to the scene.
    static MailView* setDetail();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void refresh() override;
    void update(float dt) override;
    void msgInfo();

    /// What a claim gave, for the reward dialog; a claim of several mails adds up the stacks of each item.
    static RewardDlg::S_REWARD_VALUE rewardOf(const clientpackage::award_given& given, bool mergeItems);

private:
    void claimAll();

    MailList_recvlp* list_ = nullptr;
    ScrollArea* scroll_ = nullptr;
};

/// The detail of one mail, with its attachments and their claim.
class MailAward : public GameDlg {
public:
    static MailAward* setDetail(const MailPtr& mail);
    explicit MailAward(MailPtr mail) : mail_(std::move(mail)) {}
    bool init() override;
    void refresh() override;

private:
    void showAttachments(Widget* bar);
    void claim();

    MailPtr mail_;
};
