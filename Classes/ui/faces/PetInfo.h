#pragma once

#include "ui/faces/Face.h"

template <class Record>
class ListDelegate;

/// The card of one place in the team. A tap opens the choice of a pet for it, and a long press the pet's details.
class PetInfo : public Face {
public:
    /// Rooms 0 and 1 are the leader's and those above a member's. A room below `kAddMember` is a blank that is deaf.
    static constexpr int kAddMember = -1;
    static constexpr int kLeader = 1;

    /// The delegate may be null, and must outlive the card.
    static PetInfo* create(const PetPtr& pet, int room, ListDelegate<PetPtr>* delegate)
    {
        return engine::create<PetInfo>(pet, room, delegate);
    }
    PetInfo(PetPtr shown, int room, ListDelegate<PetPtr>* delegate);
    bool init() override;
    void update(float dt) override { holdTime += dt; }

    ListDelegate<PetPtr>* listDelegate;
    PetPtr pet;
    float holdTime = 0;

private:
    void showMember(const std::string& prefix);
    void touchCallback(engine::TouchPhase phase);
    void choosePet();

    int room_;
};
