#pragma once

#include <string>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/2d/Sprite.h"
#include "engine/armature/PoseTable.h"
#include "engine/base/RefPtr.h"
#include "engine/formats/ArmatureData.h"

namespace engine {

class Armature;

// One bone of an armature: a child node of the armature (all bones are siblings, ordered by their
// drawing order) showing one of its display pictures. Its place comes from the bone hierarchy:
// `getArmatureTransform()` takes the bone's space into the armature's, unmirrored, and the node's
// own position is the bone's offset in the armature (the origin of that transform).
class Bone : public Node {
public:
    static Bone* create(const ArmatureBone& data, int index, Bone* parentBone);

    int getBoneIndex() const { return m_index; }
    Bone* getParentBone() const { return m_parentBone; }
    Armature* getArmature() const;
    const ArmatureBone& getBoneData() const { return m_data; }

    // The display shown now (a sprite), or null when the bone shows nothing or its picture is missing.
    Sprite* getDisplayRenderNode() const;
    int getDisplayIndex() const { return m_displayIndex; }
    // -1 shows nothing; an index the bone does not have shows nothing too. Checked here because
    // every bone of every armature asks for its display every frame and it rarely changes.
    void changeDisplayByIndex(int index)
    {
        if (index != m_displayIndex) {
            showDisplay(index);
        }
    }

    const AffineTransform& getArmatureTransform() const { return m_armatureTransform; }
    // The bone's origin in the armature's (unmirrored) coordinates: where a shot leaves the bow.
    Vec2 getOffset() const { return Vec2(m_armatureTransform.tx, m_armatureTransform.ty); }
    // The shown picture's rectangle in the armature's coordinates, false when there is none.
    bool displayBox(Rect& box) const;

    // Places the bone where its armature's pose puts it.
    void place(const BonePlacement& placement);

    // Drawn with the transform the hierarchy gives, which may skew (a scaled parent turns a
    // rotated child), so the node's own position, rotation and scale are not used for drawing.
    void visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty) override;

protected:
    Bone() = default;
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&...);
    bool init(const ArmatureBone& data, int index, Bone* parentBone);

private:
    void showDisplay(int index);

    ArmatureBone m_data;
    int m_index = 0;
    Bone* m_parentBone = nullptr;  // a sibling under the same armature, which outlives neither
    std::vector<RefPtr<Sprite>> m_displays;  // by display index; null when the picture is missing
    int m_displayIndex = -1;
    AffineTransform m_armatureTransform;
};

} // namespace engine
