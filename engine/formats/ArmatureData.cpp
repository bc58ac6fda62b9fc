/*
 * Finds armatures, movements, bones and tracks by linear search, handing out pointers into the
 * vectors themselves, so a result holds only as long as its vector is neither changed nor
 * destroyed.
 */
#include "engine/formats/ArmatureData.h"

#include <algorithm>

namespace engine {

namespace {

template <typename T>
const T* findNamed(const std::vector<T>& items, std::string_view name)
{
    const auto found = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return found == items.end() ? nullptr : &*found;
}

} // namespace

const ArmatureBoneTrack* ArmatureMovement::trackOf(int bone) const
{
    const auto found = std::find_if(tracks.begin(), tracks.end(), [&](const ArmatureBoneTrack& t) { return t.bone == bone; });
    return found == tracks.end() ? nullptr : &*found;
}

const ArmatureMovement* ArmatureData::movement(std::string_view movementName) const
{
    return findNamed(movements, movementName);
}

int ArmatureData::boneIndex(std::string_view boneName) const
{
    const ArmatureBone* bone = findNamed(bones, boneName);
    // findNamed points into `bones` itself, so subtracting the start of the array gives the index:
    // the third bone yields 2.
    return bone ? static_cast<int>(bone - bones.data()) : -1;
}

const ArmatureData* ArmatureFileData::armature(std::string_view armatureName) const
{
    return findNamed(armatures, armatureName);
}

} // namespace engine
