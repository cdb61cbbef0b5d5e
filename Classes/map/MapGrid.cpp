/*
 * Builds one map cell from its record and keeps it current while it is on the stage.
 * initWithDetail loads the layout, picks the picture, and then adds either the gathering bubble or
 * the contents, never both. From onEnter to onExit the scheduled update shows or hides these with
 * the map mode, empties the contents once the award is taken, and advances the bubble from the
 * record's timer.
 */
#include "map/MapGrid.h"

#include "engine/base/Log.h"
#include "map/GameMap.h"
#include "map/GatherAni.h"
#include "ui/Screen.h"
#include "ui/actor/Effects.h"
#include "ui/actor/Pet.h"

#include <cmath>

namespace {

constexpr int kLayoutTag = 1;
constexpr int kChestZ = 999;

// Also the bounds check for pictureOf, which uses the type's distance from ElementFire as an
// index: ElementFire itself gives 0, "fire".
bool isKnownLand(const UserMapGrid& cell)
{
    return cell.type >= GameData::ElementFire && cell.type <= GameData::ElementDark;
}

/// Empty for a cell that has nothing to show.
std::string pictureOf(const UserMapGrid& cell)
{
    constexpr const char* kLands[] = {"fire", "water", "grass", "light", "dark"};
    // Tested before the land, so an open cell gets this picture whatever its type.
    if (cell.state == MAP_GRID_OPEN)
        return "weitansuo.png";
    const bool explored = cell.state == MAP_GRID_VISITED || cell.state == MAP_GRID_OWNED;
    if (!explored || !isKnownLand(cell))
        return {};
    return fmt::format("map_type/{}.png", kLands[cell.type - GameData::ElementFire]);
}

} // namespace

std::string gatherWord(int gatherType)
{
    return gatherType == UserMapGrid::kPlanting ? "zhongzhi" : "kaicai";
}

MapGrid* MapGrid::create(const MapGridPtr& cell)
{
    auto* grid = engine::create<MapGrid>();
    grid->initWithDetail(cell);
    return grid;
}

bool MapGrid::init()
{
    setSize({});
    return true;
}

bool MapGrid::initWithDetail(const MapGridPtr& cell)
{
    if (cell_)
        return false;
    // A cell created bare has a layout already, which must go before the one for its record comes.
    removeAllChildren();
    layout_ = loadControls("map/mapGrid.ExportJson");
    if (!layout_)
        return false;
    layout_->setAnchor({0.25f, 0});
    addChild(layout_, 0, kLayoutTag);

    cell_ = cell;
    const std::string picture = cell ? pictureOf(*cell) : "";
    // A null record also ends here, before the cell is dereferenced below.
    if (picture.empty())
        return true;
    setName(cell->id);
    fill::picture(layout_, "map_plan", picture);
    // An unexplored cell of a land not yet known shows its picture and holds nothing yet.
    if (!isKnownLand(*cell))
        return true;
    engine::log("mapViewinfo initWithDetail()->is_gathering = {:d} , map_type = {}", cell->gather_on, cell->map_type);
    if (cell->gather_on)
        addBubble();
    else
        addContents();
    // Sets visibility and the bar right away instead of leaving the layout's own state until the
    // first scheduled frame.
    update(0);
    return true;
}

void MapGrid::addContents()
{
    if (cell_->map_type == UserMapGrid::kGatheringPlace) {
        overlay_ = widgetAt(layout_, "kaicai_animation");
        // Grey once the user has no gathering times left, as counted when the cell is built.
        overlay_->addChild(GatherAni::create(cell_->gather_type, GameUser::getInstance()->gather_times.times < 1));
    } else if (cell_->map_type == UserMapGrid::kMonster && !cell_->award_taken) {
        addMonster();
    } else if (cell_->map_type == UserMapGrid::kChest && !cell_->award_taken) {
        overlay_ = widgetAt(layout_, "kaicai_animation");
        overlay_->addChild(playSkeleton("map/kaicai_animation", "chest", engine::Playback::Loop), kChestZ);
    }
}

void MapGrid::addMonster()
{
    overlay_ = widgetAt(layout_, "Panel_8");
    const auto* kind = GameData::getInstance()->getPetData(cell_->explore_icon);
    engine::log("mapViewinfo initWithDetail() -> icon_id = {} ", cell_->explore_icon);
    engine::log("mapViewinfo initWithDetail() -> pet == {:d}", kind != nullptr);
    // For an unknown kind the panel stays empty, but overlay_ is set all the same.
    if (kind && kind->id > 0)
        overlay_->addChild(Pet::create(kind->pid, Pet::kWalkSpeed));
}

void MapGrid::addBubble()
{
    const std::string word = gatherWord(cell_->gather_type);
    bubble_ = loadControls("map/map" + word + ".ExportJson");
    layout_->addChild(bubble_, 1);
    fill::holder(bubble_, word + "_animation_layer", playSkeleton("map/" + word));
}

void MapGrid::onEnter()
{
    Layer::onEnter();
    scheduleUpdate();
}

void MapGrid::onExit()
{
    unscheduleUpdate();
    Layer::onExit();
}

void MapGrid::update(float)
{
    if (overlay_) {
        overlay_->setVisible(GameMap::getInstance()->getMapMode());
        // Dropping the pointer makes this happen once; later frames skip the whole block.
        if (cell_->award_taken)
            std::exchange(overlay_, nullptr)->removeAllChildren();
    }
    if (bubble_ && cell_->gather_on)
        updateBubble();
}

void MapGrid::updateBubble()
{
    const std::string word = gatherWord(cell_->gather_type);
    const float left = std::max(cell_->gather_timer, 0.0f);
    bubble_->setVisible(GameMap::getInstance()->getMapMode());
    fill::visible(bubble_, "finash_text", left <= 0);
    for (const char* part : {"_time_hour", "_time_hour_0", "_time_cut"})
        fill::visible(bubble_, word + part, left > 0);
    // Takes away the skeleton addBubble put there for mining, once the time is up. A bubble
    // without this layer is passed over.
    if (Node* miner = nodeAt(bubble_, "kaicai_animation_layer"); miner && left <= 0)
        miner->removeAllChildren();

    const float total = cell_->gather_length;
    // The share done in whole percent: with a length of 200 and 50 left, 100 / 200 * 150 is 75. A
    // length of 0 gives 0 rather than a division by zero.
    fill::bar(bubble_, "bubble_frame_" + word, total > 0 ? std::trunc(100 / total * (total - left)) : 0);
    const auto seconds = static_cast<long long>(left);
    // The two fields show minutes and seconds, so 125.8 left reads 02 and 05. Minutes are not
    // wrapped at the hour: 3725 reads 62 and 05.
    fill::text(bubble_, word + "_time_hour", fmt::format("{:02}", seconds / 60));
    fill::text(bubble_, word + "_time_hour_0", fmt::format("{:02}", seconds % 60));
}

void MapGrid::touchWithGrid()
{
    if (onTapped)
        onTapped(cell_);
    GameUser::getInstance()->guideTapped();
}
