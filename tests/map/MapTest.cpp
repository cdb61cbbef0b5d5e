/*
 * Tests the map from its cached tile pictures up to the cells, player cards and speech bubbles
 * drawn over them. The fixture points the map service setting at a tile service inside the test
 * process; a tile that is asked for runs or waits in the manager until serve() pumps both ends, so
 * a test decides when downloads finish. Location answers and animations likewise move on only when
 * frames are stepped. The manager, the map and the player model are singletons, so a scale, a
 * centre or a list of roaming players set by one test lasts until something resets it.
 */
#include "core/GameSys.h"
#include "core/MapCells.h"
#include "core/MapTileGrid.h"
#include "devserver/tiles/TileService.h"
#include "devserver/tiles/Town.h"
#include "devserver/tiles/TownPlan.h"
#include "engine/anim/Skeleton.h"
#include "engine/base/Files.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Texture.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageBox.h"
#include "map/GameMap.h"
#include "map/MapGrid.h"
#include "map/MapLayer.h"
#include "map/MapManager.h"
#include "map/MapPlayer.h"
#include "model/GameUser.h"
#include "model/records/UserPlayer.h"
#include "platform/Settings.h"
#include "tests/support/Frames.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <set>

namespace {

using devserver::TileService;
using engine::Vec2;
using Place = GameMapDelegate::S_Map_Place;
using devserver::town::Region;

constexpr Place kHome = MapManager::kDefaultPlace;

/// The players' avatars on the layer, in drawing order.
std::vector<MapPlayer*> avatarsOn(const MapLayer& layer)
{
    std::vector<MapPlayer*> avatars;
    // Avatars are looked for exactly two levels down, as children of the layer's own children. The
    // pointers are borrowed from the scene, so they are good only while the layer keeps its nodes.
    for (const auto& child : layer.children()) {
        for (const auto& node : child->children()) {
            if (auto* avatar = dynamic_cast<MapPlayer*>(node.get()))
                avatars.push_back(avatar);
        }
    }
    return avatars;
}

// Keeps every fix it is told of, so that a test can tell one call from two or none.
struct Owner : GameMapDelegate {
    void getPlaceRet(Place place) override { fixes.push_back(place); }
    void getMapRet(bool) override {}

    std::vector<Place> fixes;
};

class Map : public testing::Test {
protected:
    Map()
    {
        // Members are constructed before this body runs, so the service already has its port here.
        settings().mapService = "http://127.0.0.1:" + std::to_string(service.port());
        // The layer would otherwise ask a game server for roaming players.
        GameUser::getInstance()->roam_request_pending = true;
    }

    // Gives the tile that lies `number` tile heights north of home, or south when the number is
    // negative. The sum is snapped again, so rounding in the step cannot leave a place between two
    // tiles.
    Place tile(int number) const
    {
        return manager.algiPlace(
            {kHome.latitude + number * manager.getFactorByZoom(MapManager::kTileLatitude), kHome.longitude});
    }

    std::string fileOf(Place place) const { return manager.getMapPicDir(place); }

    // Client and service share this thread, so they are polled in turn; waiting on one alone would
    // hang. The count is read again on each round, so waiting tiles that start when a running one
    // finishes are served as well.
    void serve()
    {
        while (engine::http().pendingCount() > 0) {
            service.poll();
            engine::http().poll();
        }
    }

    // Puts a 506 by 970 map under a node at `origin`, in a fresh scene. The map is told the same
    // origin through framePosition, because the layer's own position inside the node stays at
    // zero.
    MapLayer* show(Vec2 origin)
    {
        engine::Node* frame = engine::Node::create();
        frame->setPosition(origin);
        runEmptyScene()->addChild(frame);
        MapLayer* layer = map.mapShow({0, 0, 506, 970}, nullptr);
        frame->addChild(layer);
        map.framePosition = origin;
        return layer;
    }

    TileService service{0};
    MapManager& manager = *MapManager::getInstance();
    GameMap& map = *GameMap::getInstance();
};

TEST_F(Map, ATilesOwnPlaceSnapsToThatTile)
{
    // Snapping twice must equal snapping once; otherwise rounding at an edge could turn a tile's
    // own place into its neighbour's. The steps run up to about 83.36 degrees of latitude and
    // 174.51 of longitude.
    for (int step = 0; step < 2000; ++step) {
        const Place snapped = manager.algiPlace({0.001 + step * 0.0417, 0.001 + step * 0.0873});
        ASSERT_TRUE(GameMapDelegate::placeEqual(manager.algiPlace(snapped), snapped)) << step;
    }
}

TEST_F(Map, EightTilesRunAndTheOthersWaitFrontFirst)
{
    // Tiles 0 to 7 take the eight running slots and tile 8 waits. Tile 9 then goes in front of it.
    // Tile 3 is already running and tile 8 already waiting, so asking for them again neither adds
    // an entry nor moves one, and the queue stays 9, 8.
    for (int number = 0; number < 9; ++number)
        manager.startDownMapPic(tile(number), false);
    manager.startDownMapPic(tile(9), true);
    manager.startDownMapPic(tile(3), true);
    manager.startDownMapPic(tile(8), true);
    EXPECT_EQ(manager.runningCount(), 8u);
    ASSERT_EQ(manager.waitingTiles().size(), 2u);
    EXPECT_TRUE(GameMapDelegate::placeEqual(manager.waitingTiles().front(), tile(9)));

    serve();
    // Ten different tiles make ten requests: the repeated calls for 3 and 8 cost nothing.
    EXPECT_EQ(service.asked.size(), 10u);
    EXPECT_THAT(
        service.asked,
        testing::Contains("/staticimage?center=121.4872050,31.2445000&width=256&height=274&zoom=17&copyright=1"));
    // The file name puts latitude first, while the request above puts longitude first. The pattern
    // leaves the last four digits of each open.
    EXPECT_THAT(fileOf(kHome), testing::ContainsRegex("maps/17/31244[0-9]{4}_121487[0-9]{4}.png$"));
    EXPECT_EQ(engine::Image::measure(fileOf(tile(9))), engine::Size(256, 274));
}

TEST_F(Map, AFailingTileIsTriedAFewTimesAndLeavesNoFile)
{
    service.fault = TileService::Fault::Garbage;
    // The tile is asked for twenty times, a second apart, but the service hears of it only four
    // times: after that the manager stops trying.
    for (int second = 0; second < 20; ++second) {
        manager.startDownMapPic(kHome, true);
        serve();
        stepSeconds(1);
    }
    EXPECT_EQ(service.asked.size(), 4u);
    // is_empty throws when the path does not exist, so this also demands that the folder was made.
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(fileOf(kHome)).parent_path()));

    // Failures must not stall the tiles that wait behind them.
    service.fault = TileService::Fault::Down;
    // Eleven tiles are more than the eight slots hold, so three wait. They get their turn only if
    // a failed download gives its slot back.
    for (int number = 1; number < 12; ++number)
        manager.startDownMapPic(tile(number), false);
    serve();
    EXPECT_TRUE(manager.waitingTiles().empty());
    service.fault = TileService::Fault::None;
    // Nothing here asks for tile 11 again. Its file must come from a retry that the manager makes
    // by itself after about a second.
    stepSeconds(1.1);
    serve();
    EXPECT_TRUE(engine::files::exists(fileOf(tile(11))));
}

TEST_F(Map, ADamagedCacheFileIsReplacedAndASoundOneIsKept)
{
    // Three cached files are laid out around home: one that is a pixel too narrow, one that is no
    // picture at all, and one of 256 by 256. The last counts as sound although the service sends
    // 274 rows, and comparing its bytes afterwards shows that it was not fetched again.
    engine::files::write(fileOf(tile(0)), devserver::drawTown({kHome, 255, 274, 17}));
    engine::files::write(fileOf(tile(1)), "no picture");
    const std::string sound = devserver::drawTown({kHome, 256, 256, 17});
    engine::files::write(fileOf(tile(-1)), sound);
    show({});
    serve();
    EXPECT_EQ(engine::Image::measure(fileOf(tile(0))), engine::Size(256, 274));
    EXPECT_EQ(engine::Image::measure(fileOf(tile(1))), engine::Size(256, 274));
    EXPECT_EQ(engine::files::read(fileOf(tile(-1))), sound);

    // A full redraw keeps its tiles in 16 bits; the tiles that arrive later keep their colours whole.
    int compact = 0;
    int whole = 0;
    // A std::function rather than a plain lambda, because it calls itself by name to walk down the
    // tree.
    std::function<void(engine::Node*)> count = [&](engine::Node* node) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node); sprite && sprite->name() == "map_tile")
            ++(sprite->picture().texture->isCompact() ? compact : whole);
        for (engine::Node* child : node->children())
            count(child);
    };
    count(MapLayer::getCurLayer());
    // Only the sound file could be drawn when the layer was first built, so exactly one tile is
    // compact. The two replaced files arrive during serve() and are among the whole ones.
    EXPECT_EQ(compact, 1);
    EXPECT_GE(whole, 2);
}

TEST_F(Map, ATileFolderThatCouldNotBeMadeIsTriedAgain)
{
    const std::filesystem::path root = GameSys::getWriteResDir("maps");
    ASSERT_TRUE(engine::files::write(root.string(), "a file where the folder belongs"));
    // The path is asked for while a plain file still stands in the folder's way. The download
    // below can only be stored if the folder is made after that file is gone, so a first failure
    // must not be taken as final.
    const std::filesystem::path folder = std::filesystem::path(fileOf(kHome)).parent_path();
    EXPECT_FALSE(std::filesystem::is_directory(root));

    engine::files::remove(root.string());
    manager.startDownMapPic(kHome, true);
    serve();
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(engine::files::exists(fileOf(kHome)));
}

TEST_F(Map, NeighbouringTilesFitTogether)
{
    manager.startDownMapPic(tile(0), false);
    manager.startDownMapPic(tile(1), false);
    serve();
    const auto south = engine::Image::load(fileOf(tile(0)));
    const auto north = engine::Image::load(fileOf(tile(1)));
    if (!south || !north) {
        ADD_FAILURE() << "a tile is missing";
        return;
    }
    // A tile is 274 rows high but its neighbour starts 256 rows on, so 18 rows are drawn twice:
    // rows 0 to 17 of the southern tile show the same land as rows 256 to 273 of the northern one.
    // Of these 4608 pixels, fewer than ten may differ in green by more than 16.
    int differing = 0;
    for (int y = 0; y < 274 - 256; ++y)
        for (int x = 0; x < 256; ++x)
            differing += std::abs(south->at(x, y).g - north->at(x, y + 256).g) > 16;
    EXPECT_LT(differing, 10);
}

// What a stretch of the invented land is made of, by the colours of its picture.
struct Makeup {
    // Both fields are plain counts while makeupAround scans the picture, and shares from 0 to 1 in
    // what it returns.
    double water = 0;
    double green = 0;
};

// Draws the place into a file and reads it back, looking at every fourth pixel both ways: a
// picture of 768 by 768 gives 192 times 192, or 36864 samples. A picture that cannot be loaded
// gives zero for both shares.
Makeup makeupAround(Place place)
{
    const std::string path = Sandbox::current().makeFolder("town") + "view.png";
    engine::files::write(path, devserver::drawTown({place, 768, 768, 17}));
    const auto image = engine::Image::load(path);
    Makeup makeup;
    if (!image)
        return makeup;
    for (int y = 0; y < image->height; y += 4) {
        for (int x = 0; x < image->width; x += 4) {
            const engine::Color pixel = image->at(x, y);
            // Each comparison adds 1 or 0. Water needs blue to lead red by more than 40 and to
            // beat green; green must lead both others by more than 20, so greys count as neither.
            makeup.water += pixel.b > pixel.r + 40 && pixel.b > pixel.g;
            makeup.green += pixel.g > pixel.r + 20 && pixel.g > pixel.b + 20;
        }
    }
    const double samples = (image->width / 4.0) * (image->height / 4.0);
    return {makeup.water / samples, makeup.green / samples};
}

Region regionOf(Place place)
{
    // Turns degrees into the town's pixels and those into the number of a region. Latitude is
    // negated because rows count downwards, so northern places get negative rows. That is why
    // floor is needed: a row of -2.3 belongs to region -3, while a bare cast would give -2.
    const double pixels = MapManager::kTileSide / 2.0;
    return {static_cast<int>(std::floor(place.longitude / tiles::kSpan.longitude * pixels / Region::kSide)),
            static_cast<int>(std::floor(-place.latitude / tiles::kSpan.latitude * pixels / Region::kSide))};
}

// Walking to another town shows another town: its own street pattern, and its own share of water and of green.
TEST_F(Map, FarPlacesAreBuiltDifferently)
{
    const Place places[] = {
        kHome, {48.8566, 2.3522}, {40.7128, 74.006}, {51.5074, 0.1278}, {35.6762, 139.6503}, {59.3293, 18.0686}};
    std::vector<double> water;
    std::vector<double> green;
    std::set<std::pair<double, double>> patterns;
    for (const Place place : places) {
        const Makeup makeup = makeupAround(place);
        water.push_back(makeup.water);
        green.push_back(makeup.green);
        const Region region = regionOf(place);
        // The set drops equal pairs, so its size matches the number of places only when each
        // region has its own combination of angle and step.
        patterns.insert({region.angle, region.step.x});
    }
    EXPECT_GT(std::ranges::max(water) - std::ranges::min(water), 0.2);
    EXPECT_GT(std::ranges::max(green) - std::ranges::min(green), 0.15);
    EXPECT_EQ(patterns.size(), std::size(places));

    // The sea takes a small share of the land, so that most players stand on dry ground.
    int wet = 0;
    constexpr int kSamples = 2000;
    for (int sample = 0; sample < kSamples; ++sample)
        wet += devserver::town::seaDepth({sample * 7919.0, -sample * 3571.0}) > devserver::town::kSeaLevel;
    // Between 1 and 249 of the 2000 samples may be wet. The lower bound catches a land without any
    // sea, which the upper one alone would let pass.
    EXPECT_LT(wet, kSamples / 8);
    EXPECT_GT(wet, 0);
}

TEST_F(Map, EveryOwnerHearsOfTheFixOnceUnlessItHasGone)
{
    Owner dead, first, refused, later;
    EXPECT_TRUE(manager.reqLocalPlace(&dead));
    // The request is still open when its owner leaves, so it has to be withdrawn here; the fix
    // would otherwise go to an owner that is gone.
    manager.forget(&dead);
    EXPECT_FALSE(map.getLocalPlace(&first, true).isPlace());
    // The request made for `first` is still running, so this one is turned down, and a refused
    // owner is not told of the fix later.
    EXPECT_FALSE(manager.reqLocalPlace(&refused));
    stepFrames(2);
    EXPECT_EQ(first.fixes.size(), 1u);
    EXPECT_TRUE(dead.fixes.empty() && refused.fixes.empty());

    GameUser::destroyInstance();
    // The old player model is gone, so this reference is taken from the new one. The fix has to
    // reach that model as well as the owner.
    const GameUser& user = *GameUser::getInstance();
    map.getLocalPlace(&later, true);
    stepFrames(2);
    EXPECT_EQ(later.fixes.size(), 1u);
    EXPECT_TRUE(user.place_fixed && GameMapDelegate::placeEqual(user.self_place, kHome));
}

TEST_F(Map, WithoutAFixTheMapOpensOnTheDefaultPlaceAndOnlyItsOwnEndUnsetsIt)
{
    // The place reported here must not become the local one: the check below still expects the
    // default.
    manager.placeGet(-33.9, 151.2);
    MapLayer* first = show({});
    EXPECT_TRUE(GameMapDelegate::placeEqual(map.getLocalPlace(nullptr, false), kHome));
    // While one map is open, a second is refused with a null layer. After setMapMode(false) the
    // next call gives a layer again, even though the first is still in the scene.
    EXPECT_EQ(map.mapShow({0, 0, 506, 970}, nullptr), nullptr);

    map.setMapMode(false);
    const MapLayer* second = map.mapShow({0, 0, 506, 970}, nullptr);
    // The older layer leaves after the newer one has become current. Clearing the current layer
    // without looking whose it is would lose the second map here.
    first->removeFromParent();
    EXPECT_EQ(MapLayer::getCurLayer(), second);
}

TEST_F(Map, TapsFindTheHexagonUnderThemAcrossTheWholeFrame)
{
    const engine::Rect frame{132, 110, 506, 970};
    MapLayer* layer = show(frame.origin);
    for (const float scale : {0.8f, 1.3f, 2.0f}) {
        layer->setScale(scale);
        // The points start one unit inside the lower left corner, at 133, 111. With 15 columns of
        // 36 and 23 rows of 44 the last lands at 637, 1079, one unit inside the opposite corner,
        // so all four edges are tried at each scale.
        for (int column = 0; frame.left() + 1 + 36.0f * column < frame.right(); ++column) {
            for (int row = 0; frame.bottom() + 1 + 44.0f * row < frame.top(); ++row) {
                const float x = frame.left() + 1 + 36.0f * column;
                const float y = frame.bottom() + 1 + 44.0f * row;
                MapGrid* cell = layer->converGrid({x, y});
                // The check uses the box around the cell's picture, which is looser than the
                // hexagon: near a slanted edge the boxes of two neighbours can both hold the
                // point.
                ASSERT_TRUE(cell && cell->findByName("map_plan")->worldBox().contains({x, y})) << x << ' ' << y;
            }
        }
    }
    EXPECT_EQ(layer->converGrid({frame.left() - 2, 500}), nullptr);
}

TEST_F(Map, NothingIsMadeOrRemovedUnderAFingerAndOnlyAStillOneTaps)
{
    int taps = 0;
    MapGrid::onTapped = [&](const MapGridPtr&) { ++taps; };
    MapLayer* layer = show({});
    const auto finger = [](Vec2 from, Vec2 to) { return engine::Touches{{0, to, from, from}}; };
    const std::vector<std::string> before = map.getCurShowList();

    layer->onTouchesBegan(finger({250, 100}, {250, 100}));
    // While the finger is down the visible part moves by 600, the cells are switched off and on,
    // and tiles finish downloading. None of it may change the list of cells or add a tile until
    // the finger lifts, when the layer catches up.
    layer->onTouchesMoved(finger({250, 100}, {250, 700}));
    map.setFillGrid(false);
    map.setFillGrid(true);
    serve();
    EXPECT_EQ(map.getCurShowList(), before);
    EXPECT_EQ(layer->findByName("map_tile"), nullptr);
    layer->onTouchesEnded(finger({250, 700}, {250, 700}));
    EXPECT_NE(map.getCurShowList(), before);
    EXPECT_NE(layer->findByName("map_tile"), nullptr);
    EXPECT_EQ(taps, 0);

    layer->onTouchesBegan(finger({250, 100}, {250, 100}));
    // A drift of 3 both ways still counts as holding still, so this lift is a tap. The cancelled
    // touch after it is not, although it did not move at all, which leaves the count at 1.
    layer->onTouchesMoved(finger({250, 100}, {253, 103}));
    layer->onTouchesEnded(finger({253, 103}, {253, 103}));
    layer->onTouchesBegan(finger({250, 100}, {250, 100}));
    layer->onTouchesCancelled(finger({250, 100}, {250, 100}));
    EXPECT_EQ(taps, 1);

    // Every finger that lands starts the sequence afresh, also one that joins a drag.
    layer->onTouchesBegan(finger({250, 100}, {250, 100}));
    // The first finger has already dragged by 200, which alone would rule out a tap. The second
    // lands and lifts on one spot and brings the count to 2.
    layer->onTouchesMoved(finger({250, 100}, {250, 300}));
    layer->onTouchesBegan(finger({300, 400}, {300, 400}));
    layer->onTouchesEnded(finger({300, 400}, {300, 400}));
    EXPECT_EQ(taps, 2);
}

// Eighteen roaming players around the own cell, each with something to say, on frames as high as the map's at 720 x
// 960, 1280 and 1560 with a counter over the top and buttons over the foot, at the smallest, a middle and the largest
// scale, and dragged by fractions of a cell: every player whose cell shows has a card, every card lies whole inside the
// frame and clear of what covers it, every speaker's bubble is open and all but a corner of it shows, a card moved
// aside covers no more than an edge of another even in this crowd, and every card whose own place has room for it is
// drawn.
TEST_F(Map, PlayersCardsAndBubblesStayWholeInsideTheFrame)
{
    GameUser& user = *GameUser::getInstance();
    user.self_place = kHome;
    std::vector<Place> places;
    // Collects the two rings of cells around home. Six neighbours with six neighbours each make 36
    // visits: 6 fall on home, 12 on the first ring and 18 on the second. Without home and the
    // repeats, 6 and 12 cells remain, which is 18.
    for (const Place& near : cells::neighbours(kHome)) {
        for (const Place& far : cells::neighbours(near)) {
            const bool known = std::ranges::any_of(
                places, [&](const Place& place) { return GameMapDelegate::placeEqual(place, far); });
            if (!known && !GameMapDelegate::placeEqual(far, cells::snap(kHome)))
                places.push_back(far);
        }
    }
    ASSERT_EQ(places.size(), 18u);
    for (size_t index = 0; index < places.size(); ++index) {
        PlayerPtr player = std::make_shared<UserPlayer>();
        player->id = 9000 + static_cast<int>(index);
        player->name = "Roamer " + std::to_string(index);
        player->intro = "Out for a walk with my team.";
        player->place = places[index];
        user.roam_players[player->id] = player;
    }
    map.setMapMode(false);
    manager.fillPlayer = true;

    const auto inside = [](const engine::Rect& frame, const engine::Rect& box) {
        return box.left() >= frame.left() - 0.5f && box.right() <= frame.right() + 0.5f &&
               box.bottom() >= frame.bottom() - 0.5f && box.top() <= frame.top() + 0.5f;
    };
    // Boxes that do not meet intersect in an empty one, which has to count as no area at all.
    const auto areaOf = [](const engine::Rect& box) { return box.empty() ? 0 : box.size.width * box.size.height; };
    for (const float height : {650.0f, 970.0f, 1250.0f}) {
        engine::Node* holder = engine::Node::create();
        holder->setPosition({132, 110});
        runEmptyScene()->addChild(holder);
        MapLayer* layer = map.mapShow({0, 0, 506, height}, nullptr);
        ASSERT_NE(layer, nullptr);
        holder->addChild(layer);
        const engine::Rect frame{132, 110, 506, height};
        // These areas are given from the frame's own corner, whereas boxes are compared in world
        // positions, so openShare adds the frame's origin to them first.
        const std::vector<engine::Rect> covered{{28, height - 120, 270, 84}, {436, 20, 72, 150}};
        layer->setCoveredAreas(covered);
        // The share of a box that can be seen: its part inside the frame, less what each cover
        // hides. The covers lie side by side, from 28 to 298 and from 436 to 508 across, so
        // nothing is taken off twice. A box of 100 by 100 inside the frame with 20 by 50 covered
        // gives 0.9.
        const auto openShare = [&](const engine::Rect& box) {
            float open = areaOf(box.intersection(frame));
            for (const engine::Rect& over : covered)
                open -= areaOf(engine::Rect{over.origin + frame.origin, over.size}.intersection(box));
            return open / areaOf(box);
        };
        for (const float scale : {0.8f, 1.3f, 2.0f}) {
            for (int shift = 0; shift < 6; ++shift) {
                manager.scale = scale;
                layer->setScale(scale);
                layer->setCenterPlace({kHome.latitude + shift * 0.0007, kHome.longitude - shift * 0.0004}, false);
                const std::vector<MapPlayer*> avatars = avatarsOn(*layer);
                ASSERT_EQ(avatars.size(), 18u);
                for (MapPlayer* avatar : avatars)
                    avatar->showWord();
                stepSeconds(0.5);
                const std::string where =
                    std::to_string(height) + " " + std::to_string(scale) + " " + std::to_string(shift);
                // A cell shows when its middle lies in the frame widened by a quarter of its height.
                const float quarterCell =
                    static_cast<float>(cells::kHalfRow * 2 * 366 / manager.getFactorByZoom(MapManager::kCellLatitude)) *
                    scale / 4;
                const engine::Rect cellsShown{frame.left() - quarterCell, frame.bottom() - quarterCell,
                                              frame.size.width + 2 * quarterCell, frame.size.height + 2 * quarterCell};
                std::vector<std::pair<engine::Rect, bool>> cards;
                for (MapPlayer* avatar : avatars) {
                    engine::Node* card = avatar->findByName("player_card");
                    ASSERT_NE(card, nullptr);
                    const engine::Vec2 standing = avatar->worldPosition();
                    const std::string who =
                        where + " at " + std::to_string(standing.x) + "," + std::to_string(standing.y);
                    // Where the card lies when it is not moved aside: 128 by 128 around the
                    // standing point.
                    const engine::Rect home{standing.x - 64, standing.y - 63, 128, 128};
                    // A card may be hidden only when both hold: its own place is partly outside or
                    // covered, and its cell does not count as shown. Hidden cards have no parts or
                    // bubble worth checking, so the loop goes on.
                    if (!card->isShown()) {
                        EXPECT_FALSE(inside(frame, home) && openShare(home) > 0.999f) << who;
                        EXPECT_FALSE(cellsShown.contains(standing)) << who;
                        continue;
                    }
                    for (const char* part : {"card_box", "player_name", "tip_down", "tip_up"}) {
                        const engine::Node* node = card->findByName(part);
                        if (node->isShown()) {
                            EXPECT_TRUE(inside(frame, node->worldBox())) << who << " " << part;
                            EXPECT_GT(openShare(node->worldBox()), 0.999f) << who << " " << part;
                        }
                    }
                    // The turns may just have closed a bubble, or be opening one.
                    const auto* opening = avatar->findByName("talk_popup")->childByTag<engine::Skeleton>(1);
                    const engine::Node* talk = avatar->findByName("talk_box");
                    EXPECT_TRUE((talk && talk->isShown()) || opening->isPlaying()) << who;
                    if (talk && talk->isShown())
                        EXPECT_GT(openShare(talk->worldBox()), 0.9f) << who;
                    cards.emplace_back(card->findByName("card_box")->worldBox(), avatar->isMovedAside());
                }
                EXPECT_FALSE(cards.empty()) << where;
                // Only cards that were moved aside are held to the limit, since cards in their own
                // places follow their cells and may crowd each other. Both loops refer into the
                // same vector, so comparing addresses leaves out a card's overlap with itself.
                for (const auto& [box, moved] : cards) {
                    for (const auto& [other, otherMoved] : cards) {
                        if (moved && &box != &other)
                            EXPECT_LT(areaOf(box.intersection(other)), 0.1f * areaOf(other)) << where;
                    }
                }
            }
        }
        // The old map has to go before the next height is tried, because mapShow gives no layer
        // while another map is open.
        holder->removeFromParent();
        stepFrames(1);
    }
    // The manager and the player model outlive this test, so the scale and the players are put
    // back for the next one.
    manager.scale = MapManager::kLeastScale;
    user.roam_players.clear();
}

// A card pushed in from the frame's right edge onto its neighbour's, in a frame too narrow to pass beside it: it hangs
// below that card, whole and at its full size, rather than shrink or lie on it.
TEST_F(Map, ACardWithRoomOnlyBelowAnotherHangsThereWhole)
{
    GameUser& user = *GameUser::getInstance();
    user.self_place = kHome;
    const Place cellsAt[] = {cells::snap(kHome), cells::neighbours(kHome)[2]};
    for (int index = 0; index < 2; ++index) {
        PlayerPtr player = std::make_shared<UserPlayer>();
        player->id = 9200 + index;
        player->name = "Roamer " + std::to_string(index);
        player->place = cellsAt[index];
        user.roam_players[player->id] = player;
    }
    map.setMapMode(false);
    manager.fillPlayer = true;
    // The centre is shared by all layers and may still hold what an earlier test left, so it is
    // set before the map is built.
    MapLayer::center_place = kHome;
    const engine::Rect frame{0, 0, 360, 600};
    MapLayer* layer = map.mapShow(frame, nullptr);
    ASSERT_NE(layer, nullptr);
    runEmptyScene()->addChild(layer);

    std::vector<MapPlayer*> avatars = avatarsOn(*layer);
    ASSERT_EQ(avatars.size(), 2u);
    // The order of drawing says nothing about position. Sorted from left to right, the first
    // avatar is the one on the home cell and the second the one near the right edge.
    std::ranges::sort(avatars, {}, [](const MapPlayer* avatar) { return avatar->worldPosition().x; });
    const auto partsOf = [](MapPlayer& avatar) {
        std::vector<engine::Rect> parts;
        for (const char* part : {"card_box", "player_name", "tip_down", "tip_up"}) {
            if (const engine::Node* node = avatar.findByName(part); node && node->isShown())
                parts.push_back(node->worldBox());
        }
        return parts;
    };
    MapPlayer& home = *avatars[0];
    MapPlayer& pushed = *avatars[1];
    ASSERT_FALSE(home.isMovedAside());
    ASSERT_TRUE(pushed.isMovedAside());
    // A scale of 1 shows that the card was not shrunk to fit. The upper tip shows that it hangs
    // below its place and points up to it.
    EXPECT_EQ(pushed.findByName("player_card")->scaleX(), 1);
    EXPECT_TRUE(pushed.findByName("tip_up")->isShown());
    for (const engine::Rect& part : partsOf(pushed)) {
        EXPECT_TRUE(frame.contains(part.origin) && frame.contains({part.right(), part.top()}));
        // Each visible part is held against each visible part of the other card, so a name or a
        // tip may not touch it either.
        for (const engine::Rect& other : partsOf(home))
            EXPECT_TRUE(part.intersection(other).empty()) << part.top() << " over " << other.bottom();
    }
    user.roam_players.clear();
}

// A frame too low for the bubble both above and below the card: it still opens, on the side where more of it shows.
TEST_F(Map, ABubbleWithNoWholeRoomOpensWhereMostOfItShows)
{
    PlayerPtr player = std::make_shared<UserPlayer>();
    player->id = 9100;
    player->name = "Roamer";
    player->intro = "Out for a walk with my team.";
    MapPlayer* avatar = MapPlayer::create(player);
    ASSERT_NE(avatar, nullptr);
    runEmptyScene()->addChild(avatar);
    avatar->setPosition({300, 300});
    avatar->showWord();
    stepSeconds(0.5);
    // The frame is given from the avatar's own position and is 250 high both times. With its foot
    // at -120 it reaches 130 above and 120 below, so the bubble opens above; at -160 it reaches
    // only 90 above but 160 below, so the bubble opens below.
    for (const auto& [frameBottom, below] : {std::pair{-120.0f, false}, std::pair{-160.0f, true}}) {
        avatar->fitInto({-150, frameBottom, 300, 250}, 200);
        stepFrames(1);
        const engine::Node* talk = avatar->findByName("talk_box");
        ASSERT_TRUE(talk && talk->isShown()) << frameBottom;
        const engine::Rect card = avatar->findByName("card_box")->worldBox();
        if (below)
            EXPECT_LT(talk->worldBox().top(), card.bottom()) << frameBottom;
        else
            EXPECT_GT(talk->worldBox().bottom(), card.top()) << frameBottom;
    }
}

// A cell's picture follows its state and land; only a cell of a known land holds anything.
TEST_F(Map, OnlyACellOfAKnownLandHoldsItsContents)
{
    struct Case {
        MapGridState state;
        int land;
        const char* picture;
        bool chest;
    };
    // Land 3 and land 5 hold a chest, while 0 and 6 stand for unknown lands on either side. The
    // hidden cell has a known land, 2, and still shows a bare picture and no chest, so state
    // counts as well as land.
    constexpr Case kCases[] = {
        {MAP_GRID_OPEN, 3, "weitansuo.png", true},
        {MAP_GRID_OPEN, 0, "weitansuo.png", false},
        {MAP_GRID_OPEN, 6, "weitansuo.png", false},
        {MAP_GRID_VISITED, 5, "map_type/dark.png", true},
        {MAP_GRID_OWNED, 0, "map_view/bare_cell.png", false},
        {MAP_GRID_HIDDEN, 2, "map_view/bare_cell.png", false},
    };
    map.setMapMode(true);
    for (const Case& test : kCases) {
        auto cell = std::make_shared<UserMapGrid>();
        cell->id = "K3BQK0560MPC";
        cell->state = test.state;
        cell->type = test.land;
        // Every cell is given a chest here, so whether one appears depends on its state and land
        // alone.
        cell->map_type = UserMapGrid::kChest;
        MapGrid* grid = MapGrid::create(cell);
        runEmptyScene()->addChild(grid);
        const std::string where = std::to_string(test.state) + " " + std::to_string(test.land);
        const auto* plan = dynamic_cast<const engine::ImageBox*>(grid->findByName("map_plan"));
        ASSERT_NE(plan, nullptr) << where;
        EXPECT_EQ(plan->pictureName(), test.picture) << where;
        EXPECT_EQ(grid->findByName("kaicai_animation")->children().empty(), !test.chest) << where;
    }
}

} // namespace
