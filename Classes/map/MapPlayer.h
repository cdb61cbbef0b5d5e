#pragma once

#include "model/Records.h"
#include "ui/EngineNames.h"

/// A player standing on the map: a face on a pin, with a talk bubble that can open over it. The own player is only a
/// marker.
class MapPlayer : public engine::Layer {
public:
    /// Null without a player.
    static MapPlayer* create(const PlayerPtr& player);

    bool init() override;
    /// False without a player, or when it has one already.
    bool initWithDetail(const PlayerPtr& player);

    void onEnter() override;
    void onExit() override;

    /// A player without an introduction says nothing.
    void showWord();
    void hideWord();

private:
    void addPin();
    void animateBubble(const char* movement, int rise);
    void addBubble();

    PlayerPtr player_;
    Widget* holder_ = nullptr;
};
