#pragma once

#include "model/Records.h"
#include "pb/Forward.h"
#include "ui/GameDlg.h"

/// Asks before a pet is released for soul stones, and then shows the stones.
class PetExploed : public GameDlg {
public:
    /// Null without a pet.
    static PetExploed* create(const PetPtr& pet) { return engine::create<PetExploed>(pet); }
    explicit PetExploed(PetPtr pet) : pet_(std::move(pet)) {}

    bool init() override;
    void menuAfterTouch(Button* button) override;
    void netExploed(const clientpackage::award_given& award);

private:
    void release();

    PetPtr pet_;
};
