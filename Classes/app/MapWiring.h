#pragma once

/// Connects the map's cells, and the shared widgets that speak of the map, to the map's screens.
void connectMap();
