#pragma once

#include "scenes/pets/PetUpgradeView.h"

// Each `create` gives null without a pet.

/// Evolves a pet into its next form, for soul stones, items and gold, once it has broken through often enough.
class PetExceeded : public PetUpgradeView {
public:
    static PetExceeded* create(const PetPtr& pet) { return engine::create<PetExceeded>(pet); }
    explicit PetExceeded(PetPtr upgraded) : PetUpgradeView(std::move(upgraded)) {}
    bool init() override;

private:
    void evolution() override;
};

/// Raises a pet's quality by one, and with it its stats and its level cap, for items and gold.
class PetQuality : public PetUpgradeView {
public:
    static PetQuality* create(const PetPtr& pet) { return engine::create<PetQuality>(pet); }
    explicit PetQuality(PetPtr upgraded) : PetUpgradeView(std::move(upgraded)) {}
    bool init() override;

private:
    Slot slotAt(int index) const override;
    void evolution() override;
};

/// Raises a pet's breakthrough level by one, for soul stones and gold.
class PetBreakThrough : public PetUpgradeView {
public:
    static PetBreakThrough* create(const PetPtr& pet) { return engine::create<PetBreakThrough>(pet); }
    explicit PetBreakThrough(PetPtr upgraded) : PetUpgradeView(std::move(upgraded)) {}
    bool init() override;

private:
    void evolution() override;
};
