#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/formats/ArmatureData.h"

namespace engine {

// The movements of one armature node: its own copy of the export's, so that changing a loop flag
// (`getAnimationData()->getMovement("death")->loop = false`) changes this node only.
class AnimationData : public Ref {
public:
    static AnimationData* create(const ArmatureData& armature);

    const std::string& getName() const { return m_name; }
    // Null when there is no movement of that name. The movement list never changes size, so the
    // pointer stays valid as long as this object.
    ArmatureMovement* getMovement(const std::string& movementName);
    const ArmatureMovement* getMovement(const std::string& movementName) const;
    // Null outside 0..count-1; the export's order.
    const ArmatureMovement* getMovementAt(int index) const;
    int getMovementCount() const { return static_cast<int>(m_movements.size()); }

protected:
    AnimationData() = default;
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&...);
    bool init(const ArmatureData& armature);

private:
    std::string m_name;
    std::vector<ArmatureMovement> m_movements;
};

} // namespace engine
