/*
 * Sorts road polylines into finished ones and ones still to be drawn, by the saved state of the
 * level that each object's name gives.
 */
#include "Classes/map/MapRoadReader.h"

#include <cstdlib>

#include "Classes/data/DBHelper.h"
#include "Classes/map/MapLine.h"

void MapRoadReader::readRoads(const engine::TMXObjectGroup& group, int saveSlot, MapLine& roads)
{
    for (const engine::TmxObject& object : group.getObjects()) {
        // The object's name is the level id in text: "12" asks for level 12, and a name that does
        // not start with a number gives 0.
        const int levelId = std::atoi(object.name.c_str());
        switch (DBHelper::getLevelSaveStatus(saveSlot, levelId)) {
        case kStateOpen:
        case kStateOccupied:
            roads.setPointArray(object.worldPolyline(), object.name);
            break;
        case kStateJustOpened:
            roads.setPointArrayDrawing(object.worldPolyline());
            DBHelper::updateLevelStatus(saveSlot, levelId, kStateOpen);
            break;
        default:
            break;
        }
    }
}
