/*
 * Lays tiles, cells and avatars on one content node whose origin is the centre of the map, and
 * clips them to the area. setCenterPlace drives it all: it settles the shared centre, drops the
 * old nodes on a redraw, and then has players, tiles and cells placed relative to that centre. The
 * three lists hold plain pointers to the content's children, so a list and its nodes must be
 * cleared together. While the layer is touched, existing nodes still move, but adding and removing
 * are put off. Whenever avatars move or the scale changes, each is fitted first and settleAvatars
 * then sorts out their cards.
 */
#include "map/MapLayer.h"

#include "core/MapCells.h"
#include "engine/base/Files.h"
#include "engine/gfx/Pictures.h"
#include "engine/scene/Polygon.h"
#include "engine/scene/Sprite.h"
#include "map/MapGrid.h"
#include "map/MapManager.h"
#include "map/MapPlayer.h"
#include "model/GameUser.h"

#include <algorithm>
#include <cmath>
#include <span>

using namespace engine;

namespace {

constexpr float kTileSide = MapManager::kTileSide;
constexpr int kCellZ = 1;
constexpr int kAvatarZ = 2;
constexpr int kOwnAvatarZ = 3;
/// From a cell's place to its middle, where an avatar stands.
constexpr Vec2 kAvatarOffset{84 - 23, 91};

MapManager& manager()
{
    return *MapManager::getInstance();
}

double factor(MapManager::E_MAP_FAT_KIND kind)
{
    return manager().getFactorByZoom(kind);
}

// Rounds up so that a started step counts: a length of 650 in steps of 200 gives 4.
int wholeSteps(float length, float step)
{
    return static_cast<int>(std::ceil(length / step));
}

Vec2 standingPoint(MapLayer::Place place)
{
    // The result is relative to the present centre, so it has to be worked out again whenever the
    // centre or the zoom changes.
    return MapLayer::convertPos(manager().alggPlace(place), MapLayer::kCellMeasure) + kAvatarOffset;
}

} // namespace

MapLayer* MapLayer::create(Rect area, Place centre)
{
    auto* layer = engine::create<MapLayer>();
    if (!layer)
        return nullptr;
    // Area and scale must be in place before setCenterPlace, which takes from them how far tiles,
    // cells and players reach.
    layer->area_ = area;
    layer->content_->setPosition(area.center());
    layer->setScale(manager().scale);
    layer->setStencil(Polygon::create(
        {area.origin, {area.right(), area.bottom()}, {area.right(), area.top()}, {area.left(), area.top()}}, kWhite));
    layer->setCenterPlace(centre, true);
    layer->listen();
    return layer;
}

bool MapLayer::init()
{
    // In player mode a second layer is let in and takes over as the current one while the first
    // may still exist.
    if (current_ && manager().mapMode)
        return false;
    content_ = Node::create();
    addChild(content_);
    current_ = this;
    return true;
}

void MapLayer::cleanup()
{
    // A newer layer may have taken over by now, and its pointer must survive the end of this one.
    if (current_ == this)
        current_ = nullptr;
    ClipNode::cleanup();
}

void MapLayer::setScale(float scale)
{
    // Only the content is scaled; the stencil and area_ keep their size. Avatars get the inverse,
    // so at 0.5 they are scaled by 2 and look the same as before.
    content_->setScale(scale);
    for (const S_MAP_INDEX& avatar : avatars_) {
        avatar.node->setScale(1 / scale);
        fitAvatar(*avatar.node);
    }
    settleAvatars();
}

// An avatar keeps its size on the screen, so its points are the layer's.
Vec2 MapLayer::standingOf(const Node& avatar) const
{
    // With the content at (300, 400) and scaled by 0.5, an avatar at (100, 50) stands at (350,
    // 425).
    return content_->position() + avatar.position() * content_->scaleX();
}

void MapLayer::fitAvatar(Node& avatar, MapCardFit fit, std::span<const Rect> cards) const
{
    const float rowHeight = cells::kHalfRow * 2 * kCellSpan.height / factor(MapManager::kCellLatitude);
    const Vec2 standing = standingOf(avatar);
    const auto fromStanding = [&](std::span<const Rect> areas) {
        std::vector<Rect> moved;
        for (const Rect& area : areas)
            moved.push_back({area.origin - standing, area.size});
        return moved;
    };
    // The card's edges, like all areas here, are turned from layer coordinates into distances from
    // the standing point. fit is a copy, so the caller can apply the same one again.
    if (fit.left)
        *fit.left -= standing.x;
    if (fit.bottom)
        *fit.bottom -= standing.y;
    static_cast<MapPlayer&>(avatar).fitInto({area_.origin - standing, area_.size}, rowHeight * content_->scaleX(),
                                            fromStanding(covered_), fit, fromStanding(cards));
}

void MapLayer::setCoveredAreas(std::vector<Rect> areas)
{
    if (areas == covered_)
        return;
    covered_ = std::move(areas);
    for (const S_MAP_INDEX& avatar : avatars_)
        fitAvatar(*avatar.node);
    settleAvatars();
}

std::optional<Rect> MapLayer::cardOf(const Node& avatar) const
{
    const std::optional<Rect> box = static_cast<const MapPlayer&>(avatar).cardBox();
    return box ? std::optional<Rect>({box->origin + standingOf(avatar), box->size}) : std::nullopt;
}

// How much of the cards that have their places the avatar's card lies on.
float MapLayer::overlapOf(const Node& avatar, std::span<const Node* const> placed) const
{
    // Overlaps are added up card by card: 10 x 20 on one and 5 x 20 on another make 300. A card
    // that is not shown counts as 0, on either side.
    const std::optional<Rect> box = cardOf(avatar);
    float overlap = 0;
    for (const Node* other : placed) {
        const std::optional<Rect> otherBox = other == &avatar || !box ? std::nullopt : cardOf(*other);
        if (const Rect both = otherBox ? otherBox->intersection(*box) : Rect{}; !both.empty())
            overlap += both.size.width * both.size.height;
    }
    return overlap;
}

// Beside what covers the map and beside the cards in its way, whole or smaller down to a size that still reads: of
// the places where the card lies on no other, the one where its pointer comes nearest its cell, counting a smaller
// size as that much further away. Where there is no room at all, the place where it lies on the least.
MapCardFit MapLayer::roomForCard(MapPlayer& player, std::span<const Node* const> placed) const
{
    constexpr float kScales[] = {1, 0.9f, 0.8f, 0.7f, 0.6f};
    constexpr float kGap = 4;
    /// How far, in points, a card's pointer may be moved from its cell rather than draw the card a tenth smaller.
    constexpr float kTenthSmaller = 20;

    MapCardFit best;
    // Expects the player to have been fitted with the default fit just before, since this measures
    // the card where it lies now. Pairs compare by overlap first and by distance only when the
    // overlaps are equal.
    std::pair<float, float> least{overlapOf(player, placed), 0};
    // A place that would leave the card's pointer off a cell that does not show hides the card: it is no room.
    const auto tryFit = [&](const MapCardFit& fit) {
        fitAvatar(player, fit);
        if (!cardOf(player))
            return;
        // A pointer 30 points off at scale 0.8 costs 30 + 0.2 * 10 * 20 = 70, so a full-size card
        // 60 points off wins over it.
        const std::pair<float, float> cost{overlapOf(player, placed),
                                           player.cardPointer().length() + (1 - fit.scale) * 10 * kTenthSmaller};
        if (cost < least) {
            least = cost;
            best = fit;
        }
    };
    if (least.first <= 0)
        return best;
    least.second = player.cardPointer().length();
    const Vec2 standing = standingOf(player);
    for (const float scale : kScales) {
        // Besides trying the plain place, this leaves the card drawn at the new scale, so that its
        // size can be measured below.
        tryFit({scale});
        const std::optional<Rect> shown = cardOf(player);
        if (!shown)
            continue;
        const Rect box = *shown;
        // Candidates are gathered before any is tried, because trying one moves the card they are
        // worked out from.
        std::vector<MapCardFit> candidates;
        for (const Rect& area : covered_) {
            // The card's left edge goes just past the area or a card's width before it: for an
            // area from 100 to 200 and a card 80 wide, that is 204 or 16.
            candidates.push_back({scale, area.right() + kGap});
            candidates.push_back({scale, area.left() - kGap - box.size.width});
        }
        for (const Node* other : placed) {
            const std::optional<Rect> otherBox = cardOf(*other);
            if (!otherBox || !otherBox->intersects(box))
                continue;
            candidates.push_back({scale, otherBox->right() + kGap});
            candidates.push_back({scale, otherBox->left() - kGap - box.size.width});
            candidates.push_back({scale, std::nullopt, otherBox->top() + kGap});
            // Lower than its own place the card hangs, which makes it taller.
            const float under = otherBox->bottom() - kGap - standing.y;
            // bottomUnder works from the standing point; adding standing.y gives a layer
            // coordinate again, which fitAvatar expects.
            candidates.push_back({scale, std::nullopt, standing.y + player.bottomUnder(under, scale)});
        }
        std::ranges::for_each(candidates, tryFit);
    }
    // The card still lies where the last candidate put it, so the best one has to be applied
    // again. Cards settled later measure their overlap against it.
    fitAvatar(player, best);
    return best;
}

// Cards at home keep their places; of the cards moved aside, those of cells further inside the frame choose first.
// Then, with every card in its place, the bubbles keep off the other cards where they can.
void MapLayer::settleAvatars() const
{
    std::vector<const Node*> placed;
    std::vector<std::pair<float, MapPlayer*>> moved;
    std::vector<std::pair<MapPlayer*, MapCardFit>> fits;
    for (const S_MAP_INDEX& avatar : avatars_) {
        auto* player = static_cast<MapPlayer*>(avatar.node);
        if (!player->isMovedAside()) {
            placed.push_back(player);
            fits.emplace_back(player, MapCardFit{});
            continue;
        }
        const Vec2 standing = standingOf(*player);
        // The nearest point of the area is the standing point itself when that is inside, which
        // gives a distance of 0; a cell 50 points beyond the right edge gives 50.
        const Vec2 nearest{std::clamp(standing.x, area_.left(), area_.right()),
                           std::clamp(standing.y, area_.bottom(), area_.top())};
        moved.emplace_back((standing - nearest).length(), player);
    }
    // Stable, so cells at equal distance, such as all those inside the area, keep the order of
    // avatars_.
    std::ranges::stable_sort(moved, {}, &std::pair<float, MapPlayer*>::first);
    for (const auto& [outside, player] : moved) {
        const MapCardFit fit = roomForCard(*player, placed);
        fits.emplace_back(player, fit);
        placed.push_back(player);
    }

    // A second pass is needed because the full set of cards is known only once the last one has
    // its place.
    for (const auto& [player, fit] : fits) {
        std::vector<Rect> cards;
        for (const Node* other : placed) {
            if (const std::optional<Rect> box = other == player ? std::nullopt : cardOf(*other))
                cards.push_back(*box);
        }
        fitAvatar(*player, fit, cards);
    }
}

void MapLayer::followScale()
{
    setScale(manager().scale);
    // Without a redraw the nodes are kept and moved to their new positions, and only missing ones
    // are added.
    setCenterPlace(center_place, false);
}

void MapLayer::setCenterPlace(Place place, bool redraw)
{
    // A valid place wins, then the centre already held, then the fix, then the default. When
    // takeDefaultPlace returns true, this layer has already been redrawn through the fix, and
    // going on would do it twice.
    if (place.isPlace())
        center_place = place;
    else if (!center_place.isPlace() && manager().fix().isPlace())
        center_place = manager().fix();
    else if (!center_place.isPlace() && takeDefaultPlace())
        return;

    // While touched, a redraw turns into a mere move of what is there, and mustWait notes that the
    // layer is outdated.
    redraw = redraw && !mustWait();
    if (redraw) {
        content_->removeAllChildren();
        tiles_.clear();
        cells_.clear();
        avatars_.clear();
        outdated_ = false;
    }
    // Without a centre no position can be worked out, so the layer stays empty.
    if (!center_place.isPlace())
        return;
    showPlayers();
    if (redraw) {
        const bool wasCompact = pictures::setCompact(true);
        showPics();
        pictures::setCompact(wasCompact);
    } else {
        showPics();
    }
    showGrids();
    // Comes last, when the new tiles have taken up the pictures they share with the old ones.
    if (redraw)
        pictures::purgeUnused();
}

// The default place becomes the fix, and the fix recentres the current layer with a full redraw.
bool MapLayer::takeDefaultPlace()
{
    manager().placeGet(MapManager::kDefaultPlace.latitude, MapManager::kDefaultPlace.longitude);
    if (current_ == this && center_place.isPlace())
        return true;
    // Here the fix did not recentre this layer, so the centre is set by hand and the caller goes
    // on to draw.
    if (!center_place.isPlace())
        center_place = manager().fix();
    return false;
}

Vec2 MapLayer::convertPos(Place place, Measure measure)
{
    // The factors are degrees per tile or per cell span. At 0.02 degrees of longitude per tile, a
    // place 0.03 east of the centre lies one and a half tile sides to the right.
    const double east = place.longitude - center_place.longitude;
    const double north = place.latitude - center_place.latitude;
    if (measure == kTileMeasure)
        return {east * kTileSide / factor(MapManager::kTileLongitude),
                north * kTileSide / factor(MapManager::kTileLatitude)};
    return {east * kCellSpan.width / factor(MapManager::kCellLongitude),
            north * kCellSpan.height / factor(MapManager::kCellLatitude)};
}

// Shrunken content has to reach beyond the rectangle to fill it.
Size MapLayer::coveredSize() const
{
    // An area of 600 x 400 at scale 0.5 needs 1200 x 800 of content; at scale 2 it stays 600 x
    // 400.
    return area_.size * (1 / std::min(content_->scaleX(), 1.0f));
}

bool MapLayer::isNear(Vec2 position, Size margin) const
{
    // Positions count from the middle of the area, hence the half. The margin lets in things whose
    // middle is outside but whose edge reaches in.
    const Vec2 half = coveredSize().center();
    return std::abs(position.x) <= half.x + margin.width && std::abs(position.y) <= half.y + margin.height;
}

bool MapLayer::mustWait()
{
    // The mark stays until a redraw clears it. Callers ask this last in their conditions, after
    // finding that there is something to do, so that a call with no work does not mark the layer.
    outdated_ |= touching_;
    return touching_;
}

Node* MapLayer::nodeAt(const std::vector<S_MAP_INDEX>& entries, Place place)
{
    // Entries are stored under snapped places, so tiles and cells are looked up only after the
    // same snapping.
    const auto found = std::ranges::find_if(
        entries, [&](const S_MAP_INDEX& entry) { return GameMapDelegate::placeEqual(entry.place, place); });
    return found == entries.end() ? nullptr : found->node;
}

// A square spiral, so that the tiles in the middle take the free download slots.
void MapLayer::showPics()
{
    for (const S_MAP_INDEX& tile : tiles_)
        tile.node->setPosition(convertPos(tile.place, kTileMeasure));

    const Size covered = coveredSize();
    // If the longer side covers four tiles, the spiral takes 4 + 3 = 7 turns. What lies too far
    // out is turned away by showPicByPlace.
    const int turns = wholeSteps(std::max(covered.width, covered.height), kTileSide) + 3;
    Place place = center_place;
    showPicByPlace(place);
    for (int length = 1; length <= turns; ++length) {
        // Odd lengths go west and then south, even ones east and then north: one west, one south,
        // two east, two north, three west, and so on around the centre.
        const int direction = length % 2 == 1 ? -1 : 1;
        for (int step = 0; step < length; ++step) {
            place.longitude += direction * factor(MapManager::kTileLongitude);
            showPicByPlace(place);
        }
        for (int step = 0; step < length; ++step) {
            place.latitude += direction * factor(MapManager::kTileLatitude);
            showPicByPlace(place);
        }
    }
}

bool MapLayer::showPicByPlace(Place place)
{
    // Snapping comes first, so steps that land within one tile find the same entry. False means
    // that no tile is shown there yet: it is out of reach, put off, or being fetched.
    place = manager().algiPlace(place);
    const Vec2 position = convertPos(place, kTileMeasure);
    if (Node* tile = nodeAt(tiles_, place)) {
        tile->setPosition(position);
        return true;
    }
    if (!isNear(position, {kTileSide / 2, kTileSide / 2}) || mustWait())
        return false;

    // Only the header is read here; the picture is decoded once, when it is first drawn.
    const std::string path = manager().getMapPicDir(place);
    const Picture picture = files::exists(path) ? pictures::find(path) : Picture{};
    if (!picture || picture.size().width < kTileSide) {
        // A narrow picture is a broken one; a download replaces what does not load at all.
        if (picture) {
            pictures::forgetFile(path);
            files::remove(path);
        }
        manager().startDownMapPic(place, true);
        return false;
    }
    // The stored picture is taller than a tile, so only a square of it is used.
    Sprite* tile = Sprite::create(picture.part({0, 0, kTileSide, kTileSide}));
    tile->setName("map_tile");
    tile->setPosition(position);
    content_->addChild(tile);
    tiles_.push_back({place, tile});
    return true;
}

void MapLayer::showGrids()
{
    for (const S_MAP_INDEX& cell : cells_)
        cell.node->setPosition(convertPos(cell.place, kCellMeasure));

    // Cells that are not wanted are removed, not hidden. During a touch they stay where they are
    // until a later call.
    if (!manager().fillGrid || !manager().zoomShowsCells()) {
        if (cells_.empty() || mustWait())
            return;
        for (const S_MAP_INDEX& cell : cells_)
            cell.node->removeFromParent();
        cells_.clear();
        return;
    }
    // Cells are drawn smaller by the zoom's factor, so more of them are needed: a width of 600 at
    // factor 2 with a span of 400 gives 3 + 1 = 4, hence nine columns from -4 to 4.
    const Size reach = area_.size * static_cast<float>(manager().getScaleByZoom());
    const int columns = wholeSteps(reach.width, kCellSpan.width) + 1;
    const int rows = wholeSteps(reach.height, kCellSpan.height) + 1;
    for (int column = -columns; column <= columns; ++column) {
        for (int row = -rows; row <= rows; ++row) {
            // One step is a whole cell, two halves. Should two steps snap to the same cell, the
            // second finds it in cells_ and adds nothing.
            showGridByPlace({center_place.latitude + row * cells::kHalfRow * 2,
                             center_place.longitude + column * cells::kHalfColumn * 2});
        }
    }
}

bool MapLayer::showGridByPlace(Place place)
{
    constexpr Size kMargin{470.4f, 366};
    place = manager().alggPlace(place);
    const Vec2 position = convertPos(place, kCellMeasure);
    Node* cell = nodeAt(cells_, place);
    if (!cell) {
        // At a factor of 2, shrink is 0.5: the margin becomes 235.2 x 183 and the cell is drawn at
        // scale 1.
        const float shrink = 1.0f / static_cast<float>(manager().getScaleByZoom());
        if (!isNear(position, kMargin * shrink) || mustWait())
            return false;
        cell = MapGrid::create(GameUser::getInstance()->getMapGridData(place));
        cell->setScale(2 * shrink);
        content_->addChild(cell, kCellZ);
        cells_.push_back({place, cell});
    }
    cell->setPosition(position);
    return true;
}

void MapLayer::showPlayers()
{
    const float scale = content_->scaleX();
    // A size in degrees, not a position: the area in tiles times the degrees per tile. An area
    // three tiles wide at scale 0.5 spans six tiles of longitude.
    const Place window{area_.size.height * factor(MapManager::kTileLatitude) / scale / kTileSide,
                       area_.size.width * factor(MapManager::kTileLongitude) / scale / kTileSide};
    std::vector<PlayerPtr> players;
    GameUser::getInstance()->getPlayerListByArea(players, center_place, true, window);

    // Avatars that are not to be seen are parked here rather than removed, so they can come back
    // without being built again.
    const Vec2 outOfSight = Vec2{area_.size.width, area_.size.height} + kAvatarOffset;
    for (const S_MAP_INDEX& avatar : avatars_) {
        const auto listed = std::ranges::find_if(
            players, [&](const PlayerPtr& player) { return GameMapDelegate::placeEqual(player->place, avatar.place); });
        const bool found = listed != players.end();
        // Striking off each match leaves only players without an avatar, and lets two avatars at
        // one place claim two different players.
        if (found)
            players.erase(listed);
        // The position must be set before the fit, which measures from it.
        avatar.node->setPosition(found && !manager().mapMode ? standingPoint(avatar.place) : outOfSight);
        fitAvatar(*avatar.node);
    }

    if (manager().mapMode || players.empty() || mustWait()) {
        // The avatars above have been moved and fitted afresh, so their cards need settling even
        // when none is added.
        settleAvatars();
        return;
    }
    for (const PlayerPtr& player : players) {
        MapPlayer* avatar = MapPlayer::create(player);
        avatar->setPosition(standingPoint(player->place));
        avatar->setScale(1 / scale);
        content_->addChild(avatar, player->relation == UserPlayer::kSelf ? kOwnAvatarZ : kAvatarZ);
        avatars_.push_back({player->place, avatar});
        fitAvatar(*avatar);
    }
    settleAvatars();
}

void MapLayer::convertIdList(std::vector<std::string>& ids) const
{
    // Ids are added behind what the list already holds. Cells that have moved out of sight are
    // included until a redraw drops them.
    for (const S_MAP_INDEX& cell : cells_)
        ids.push_back(GameMapDelegate::convertPlaceToId(cell.place));
}
