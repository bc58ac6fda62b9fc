#pragma once

#include <functional>

#include "engine/ui/Widget.h"

namespace engine {
class TMXTiledMap;
}
namespace engine::ui {
class ScrollView;
}

// The cities on the tile map: a button for each (its picture by the map's image id, tagged with
// its level id, disabled while locked), swords on the cities open to attack and flags on those
// won. Where each goes is the tile map's object layers; what state each is in, the save's.
class MapCities {
public:
    using Listener = std::function<void(engine::ui::Widget*, engine::ui::TouchEventType)>;

    static void place(const engine::TMXTiledMap& map, engine::ui::ScrollView& scroll, int saveId, const Listener& taps);

private:
    static void placeSigns(const engine::TMXTiledMap& map, engine::ui::ScrollView& scroll, int saveId,
                           const char* groupName, int cityState, const char* armature, const char* movement);
};
