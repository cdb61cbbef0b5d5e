#pragma once

#include "core/GameMapDelegate.h"
#include "engine/base/Geometry.h"

#include <string>
#include <vector>

class MapLayer;

/// How the screens use the world map. Whatever concerns the current map layer does nothing while there is none.
class GameMap {
public:
    using Place = GameMapDelegate::S_Map_Place;

    static GameMap* getInstance();

    /// A new layer, centred where the last one was, else on the fix, else on the default place. Null while a layer
    /// exists in grid mode.
    MapLayer* mapShow(engine::Rect area, GameMapDelegate* owner);
    void mapHide();

    /// True shows what the cells hold; false shows players.
    void setMapMode(bool grid);
    bool getMapMode() const;
    void setFillGrid(bool shown);
    bool getFillGrid() const;
    void setFillPlayer(bool shown);
    bool getFillPlayer() const;

    void addMapScale();
    void desMapScale();

    /// With `located`, the location fix, of which the delegate also hears later; without, the map's centre.
    Place getLocalPlace(GameMapDelegate* delegate, bool located);
    void mapToLocal();
    void mapToPlace(Place place);

    /// The ids of the cells on the layer, valid until the next call.
    const std::vector<std::string>& getCurShowList();
    /// The ids of the 3 x 7 cells around the map's centre.
    std::vector<std::string> getCurShowMaps() const;
    static std::vector<Place> getAroundGrid(Place place);
    static std::vector<Place> getAroundGrid_roam(Place place);

    /// Where on the screen the layer's parent has its origin; the map view keeps it up to date.
    engine::Vec2 framePosition;

private:
    GameMap();

    std::vector<std::string> shownIds_;
};
