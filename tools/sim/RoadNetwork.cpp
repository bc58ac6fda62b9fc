/*
 * Walks the roads breadth first from the cities already open and gives each city it reaches its
 * distance in won battles. Cities that no road reaches are absent from the map, so callers must
 * handle a missing key.
 */
#include "RoadNetwork.h"

#include <deque>

#include "Classes/data/DBHelper.h"
#include "Classes/data/DBSchema.h"

namespace {

constexpr int kJustOpened = 1;
constexpr int kOpen = 2;

} // namespace

std::map<int, int> RoadNetwork::depths()
{
    std::map<int, int> depth;
    std::deque<int> reached;
    for (RowMap& row : DBHelper::getLevelInfoDate()) {
        const int city = DBHelper::toInt(row, DBSchema::LevelManager::kLevelId);
        const int status = DBHelper::getLevelSaveStatus(0, city);
        if (status == kJustOpened || status == kOpen) {
            depth[city] = 0;
            reached.push_back(city);
        }
    }
    while (!reached.empty()) {
        const int city = reached.front();
        reached.pop_front();
        for (int next : {DBHelper::getNextUnlockLevelId0(city), DBHelper::getNextUnlockLevelId1(city)}) {
            // An id of 0 or less means no road. The first depth found is the shortest, and keeping
            // it also stops the walk from circling on looped roads.
            if (next > 0 && !depth.contains(next)) {
                depth[next] = depth[city] + 1;
                reached.push_back(next);
            }
        }
    }
    return depth;
}
