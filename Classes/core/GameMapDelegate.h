#pragma once

#include <string>

/// The owner of the world map; also the home of the place type and of the cell ids shared with the server.
class GameMapDelegate {
public:
    /// Degrees. A negative coordinate means no place, which is also the default.
    struct S_Map_Place {
        double latitude = -1.0;
        double longitude = -1.0;

        bool isPlace() const { return latitude >= 0 && longitude >= 0; }
    };

    virtual ~GameMapDelegate() = default;

    /// A location fix has arrived.
    virtual void getPlaceRet(S_Map_Place place) = 0;
    /// The tile downloads have all finished.
    virtual void getMapRet(bool succeeded) = 0;

    /// The 12-character id of the cell that holds the place; empty for no place.
    static std::string convertPlaceToId(S_Map_Place place);
    /// The 12-character id of that cell's chat room; empty for no place.
    static std::string convertPlaceToChartroom(S_Map_Place place);
    /// The snapped place of a cell; no place for an id that is not 12 characters long.
    static S_Map_Place convertIdToPlace(const std::string& id);
    static bool placeEqual(S_Map_Place a, S_Map_Place b);
};
