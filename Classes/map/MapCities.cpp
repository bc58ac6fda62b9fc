/*
 * Builds the cities of the map from the tile map's object layers and the state stored for each
 * level in the save. place() adds a button for each object of "level2", then has placeSigns() go
 * through two more layers, one for each city state that gets an animation. The state is read only
 * here, so a city that changes state later keeps its button and sign as placed.
 */
#include "Classes/map/MapCities.h"

#include <cstdlib>
#include <string>

#include "Classes/data/DBHelper.h"
#include "Classes/map/MapRoadReader.h"
#include "Classes/shell/CodeWidgetNames.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace {

std::string cityPicture(int imgId, bool pressed)
{
    const int number = imgId == 0 ? 9999 : 1000 + 10 * (imgId - 1);
    return "Map/" + std::to_string(number) + (pressed ? "-x.png" : ".png");
}

// A property that is missing, or that does not start with a number, reads as 0.
int intProperty(const engine::TmxObject& object, const char* key)
{
    return std::atoi(object.property(key, "0").c_str());
}

} // namespace

void MapCities::place(const engine::TMXTiledMap& map, engine::ui::ScrollView& scroll, int saveId, const Listener& taps)
{
    if (const engine::TMXObjectGroup* cities = map.getObjectGroup("level2")) {
        for (const engine::TmxObject& city : cities->getObjects()) {
            const int levelId = intProperty(city, "level_id");
            const int imgId = intProperty(city, "img_id");
            engine::ui::Button* button = engine::ui::Button::create(cityPicture(imgId, false), cityPicture(imgId, true));
            button->setAnchorPoint(engine::Vec2(0, 0));
            // The casts drop the fraction, so 120.7 becomes 120 and the button stands on a whole
            // unit.
            button->setPosition(static_cast<float>(static_cast<int>(city.x)), static_cast<float>(static_cast<int>(city.y)));
            button->setTouchEnabled(true);
            button->setName(CodeWidgetNames::kCityButton);
            // One listener serves all the cities; the tag is how it can tell which level was
            // tapped.
            button->setTag(levelId);
            button->addTouchEventListener(taps);
            scroll.addChild(button, 0, levelId);
            if (DBHelper::getLevelSaveStatus(saveId, levelId) == MapRoadReader::kStateLocked) {
                button->setEnabled(false);
            }
        }
    }
    placeSigns(map, scroll, saveId, "sign1", MapRoadReader::kStateOpen, "jian", "jian");
    placeSigns(map, scroll, saveId, "sign", MapRoadReader::kStateOccupied, "qizhi", "qizi");
}


// In these layers the object's name is the level id. A sign is placed only when that level's state
// in the save equals `cityState`, and a tile map without the layer gets no signs.
void MapCities::placeSigns(const engine::TMXTiledMap& map, engine::ui::ScrollView& scroll, int saveId,
                           const char* groupName, int cityState, const char* armature, const char* movement)
{
    const engine::TMXObjectGroup* group = map.getObjectGroup(groupName);
    if (!group) {
        return;
    }
    for (const engine::TmxObject& sign : group->getObjects()) {
        if (DBHelper::getLevelSaveStatus(saveId, std::atoi(sign.name.c_str())) != cityState) {
            continue;
        }
        // An armature that cannot be made leaves the city without its sign, and the loop goes on.
        if (engine::Armature* animation = engine::Armature::create(armature)) {
            animation->setAnchorPoint(engine::Vec2(0, 0));
            animation->getAnimation()->play(movement);
            animation->setPosition(static_cast<float>(static_cast<int>(sign.x)), static_cast<float>(static_cast<int>(sign.y)));
            scroll.addChild(animation, 0, -1);
        }
    }
}
