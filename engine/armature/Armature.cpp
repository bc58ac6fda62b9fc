/*
 * Builds a set of bone nodes from a loaded armature and places them as its animation plays. init
 * creates the bones, then the animation, then shows the bind pose; from then on update drives the
 * animation, which calls back into applyPlacements or applyPoses. Both record the shown poses in
 * m_poses, from which a later blend starts.
 */
#include "engine/armature/Armature.h"

#include <algorithm>

#include "engine/armature/AnimationData.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/2d/PointBounds.h"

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
    std::shared_ptr<PoseTable> poses = ArmatureDataManager::getInstance()->getPoseTable(armatureName);
    if (!poses) {
        log("Armature: no armature \"%s\" has been loaded (add its export to the armature data manager first)",
            armatureName.c_str());
        return false;
    }
    m_armatureName = armatureName;
    const ArmatureData& data = poses->armature();
    std::vector<BonePose> bind;
    for (std::size_t i = 0; i < data.bones.size(); ++i) {
        const ArmatureBone& boneData = data.bones[i];
        // Looked up among the bones made so far, so a parent must come before its children in the
        // data.
        Bone* parent = boneData.parent >= 0 ? m_bones[static_cast<std::size_t>(boneData.parent)] : nullptr;
        Bone* bone = Bone::create(boneData, static_cast<int>(i), parent);
        m_bones.push_back(bone);
        m_keptBones.emplace_back(bone);
        // Every bone is a direct child of the armature, even one with a parent bone, so z orders
        // them all against each other.
        addChild(bone, boneData.z);
        bind.push_back(BonePose::fromBind(boneData));
    }
    // Must precede applyPoses, which reaches the pose table through m_animation.
    m_animation = ArmatureAnimation::create(this, AnimationData::create(std::move(poses)));
    applyPoses(bind);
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
    std::vector<BonePlacement> placements;
    m_animation->getAnimationData()->poses().place(poses, placements);
    applyPlacements(placements);
    m_poses = poses;
}

void Armature::applyPlacements(std::span<const BonePlacement> placements)
{
    // Surplus placements are ignored, and bones without one stay where they are.
    const std::size_t count = std::min(placements.size(), m_bones.size());
    m_poses.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        m_bones[i]->place(placements[i]);
        m_poses[i] = placements[i].pose;
    }
}

Rect Armature::getBoxInArmature() const
{
    std::vector<Vec2> corners;
    for (const Bone* bone : m_bones) {
        Rect box;
        // A bone removed from the armature is still in m_bones but must not widen the box.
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
