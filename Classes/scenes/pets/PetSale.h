#pragma once

#include "scenes/pets/PetGridView.h"

/// Sells up to eight pets at a time for gold.
class PetSale : public PetGridView {
public:
    static PetSale* create() { return engine::create<PetSale>(); }
    bool init() override;
    void setDetail(float freeHeight, Vec2 origin) override;
    void refresh() override;
    void getListRet() override;

private:
    void sell();
};
