#include "engine/armature/Armature.h"

#include <algorithm>

#include "engine/armature/AnimationData.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/draw/PointBounds.h"

namespace engine {

Armature* Armature::create(const std::string& armatureName)
{
    return createAutoreleased<Armature>(armatureName);
}

bool Armature::init(const std::string& armatureName)
{
    if (!Node::init()) {
        return false;
    }
    const ArmatureData* data = ArmatureDataManager::getInstance()->getArmatureData(armatureName);
    if (!data) {
        log("Armature: no armature \"%s\" has been loaded (add its export to the armature data manager first)",
            armatureName.c_str());
        return false;
    }
    m_armatureName = armatureName;
    std::vector<BonePose> bind;
    for (std::size_t i = 0; i < data->bones.size(); ++i) {
        const ArmatureBone& boneData = data->bones[i];
        Bone* parent = boneData.parent >= 0 ? m_bones[static_cast<std::size_t>(boneData.parent)] : nullptr;
        Bone* bone = Bone::create(boneData, static_cast<int>(i), parent);
        m_bones.push_back(bone);
        m_keptBones.emplace_back(bone);
        addChild(bone, boneData.z);
        bind.push_back(BonePose::fromBind(boneData));
    }
    applyPoses(bind);
    m_animation = ArmatureAnimation::create(this, AnimationData::create(*data));
    scheduleUpdate();
    return true;
}

Bone* Armature::getBone(const std::string& boneName) const
{
    for (Bone* bone : m_bones) {
        if (bone->getName() == boneName) {
            return bone;
        }
    }
    return nullptr;
}

void Armature::applyPoses(const std::vector<BonePose>& poses)
{
    const std::size_t count = std::min(poses.size(), m_bones.size());
    for (std::size_t i = 0; i < count; ++i) {
        m_bones[i]->applyPose(poses[i]);
    }
    m_poses = poses;
}

Rect Armature::getBoxInArmature() const
{
    std::vector<Vec2> corners;
    for (const Bone* bone : m_bones) {
        Rect box;
        if (bone->getParent() == this && bone->displayBox(box)) {
            corners.emplace_back(box.getMinX(), box.getMinY());
            corners.emplace_back(box.getMaxX(), box.getMaxY());
        }
    }
    return PointBounds::of(corners.data(), corners.size());
}

Rect Armature::getBoundingBox() const
{
    return PointBounds::ofTransformed(getBoxInArmature(), getNodeToParentTransform());
}

void Armature::update(float /*dt*/)
{
    // One movement frame per engine frame: the director's step is fixed, so the step length is
    // not needed and frame counts stay exact.
    m_animation->update();
}

} // namespace engine
