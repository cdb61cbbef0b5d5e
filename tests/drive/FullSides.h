#pragma once

#include "devserver/fight/Fighter.h"
#include "scenes/FightScene/FightCtr.h"

#include <algorithm>

namespace drive {

/// Fills the free places of a side with copies of its first pet, which the player does not own, so that a fight shows
/// six against six.
inline void fillSide(devserver::Lineup& side)
{
    for (int place = 0; place < FightCtr::kPositions && !side.empty(); ++place) {
        if (std::ranges::find(side, place, &devserver::Fighter::place) != side.end())
            continue;
        devserver::Fighter copy = side.front();
        copy.place = place;
        copy.innerId = 0;
        side.push_back(copy);
    }
}

} // namespace drive
