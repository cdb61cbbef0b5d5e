#pragma once

#include "model/Records.h"
#include "ui/EngineNames.h"

#include <optional>
#include <span>

/// A player standing on the map: a face on a card that points at its cell, with a talk bubble that can open over it.
/// The own player is only a marker.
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

    /// Keeps the card and its bubble whole inside the map's frame, given in this avatar's points (its standing point
    /// is the origin), beside a cell of that height on the screen, and clear of what the screen lays over the frame's
    /// top and foot (`covered`, in the same points). Near an edge the card moves inwards, and hangs below its point
    /// at the top; the bubble opens below the card where it would leave the open frame above, and its box slides
    /// sideways. A card whose pointer could not stay on its own cell is not drawn: that cell is then all but out of
    /// sight. The own marker stays as it is.
    void fitInto(engine::Rect frame, float cellHeight, std::span<const engine::Rect> covered = {});
    /// Whether fitInto moved a shown card from its own place.
    bool isMovedAside() const;
    /// Where a shown card lies, in the avatar's points.
    std::optional<engine::Rect> cardBox() const;
    /// A card moved aside onto another one is not drawn, until the next fitInto.
    void giveWay();

private:
    /// Where fitInto puts things, in the card's and the bubble holder's parent.
    struct Placing {
        engine::Vec2 card;
        bool hanging = false;
        float tipX = 0;
        bool shown = true;
        engine::Vec2 holder;
        bool bubbleBelow = false;
        bool bubbleShown = true;
        float bubbleTipX = 0;
        engine::Rect box;
        bool moved = false;
    };

    void addPin();
    void animateBubble(const char* movement, int rise);
    void addBubble();
    void placeBubble();

    PlayerPtr player_;
    Widget* holder_ = nullptr;
    Widget* figure_ = nullptr;
    Widget* card_ = nullptr;
    std::optional<Placing> placing_;
};
