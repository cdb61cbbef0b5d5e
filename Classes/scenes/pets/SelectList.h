#pragma once

#include "scenes/pets/PetGridView.h"

/// The pet picker. Its mode decides which pets it lists and marks, and where a tapped one goes.
class SelectList : public PetGridView {
public:
    enum Mode {
        kBrowsing = 0,
        kTeamPlace = 1,
        kEvolution = 2,
        kStrengthening = 3,
        kFeeding = 4,
        kTeamPlaceOrNone = 5,
        kQuality = 10,
        kRelease = 11,
        kBreakThrough = 12,
    };

    /// A chooser hears the pick in place of the picker, and must outlive it.
    static SelectList* create(int mode, const PetPtr& pet, ListDelegate<PetPtr>* chooser, int marks);
    explicit SelectList(int mode) : mode_(mode) {}

    void setDetail(float freeHeight, Vec2 origin) override;
    void refresh() override;
    void getListRet() override;

private:
    void publishGuideAnchors() const;

    int mode_;
};
