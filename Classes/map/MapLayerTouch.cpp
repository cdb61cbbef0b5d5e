// How the map layer answers fingers and the mouse wheel.

#include "map/GameMap.h"
#include "map/MapGrid.h"
#include "map/MapLayer.h"
#include "map/MapManager.h"

#include <cmath>

using namespace engine;

namespace {

/// Smaller moves, in points, are only a trembling finger.
constexpr float kLeastDrag = 5;
constexpr float kLeastPinch = 10;

} // namespace

void MapLayer::listen()
{
    // The handlers capture this layer's bare pointer, so the listener must not call them once the
    // layer is gone.
    InputListener& listener = addListener();
    listener.touchesBegan = [this](const Touches& touches) { onTouchesBegan(touches); };
    listener.touchesMoved = [this](const Touches& touches) { onTouchesMoved(touches); };
    listener.touchesEnded = [this](const Touches& touches) { onTouchesEnded(touches); };
    listener.touchesCancelled = [this](const Touches& touches) { onTouchesCancelled(touches); };
    listener.wheel = [this](Vec2 point, float steps) { return turnWheel(point, steps); };
}

// Every finger that lands starts afresh, a second one too. The layer stays in the scene, hidden, while the shop
// covers it.
void MapLayer::onTouchesBegan(const Touches&)
{
    gesture_ = false;
    // A touch that begins while the layer is hidden stays ignored to its end, since the move and
    // end handlers both test this flag.
    touching_ = isShown();
}

void MapLayer::onTouchesMoved(const Touches& touches)
{
    if (!touching_)
        return;
    if (touches.size() >= 2)
        pinch(touches[0], touches[1]);
    else if (touches.size() == 1)
        drag(touches.front());
}

void MapLayer::onTouchesEnded(const Touches& touches)
{
    if (!touching_)
        return;
    // Cleared before the redraw below: while it is set, mustWait() would put the same work off
    // again.
    touching_ = false;
    if (gesture_ || outdated_) {
        setScale(MapManager::getInstance()->scale);
        setCenterPlace(center_place, true);
    }
    // A tap may follow a redraw made only for outdated_, so the cell is looked up afterwards,
    // among the nodes that stand now.
    if (gesture_ || touches.size() != 1)
        return;
    if (MapGrid* cell = converGrid(touches.front().location))
        cell->touchWithGrid();
}

void MapLayer::onTouchesCancelled(const Touches& touches)
{
    // Counting as a gesture, a cancelled touch still gets the closing redraw but never taps a
    // cell.
    gesture_ = true;
    onTouchesEnded(touches);
}

void MapLayer::pinch(const Touch& first, const Touch& second)
{
    MapManager& manager = *MapManager::getInstance();
    // How much further apart the fingers are than at the last move. From 100 to 115 points gives
    // 15, which is over 10 and adds one scale step; a growth of 60 adds one step too.
    const float growth = first.location.distanceTo(second.location) - first.previous.distanceTo(second.previous);
    if (growth < -kLeastPinch)
        manager.descScale();
    else if (growth > kLeastPinch)
        manager.addScale();
    gesture_ |= std::abs(growth) > kLeastPinch;
    setScale(manager.scale);
}

void MapLayer::drag(const Touch& touch)
{
    // The threshold holds only until the drag has begun; after that even the smallest move counts,
    // so the map follows smoothly.
    if (!gesture_ && touch.delta().length() < kLeastDrag)
        return;
    gesture_ = true;
    const MapManager& manager = *MapManager::getInstance();
    const Vec2 tiles = touch.delta() / MapManager::kTileSide;
    // The centre moves against the finger so that the content moves with it: 128 points to the
    // right are half a tile, and the centre goes half a tile's longitude west.
    setCenterPlace({center_place.latitude - tiles.y * manager.getFactorByZoom(MapManager::kTileLatitude),
                    center_place.longitude - tiles.x * manager.getFactorByZoom(MapManager::kTileLongitude)},
                   false);
}

bool MapLayer::turnWheel(Vec2 point, float steps)
{
    if (!isShown() || !area_.contains(fromCentre(point) + area_.center()))
        return false;
    if (steps > 0)
        MapManager::getInstance()->addScale();
    else if (steps < 0)
        MapManager::getInstance()->descScale();
    // No finger has to lift after a wheel turn, so what comes into sight is filled at once. Only
    // the sign of steps matters.
    followScale();
    return true;
}

Vec2 MapLayer::fromCentre(Vec2 point) const
{
    return point - GameMap::getInstance()->framePosition - area_.center();
}

MapGrid* MapLayer::converGrid(Vec2 point) const
{
    // A hexagon reaches this far west of its cell's place, on average.
    constexpr double kOverhang = 0.000375;
    const MapManager& manager = *MapManager::getInstance();
    if (!manager.zoomShowsCells() || !area_.contains(fromCentre(point) + area_.center()))
        return nullptr;

    // Dividing by the scale gives unscaled content points: at scale 2, a tap 672 points right of
    // the centre is 336 here, one kCellSpan width, and so one column's longitude east.
    const Vec2 offset = fromCentre(point) / content_->scaleX();
    const Place place{center_place.latitude +
                          offset.y / kCellSpan.height * manager.getFactorByZoom(MapManager::kCellLatitude),
                      center_place.longitude +
                          offset.x / kCellSpan.width * manager.getFactorByZoom(MapManager::kCellLongitude) + kOverhang};
    // The cast is unchecked, so cells_ may hold nothing but MapGrid nodes.
    return static_cast<MapGrid*>(nodeAt(cells_, manager.alggPlace(place)));
}
