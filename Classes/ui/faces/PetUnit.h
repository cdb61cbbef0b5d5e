#pragma once

#include "model/Records.h"
#include "ui/EngineNames.h"

class Pet;

/// A place of the formation editor: a pedestal with a pet's living figure, its level and its element.
class PetUnit : public engine::Layer {
public:
    static constexpr int kCaptainSite = 1;
    static constexpr int kOffField = 6;

    /// The pet may be null.
    static PetUnit* create(const PetPtr& pet, int site);
    bool init() override;

    void setPet(const PetPtr& shown);
    void setSite(int place);
    void showPet(bool visible);
    /// The pedestal is lit, as a place to drop a pet on, unless it is `plain` and any figure on it is visible.
    void showGround(bool plain);
    bool touchIn(Vec2 world) const;

    PetPtr pet;
    Pet* figure = nullptr;
    int site = 127;

private:
    Widget* layout_ = nullptr;
};
