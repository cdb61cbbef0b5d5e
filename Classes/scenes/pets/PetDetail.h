#pragma once

#include "scenes/pets/PetSheet.h"

struct PetGate;

/// All about an owned pet, with its lock and the buttons to every way of raising it.
class PetDetail : public PetSheet {
public:
    /// Null without a pet.
    static PetDetail* create(const PetPtr& pet) { return engine::create<PetDetail>(pet); }
    explicit PetDetail(PetPtr shown) : PetSheet(std::move(shown)) {}
    bool init() override;

private:
    void showDetail();
    void showUpgrades();
    void showLock();
    void toggleLock();
    void feed();

    /// Makes the button close the dialog and push that view of the pet.
    template <class View>
    void leadTo(const std::string& button, const PetGate& gate);
};
