#pragma once

#include "pb/Forward.h"
#include "scenes/pets/FeedTip.h"
#include "scenes/pets/PetSheet.h"

/// Feeds a pet fruits, each kind of which raises one of its five attributes by a feed level.
class PetNewFeed : public PetSheet {
public:
    /// A dialog that was opened from the pet's details goes back to them. Null without a pet.
    static PetNewFeed* create(const PetPtr& pet, bool fromDetail)
    {
        return engine::create<PetNewFeed>(pet, fromDetail);
    }
    PetNewFeed(PetPtr shown, bool fromDetail) : PetSheet(std::move(shown)), fromDetail_(fromDetail) {}
    bool init() override;

private:
    bool showFeed();
    void showDetail();
    void showFeedDetail();
    void showProgress(int attribute);
    void showFruit(int attribute);
    void leave();

    void feed(int attribute);
    void feedShowInfo();
    void onFed(const clientpackage::clientall& reply);
    void showResult(int grade);
    FeedTip::State stateNow() const;

    bool fromDetail_;
    Widget* board_ = nullptr;
    Widget* resources_ = nullptr;

    /// From the tap until the tip or a failure; further taps on the feed buttons are ignored meanwhile.
    bool feeding_ = false;
    int attribute_ = 0;
    /// The chosen attribute as the tap found it, and as the reply left it.
    FeedTip::State before_data;
    FeedTip::State now_data;
};
