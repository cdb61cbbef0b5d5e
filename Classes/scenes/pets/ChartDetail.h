#pragma once

#include "scenes/pets/PetSheet.h"

/// The handbook's card of a kind: its catalogue values, bonds, skills and evolution line.
class ChartDetail : public PetSheet {
public:
    /// Takes a handbook pet, whose inner id is its number. Null without one.
    static ChartDetail* create(const PetPtr& pet) { return engine::create<ChartDetail>(pet); }

    /// Shows the card on the main scene, in place of one that is open.
    static void open(const PetPtr& pet);

    explicit ChartDetail(PetPtr shown) : PetSheet(std::move(shown)) {}
    bool init() override;

private:
    void showDetail();
    void showEvolutionLine();
};
