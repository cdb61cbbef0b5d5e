#pragma once

#include "ui/faces/StackFace.h"

/// The icon of a pet's soul stones, with a dot when there are enough to summon it.
class SoulFace : public StackFace<SoulFace, SoulPtr, GameData::S_DataPet> {
public:
    /// Null for an unknown kind of pet.
    static SoulFace* create(const SoulPtr& soul, int mode, Grid* grid = nullptr);
    static SoulFace* create(const std::string& pid, int mode);
    static SoulFace* create(int kind, int mode);
    using StackFace::StackFace;

    void setShowNum(int count) { showCount("stoneno", count, " "); }
    void addblackPic(bool shaded) { showPart("item_zhezhao", shaded); }

protected:
    bool initWithDetail() override;
    void faceCallback() override;
};
