#pragma once

#include "core/GameMapDelegate.h"

#include <string>
#include <vector>

// How far the player has got with a cell. GameUser offers these names as its own.
enum MapGridState {
    MAP_GRID_HIDDEN = 0,
    MAP_GRID_OPEN = 1,
    MAP_GRID_VISITED = 2,
    MAP_GRID_OWNED = 3, // the player gathers here
};

// The raid part of a cell.
struct UserMapExplore {
    struct level_info {
        int level_limit = 0;
        std::string level_name;
    };

    bool has_raid = false;
    bool award_taken = false;
    int explore_icon = 0;    // the monster's pet kind
    int explore_setting = 0; // the map raid's id
    std::string explore_name;
    std::vector<level_info> explore_levels;
};

// One cell of the world map.
struct UserMapGrid : UserMapExplore {
    enum MapType {
        kNothing = 0,
        kMonster = 1,
        kGatheringPlace = 2,
        kChest = 3,
    };

    enum GatherType {
        kPlanting = 0,
        kMining = 1,
    };

    std::string id;
    int type = 0; // the land's element, 1 to 5; 0 until the server describes the cell
    bool gather_done = false;
    bool gather_on = false;
    int gather_type = kPlanting;
    float gather_timer = 0; // seconds left
    float gather_length = 12000;
    GameMapDelegate::S_Map_Place place{-1.0, -1.0};
    MapGridState state = MAP_GRID_OPEN;
    std::string name;
    int map_type = kNothing;
};
