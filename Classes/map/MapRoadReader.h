#pragma once

#include "engine/tilemap/TMXObjectGroup.h"

class MapLine;

// Hands the roads of the tile map's group "line" to the road node by the state of the city each
// leads to: whole for an open or occupied city, growing for a city unlocked by the last battle
// (whose state becomes "open" at once, so the road grows on this visit only), none for a locked
// city. The map calls it once while it is built, before the cities are placed.
class MapRoadReader {
public:
    static constexpr int kStateLocked = 0;
    static constexpr int kStateJustOpened = 1;
    static constexpr int kStateOpen = 2;
    static constexpr int kStateOccupied = 5;

    static void readRoads(const engine::TMXObjectGroup& group, int saveSlot, MapLine& roads);
};
