#pragma once

#include "core/GameMapDelegate.h"
#include "engine/input/InputListener.h"
#include "engine/scene/ClipNode.h"
#include "map/MapPlayer.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

class MapGrid;

/// The visible map: tiles, cells and avatars around one centre place, cut to a rectangle. One finger drags it, two
/// scale it, and a tap goes to the cell below (MapLayerTouch.cpp). While a finger is down, nodes are only moved;
/// whatever has to be made or removed waits until it lifts.
class MapLayer : public engine::ClipNode {
public:
    using Place = GameMapDelegate::S_Map_Place;

    /// One thing on the map.
    struct S_MAP_INDEX {
        Place place;
        engine::Node* node = nullptr;
    };

    /// Tiles and cells have slightly different numbers of points to the degree.
    enum Measure { kTileMeasure = 0, kCellMeasure = 1 };

    /// The new layer becomes the current one. Null while another is current in grid mode.
    static MapLayer* create(engine::Rect area, Place centre);
    static MapLayer* getCurLayer() { return current_; }

    /// No place keeps the centre; while there is none, it takes the fix or the default place.
    void setCenterPlace(Place place, bool redraw);
    /// Where a place lies on the content node.
    static engine::Vec2 convertPos(Place place, Measure measure);

    void showPics();
    void showGrids();
    void showPlayers();
    /// Both answer whether it is on the layer afterwards. A tile that is not cached is asked for.
    bool showPicByPlace(Place place);
    bool showGridByPlace(Place place);

    /// The cell under a point of the screen.
    MapGrid* converGrid(engine::Vec2 point) const;
    void convertIdList(std::vector<std::string>& ids) const;

    /// What the screen lays over the rectangle's top and foot, in the layer's points. Players' cards and bubbles keep
    /// clear of it.
    void setCoveredAreas(std::vector<engine::Rect> areas);

    /// Scales the content; avatars keep their size.
    void setScale(float scale) override;
    /// Takes the map manager's scale and fills what that brings into sight.
    void followScale();

    bool init() override;
    void cleanup() override;

    virtual void onTouchesBegan(const engine::Touches& touches);
    virtual void onTouchesMoved(const engine::Touches& touches);
    virtual void onTouchesEnded(const engine::Touches& touches);
    virtual void onTouchesCancelled(const engine::Touches& touches);

    /// It outlives the layer, so that a new one opens where the last one was.
    static inline Place center_place;

private:
    /// The points that a cell's column and row take at the closest zoom.
    static constexpr engine::Size kCellSpan{168 * 2, 183 * 2};

    static engine::Node* nodeAt(const std::vector<S_MAP_INDEX>& entries, Place place);

    void listen();
    void pinch(const engine::Touch& first, const engine::Touch& second);
    void drag(const engine::Touch& touch);
    bool turnWheel(engine::Vec2 point, float steps);
    engine::Vec2 fromCentre(engine::Vec2 point) const;

    engine::Size coveredSize() const;
    bool isNear(engine::Vec2 position, engine::Size margin) const;
    /// True, and the change is noted for later, while a finger is down.
    bool mustWait();
    /// True when that has already redrawn this layer.
    bool takeDefaultPlace();
    /// Lays an avatar's card out inside the rectangle.
    void fitAvatar(engine::Node& avatar, MapCardFit fit = {}, std::span<const engine::Rect> cards = {}) const;
    void settleAvatars() const;
    MapCardFit roomForCard(MapPlayer& player, std::span<const engine::Node* const> placed) const;
    /// Where an avatar's card lies on the layer, while it is drawn.
    std::optional<engine::Rect> cardOf(const engine::Node& avatar) const;
    float overlapOf(const engine::Node& avatar, std::span<const engine::Node* const> placed) const;
    /// Where an avatar's standing point lies on the layer.
    engine::Vec2 standingOf(const engine::Node& avatar) const;

    static inline engine::WeakPtr<MapLayer> current_;

    std::vector<S_MAP_INDEX> tiles_;
    std::vector<S_MAP_INDEX> cells_;
    std::vector<S_MAP_INDEX> avatars_;
    engine::Rect area_;
    std::vector<engine::Rect> covered_;
    bool touching_ = false;
    bool gesture_ = false;
    bool outdated_ = false;
    engine::Node* content_ = nullptr;
};
