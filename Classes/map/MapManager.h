#pragma once

#include "core/GameMapDelegate.h"
#include "engine/base/Object.h"

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

class MapDownLoader;

/// What the world map keeps for the life of the process: scale, zoom and switches, the location fix, and the tiles'
/// cache and download queue (MapTiles.cpp). In every argument a zoom of 0 means the current one.
class MapManager : public engine::Object {
public:
    using Place = GameMapDelegate::S_Map_Place;

    /// The spans, in degrees, that `getFactorByZoom` knows.
    enum E_MAP_FAT_KIND { kTileLatitude = 0, kTileLongitude = 1, kCellLatitude = 2, kCellLongitude = 3 };

    static constexpr float kLeastScale = 0.8f;
    static constexpr float kGreatestScale = 2.0f;
    /// The side of a tile, in points.
    static constexpr int kTileSide = 256;
    static constexpr std::size_t kMostDownloads = 8;
    /// Stands in for a fix when the map must be shown without one.
    static constexpr Place kDefaultPlace{31.245328, 121.49159};

    static MapManager* getInstance();

    // Scale and zoom

    void addScale();
    void descScale();
    int getScaleByZoom(int level = 0) const;
    double getFactorByZoom(E_MAP_FAT_KIND kind, int level = 0) const;
    /// Further out, cells are neither shown nor tapped.
    bool zoomShowsCells() const { return zoom >= 16; }

    /// The place by which the cell, or the tile, that holds a place is named.
    Place alggPlace(Place place, int level = 0) const;
    Place algiPlace(Place place, int level = 0) const;

    // Location

    /// Asks for a fix on the delegate's behalf; false while another waits.
    bool reqLocalPlace(GameMapDelegate* delegate);
    /// The fix held now. The delegate hears of one later in any case: of a new one when none is held or `renew` is set,
    /// and otherwise of the held one, which a new login has not seen yet.
    Place getCurPlace(GameMapDelegate* delegate, bool renew);
    void placeGet(double latitude, double longitude);
    /// The delegate hears of the next fix that comes, without asking for one; false while another waits.
    bool awaitPlace(GameMapDelegate* delegate);
    Place fix() const { return fix_; }
    /// A delegate that may still be waiting calls this before it dies.
    void forget(const GameMapDelegate* delegate);

    // Tiles

    /// Snaps the place to its tile and answers the tile's file.
    std::string getMapPicDir(Place& place, int level = 0);
    /// Does nothing for a tile that is running, waiting or resting after a failure.
    void startDownMapPic(Place place, bool front);
    void endDownMapPic(Place place);
    /// After a failure: the tile is tried again a few times, with growing pauses.
    void stopDownMapPic(Place place);
    void checkDownList();

    std::size_t runningCount() const { return running_.size(); }
    const std::deque<Place>& waitingTiles() const { return waiting_; }

    float scale = kLeastScale;
    int zoom = 17;
    bool fillGrid = true;
    bool fillPlayer = true;
    /// True while the map shows what its cells hold, false while it shows players.
    bool mapMode = true;

private:
    void freeSlot(Place tile);
    void makeFolder(const std::string& folder);

    Place fix_;
    GameMapDelegate* delegate_ = nullptr;
    std::vector<engine::Ptr<MapDownLoader>> running_;
    std::deque<Place> waiting_;
    /// By the tile's file.
    std::map<std::string, int> failures_;
    std::set<std::string> madeFolders_;
};

/// Asks the platform for a fix, which arrives in a later frame.
void mapReqLocation();
