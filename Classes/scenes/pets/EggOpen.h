#pragma once

#include "model/Records.h"
#include "ui/EngineNames.h"

#include <vector>

/// The full-screen presentation of a pet that was just obtained or raised. It plays by itself up to the stat card;
/// then a tap closes it. It reads the pet anew at each stage, so an evolution that is applied right after the
/// presentation was added shows the old form turning into the new one.
class EggOpen : public engine::Layer {
public:
    enum E_EGG_TYPE { kNewPet = 0, kBoost = 1, kEvolve = 2, kQuality = 3, kBreakThrough = 4 };
    enum E_SUCCEED_TYPE { kNoGrade = 0, kSuccess = 1, kGreatSuccess = 2, kSuperSuccess = 3 };

    /// Screens that reveal rewards wait while they have a child with this tag.
    static constexpr int kTag = 999;
    static constexpr int kZOrder = 999;

    /// Null for a null pet. Only a boost shows its grade; one outside 1 to 3 counts as a plain success.
    /// Closing an evolution, a quality step or a breakthrough also pops the main scene's top view.
    static EggOpen* create(E_EGG_TYPE type, const PetPtr& pet, E_SUCCEED_TYPE grade = kSuccess);

    /// Presents the pet above the host and enters its kind in the handbook, unless the player has had that kind
    /// before. Answers the presentation, or null when there is none.
    static EggOpen* showIfNew(Node* host, const PetPtr& pet, int zOrder = kZOrder);

    EggOpen(E_EGG_TYPE type, PetPtr pet, E_SUCCEED_TYPE grade);

    /// The experience to count up, in hundredths of a level, and the pets that were used up. Call before adding.
    void setValue(int gain, std::vector<PetPtr> materials);

    bool init() override;
    void onEnter() override;

private:
    void flyInMaterials();
    void boostLight();
    void afterMaterials();
    void startAni();
    void startLight();
    void startEvolutionLight();
    void starthalo();
    void aniPlayCB(engine::Skeleton& skeleton, const std::string& movement);
    void showPet(int zOrder);
    void revealPet();
    void showCard();
    void touchCallback(Widget* sender, TouchPhase phase);

    engine::Skeleton* createSkeleton(const std::string& name);
    void placeLight(engine::Skeleton* light, const std::string& movement);
    std::string bodyPicture() const;
    bool isUpgrade() const { return type_ >= kEvolve; }

    PetPtr pet_;
    E_SUCCEED_TYPE grade_;
    E_EGG_TYPE type_;
    /// Null when the pet is too common for a halo.
    const char* haloMovement_;
    int gain_ = 0;
    std::vector<PetPtr> materials_;
    bool started_ = false;
    bool cardShown_ = false;
    Widget* root_ = nullptr;
    Widget* eggPoint_ = nullptr;
};
