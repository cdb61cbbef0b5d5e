#pragma once

#include "ui/faces/Face.h"

/// The icon of an amount of money. Its mode is the currency; any other than these shows as gold.
class GoldFace : public Face {
public:
    enum Currency { kGold = 1, kDiamonds = 2, kDoubi = 6 };

    static GoldFace* create(int currency) { return engine::create<GoldFace>(currency); }
    explicit GoldFace(int currency) : Face(currency) {}
    bool init() override;

    void setShowNum(int amount) { showCount("jinbi_num", amount); }
};
