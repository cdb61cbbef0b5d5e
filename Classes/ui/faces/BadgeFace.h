#pragma once

#include "ui/faces/StackFace.h"

/// The icon of a badge, with its level. A marked one is shaded.
class BadgeFace : public StackFace<BadgeFace, BadgePtr, GameData::S_DataBadge> {
public:
    /// Null for an unknown badge.
    static BadgeFace* create(const BadgePtr& badge, int mode, Grid* grid = nullptr);
    static BadgeFace* create(int badgeId, int level, int mode);
    using StackFace::StackFace;

    void addblackPic(bool shaded) { showPart("huizahng_zhezhao", shaded); }

protected:
    bool initWithDetail() override;
};
