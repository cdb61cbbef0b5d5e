#pragma once

#include "pb/Forward.h"
#include "ui/GameDlg.h"
#include "ui/dialogs/RewardItem.h"

/// Lists what the player has received, one entry every half second. It closes only once all have been seen.
class RewardDlg : public GameDlg {
public:
    struct S_REWARD_ITEM {
        int id = 0;
        int count = 0;
        int level = 1; // a pet's quality or a badge's level
    };

    /// Amounts count only when above 0.
    struct S_REWARD_VALUE {
        int note125 = 0; // shows "tips_125"
        int note124 = 0; // shows "tips_124"
        int gold = 0;
        int diamond = 0;
        int exp = 0;
        int stamina = 0;
        int doubi = 0; // honour
        std::vector<S_REWARD_ITEM> pets{};
        std::vector<S_REWARD_ITEM> items{};
        std::vector<S_REWARD_ITEM> souls{};
        std::vector<S_REWARD_ITEM> pieces{};
        std::vector<S_REWARD_ITEM> badges{};
    };

    static const S_REWARD_VALUE ZERO;

    /// The parts of an award that most screens leave out; they can be combined with `|`.
    enum Extras : unsigned { kNoExtras = 0, kWithPieces = 1, kWithHonour = 2 };

    static S_REWARD_VALUE valueOf(const clientpackage::award_given& award, unsigned extras = kNoExtras);
    static S_REWARD_VALUE valueOf(const clientpackage::award_ungiven& award, unsigned extras = kNoExtras);

    /// Opens on the running scene. A dialog that stands for a queued push lets the next one show when it closes.
    /// False when it cannot be built.
    static bool show(const S_REWARD_VALUE& value, bool fromPush = false);

    void onEnter() override;
    void update(float dt) override;
    void menuAfterTouch(Button* button) override;

protected:
    struct Entry {
        RewardItem::Kind kind;
        int amount = 0;
        int id = 0;
        int level = 1;
    };

    /// Shows the value in a layout of which every button closes the dialog.
    bool open(const std::string& layout, const S_REWARD_VALUE& value);
    virtual void showEntry(const Entry& entry);
    virtual bool mayClose() const;

private:
    static std::vector<Entry> entriesOf(const S_REWARD_VALUE& value);
    int beat() const;
    void fitToEntries();

    std::vector<Entry> entries_;
    int shown_ = 0;
    float elapsed = 0;
    bool fromPush = false;
};

/// Shows the award of a completed raid, which the server pushes.
struct CompleteRaidTip {
    static bool show(const clientpackage::clientall& envelope);
};
