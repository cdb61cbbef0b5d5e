#pragma once

#include "core/GameMapDelegate.h"

#include <string>

namespace devserver {

struct TownView {
    GameMapDelegate::S_Map_Place centre;
    int width = 0;
    int height = 0;
    int zoom = 0;
};

/// A PNG of an endless town. All of it follows from the coordinates, so neighbouring pictures fit together.
std::string drawTown(const TownView& view);

} // namespace devserver
