#pragma once

#include "ui/faces/Face.h"

/// What the two faces of a player share: the portrait, the frame of the VIP level, the level and the sex.
class Avatar : public Face {
public:
    /// May be null.
    PlayerPtr player;

protected:
    Avatar(PlayerPtr shown, int mode) : Face(mode), player(std::move(shown)) {}

    void showPlayer();
    void showLevel(bool visible);
    void showSex(bool visible);
};
