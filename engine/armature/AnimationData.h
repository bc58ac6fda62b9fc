#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/armature/PoseTable.h"
#include "engine/base/Ref.h"
#include "engine/formats/ArmatureData.h"

namespace engine {

// One movement as one armature node plays it: the export's keyframes and events, shared by every
// node of the armature, and the node's own loop flag.
struct AnimationMovement {
    const ArmatureMovement* source = nullptr;
    int index = 0;  // in the export's order
    std::string name;
    bool loop = false;
};

// The movements of one armature node. The loop flags are the node's own, so that changing one
// (`getAnimationData()->getMovement("death")->loop = false`) changes this node only; the
// keyframes and the placements worked out from them are shared and stay alive as long as this.
class AnimationData : public Ref {
public:
    static AnimationData* create(std::shared_ptr<PoseTable> poses);
    ~AnimationData() override;
    AnimationData(const AnimationData&) = delete;
    AnimationData& operator=(const AnimationData&) = delete;

    const std::string& getName() const { return m_poses->armature().name; }
    // Null when there is no movement of that name. The movement list never changes size, so the
    // pointer stays valid as long as this object.
    AnimationMovement* getMovement(const std::string& movementName);
    const AnimationMovement* getMovement(const std::string& movementName) const;
    // Null outside 0..count-1; the export's order.
    const AnimationMovement* getMovementAt(int index) const;
    int getMovementCount() const { return static_cast<int>(m_movements.size()); }
    PoseTable& poses() const { return *m_poses; }

protected:
    AnimationData() = default;
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&...);
    bool init(std::shared_ptr<PoseTable> poses);

private:
    std::shared_ptr<PoseTable> m_poses;
    std::vector<AnimationMovement> m_movements;
};

} // namespace engine
