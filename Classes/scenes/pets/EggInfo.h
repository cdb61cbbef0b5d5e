#pragma once

#include "model/GameUser.h"
#include "scenes/pets/EggOpen.h"

/// The stat card of a presentation. It slides in from the top, counts the experience bar and the stats up from the
/// model's pet snapshot, and ends with a banner that names the occasion.
class EggInfo : public engine::Layer {
public:
    /// The gain is in hundredths of a level. Null for a pet of no known kind.
    static EggInfo* create(const PetPtr& pet, int gain, EggOpen::E_EGG_TYPE type);

    EggInfo(PetPtr pet, int gain, EggOpen::E_EGG_TYPE type);

    /// Fast-forwards the count; false when nothing is left to count.
    bool goEnd();

    bool init() override;
    void update(float dt) override;
    void cleanup() override;

    /// The card that is alive.
    static inline WeakPtr<EggInfo> cur_info;

private:
    using Stats = GameUser::PetSnapshot;

    void showKind();
    void rewind();
    void count(float dt);
    void passLevel();
    void finish();
    void showStats(const Stats& stats);
    void showBanner(const char* movement, const char* sound);
    static void aniPlayCB(engine::Skeleton& banner, const std::string& movement);

    PetPtr pet_;
    EggOpen::E_EGG_TYPE type_;
    Stats before_;
    Stats after_;
    /// The highest level that the player's own level allows.
    int levelLimit_ = 0;
    int shownLevel_ = 0;
    int levelsCounted_ = 0;
    int remaining_;
    int percent_ = 0;
    /// The part of a hundredth that the last frame could not count.
    float carry_ = 0;
    Widget* panel_ = nullptr;
};
