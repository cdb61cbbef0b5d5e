#pragma once

#include "pb/Forward.h"
#include "scenes/pets/PetGridView.h"

/// Strengthens a pet, the delegate's current one, with up to eight others, and previews the level that it would reach.
class PetBoost : public PetGridView {
public:
    /// Null without a pet.
    static PetBoost* create(const PetPtr& pet) { return engine::create<PetBoost>(pet); }
    explicit PetBoost(PetPtr pet) { currentItem = std::move(pet); }

    bool init() override;
    void setDetail(float freeHeight, Vec2 origin) override;
    void refresh() override;
    void getListRet() override;
    void menuAfterTouch(Button* button) override;
    void boost();

private:
    /// Presents a success and applies it to the model.
    static void netboost(const clientpackage::clientall& reply, const PetPtr& pet,
                         const std::vector<PetPtr>& materials);

    void confirm();
    void showLevel(int gain);
};
