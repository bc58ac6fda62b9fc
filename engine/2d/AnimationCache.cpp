/*
 * Keeps animations in a map that holds a reference to each, so an animation stays available until
 * its entry is replaced or removed.
 */
#include "engine/2d/AnimationCache.h"

#include "engine/base/Log.h"

namespace engine {

AnimationCache* AnimationCache::getInstance()
{
    static AnimationCache* instance = new AnimationCache();
    return instance;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name)
{
    // A null animation is ignored: it neither adds an entry nor replaces the one already stored.
    if (animation) m_animations[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const
{
    const auto found = m_animations.find(name);
    if (found == m_animations.end()) {
        log("AnimationCache: no animation named '%s'", name.c_str());
        return nullptr;
    }
    return found->second.get();
}

void AnimationCache::removeAnimation(const std::string& name)
{
    m_animations.erase(name);
}

void AnimationCache::removeAllAnimations()
{
    m_animations.clear();
}

} // namespace engine
