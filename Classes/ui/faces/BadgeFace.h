#pragma once

#include "ui/faces/StackFace.h"

/// The icon of a badge, with its level. A marked one shows as a silhouette.
class BadgeFace : public StackFace<BadgeFace, BadgePtr, GameData::S_DataBadge> {
public:
    /// Null for an unknown badge.
    static BadgeFace* create(const BadgePtr& badge, int mode, Grid* grid = nullptr);
    static BadgeFace* create(int badgeId, int level, int mode);
    using StackFace::StackFace;

    /// A badge not had yet: its mark, and the badge as a silhouette.
    void addblackPic(bool shaded)
    {
        showPart("huizahng_zhezhao", shaded);
        showSilhouette("huizhang_item", "huizhang_unseen", shaded);
    }

protected:
    bool initWithDetail() override;
};
