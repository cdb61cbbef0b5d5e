#pragma once

#include "ui/faces/Avatar.h"

/// The smaller avatar of lists, which opens the player's profile. With a map cell in place of a player it stands for
/// "more", and opens the list of that cell's visitors.
class PlayerFace : public Avatar {
public:
    static PlayerFace* create(const PlayerPtr& player = nullptr, const MapGridPtr& cell = nullptr)
    {
        return engine::create<PlayerFace>(player, cell);
    }
    PlayerFace(PlayerPtr shown, MapGridPtr cell) : Avatar(std::move(shown), kPlain), cell_(std::move(cell)) {}
    bool init() override;

protected:
    void faceCallback() override;

private:
    MapGridPtr cell_;
};
