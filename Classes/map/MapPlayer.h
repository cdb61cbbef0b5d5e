#pragma once

#include "model/Records.h"
#include "ui/EngineNames.h"

#include <optional>
#include <span>

/// How a player's card is drawn on the map: at a share of its size, and with its left and lower edges where asked,
/// else as near its own place as the frame allows. A card asked to lie lower than its own place hangs from its pointer.
struct MapCardFit {
    float scale = 1;
    std::optional<float> left;
    std::optional<float> bottom;
};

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
    /// at the top. A card drawn smaller keeps its pointer where the whole card has it, and one asked to stand
    /// elsewhere points as near its cell as it can. The card is drawn while more than a rim of its cell shows in the
    /// frame, or its pointer stays on its cell. The bubble opens over the card, or below it where it would leave the
    /// open frame above, and its box slides sideways, off the other players' `cards` where it can; where it fits
    /// neither way, it opens on the side where more of it shows. The own marker stays as it is.
    void fitInto(engine::Rect frame, float cellHeight, std::span<const engine::Rect> covered = {}, MapCardFit fit = {},
                 std::span<const engine::Rect> cards = {});
    /// Whether fitInto moved a shown card from its own place, or drew it smaller.
    bool isMovedAside() const;
    /// Where a shown card lies, in the avatar's points.
    std::optional<engine::Rect> cardBox() const;
    /// Where the card's pointer points, in the avatar's points.
    engine::Vec2 cardPointer() const;
    /// The lower edge, in the avatar's points, of a card drawn at that share of its size whose top is to lie at `top`:
    /// one that comes lower than its own place hangs from its pointer, and is taller by the pointer over it.
    float bottomUnder(float top, float scale) const;

private:
    /// Where fitInto puts things, in the card's and the bubble holder's parent.
    struct Placing {
        engine::Vec2 card;
        bool hanging = false;
        float tipX = 0;
        bool shown = true;
        engine::Vec2 holder;
        bool bubbleBelow = false;
        float bubbleTipX = 0;
        engine::Rect box;
        engine::Vec2 pointed;
        bool moved = false;
    };

    /// The lower left corner of the card at its own place, drawn at that share of its size.
    engine::Vec2 homeCorner(float scale) const;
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
