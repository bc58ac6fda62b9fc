#pragma once

#include <string>
#include <unordered_map>

#include "engine/2d/Animation.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Frame animations by name (created on first use, never destroyed).
class AnimationCache {
public:
    static AnimationCache* getInstance();

    void addAnimation(Animation* animation, const std::string& name);  // replaces one of that name
    // Null (with a log line) when there is none.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void removeAllAnimations();

private:
    AnimationCache() = default;

    std::unordered_map<std::string, RefPtr<Animation>> m_animations;
};

} // namespace engine
