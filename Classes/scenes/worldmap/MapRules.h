#pragma once

#include "model/Records.h"
#include "net/Send.h"
#include "ui/EngineNames.h"

#include <span>

/// What the screens of the world map share.
namespace worldmap {

/// The items that gathering and raids use up.
constexpr int kWateringCan = 81;
constexpr int kHorn = 82;

/// From one free explore, or gather, to the next.
constexpr float kRefillSeconds = 1800;

/// What a gathering place is called, by its kind and its land.
std::string patchName(const UserMapGrid& cell);

/// Writes the cell's name, id and element into a dialog's header.
void showCellHeader(Widget* dialog, const UserMapGrid& cell);

/// After a harvest: the cell is no longer the player's own, and the red dot is counted again.
void endGathering(const MapGridPtr& cell);

void askForVisitors(std::span<const std::string> cellIds, ReplyHandler onReply);

} // namespace worldmap
