#pragma once

#include "ui/faces/Avatar.h"

/// A player's avatar, which can open a profile. The own player's follows a change of avatar.
class PlayerIcon : public Avatar {
public:
    /// Modes 3 and 4 act like `kProfile`; any other takes no taps.
    enum IconMode { kProfile = 1, kOwnProfile = 2 };

    /// Without a player the icon shows the default portrait alone.
    static PlayerIcon* create(const PlayerPtr& player, int mode) { return engine::create<PlayerIcon>(player, mode); }
    static PlayerIcon* create(int playerId);
    PlayerIcon(PlayerPtr shown, int mode) : Avatar(std::move(shown), mode) {}
    bool init() override;

    /// The roaming mark only ever shows on another player who roams.
    void Visible(bool sex, bool roaming, bool level);
    /// Shows the portrait of a kind of pet.
    void addPlayerpic(int kind);

    void update(float dt) override;

protected:
    void faceCallback() override;

private:
    int shownIcon = 0;
};
