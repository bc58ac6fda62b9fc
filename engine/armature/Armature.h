#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/Bone.h"
#include "engine/armature/BonePose.h"
#include "engine/base/RefPtr.h"

namespace engine {

// A skeletal animation node made from an armature the data manager holds: its bones are child
// nodes drawn in the export's drawing order, and its movement player advances every frame while
// the node is in the running scene. The armature's origin is the bones' origin.
class Armature : public Node {
public:
    // Null (with a log line) when no export added to the data manager has that armature.
    static Armature* create(const std::string& armatureName);

    const std::string& getArmatureName() const { return m_armatureName; }
    ArmatureAnimation* getAnimation() const { return m_animation.get(); }
    // Every bone, in the export's order (parents before children).
    const std::vector<Bone*>& getBones() const { return m_bones; }
    // Null when the armature has no bone of that name.
    Bone* getBone(const std::string& boneName) const;

    // The shown pictures' box in the armature's own coordinates (a zero box at the origin when
    // nothing is shown).
    Rect getBoxInArmature() const;
    // That box in the parent's coordinates: what collision boxes use. Hides Node's, which only
    // knows the content size.
    Rect getBoundingBox() const;

    void update(float dt) override;

    // Places every bone (one pose per bone, in order); used by the movement player.
    void applyPoses(const std::vector<BonePose>& poses);
    // The same with the bones' armature transforms already worked out.
    void applyPlacements(std::span<const BonePlacement> placements);
    const std::vector<BonePose>& currentPoses() const { return m_poses; }

protected:
    Armature() = default;
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&...);
    bool init(const std::string& armatureName);

private:
    std::string m_armatureName;
    std::vector<Bone*> m_bones;  // children of this node
    std::vector<RefPtr<Bone>> m_keptBones;  // so a bone a caller removes cannot dangle here
    std::vector<BonePose> m_poses;
    RefPtr<ArmatureAnimation> m_animation;
};

} // namespace engine
