/*
 * Delivers named notifications by calling the matching observers directly from the post. A removal
 * only marks its entry, and compact() erases marked entries once no post is running, so indexes
 * stay valid while callbacks change the list. The post depth counts nested posts, which a callback
 * may start.
 */
#include "engine/base/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::getInstance()
{
    static NotificationCenter s_instance;
    return &s_instance;
}

void NotificationCenter::addObserver(const void* target, const std::string& name, Callback callback)
{
    for (const auto& observer : m_observers) {
        // Marked entries do not count, so a callback can remove an observer and add it again
        // during the same post.
        if (!observer.removed && observer.target == target && observer.name == name) {
            return;  // already observing: one delivery per post, as a player would expect
        }
    }
    m_observers.push_back({target, name, std::move(callback)});
}

void NotificationCenter::removeObserver(const void* target, const std::string& name)
{
    for (auto& observer : m_observers) {
        if (observer.target == target && observer.name == name) {
            observer.removed = true;
        }
    }
    compact();
}

int NotificationCenter::removeAllObservers(const void* target)
{
    int count = 0;
    for (auto& observer : m_observers) {
        if (observer.target == target && !observer.removed) {
            observer.removed = true;
            ++count;
        }
    }
    compact();
    return count;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object)
{
    // Observers may add or remove observers while being called: iterate by index over the
    // observers present at the start and skip the ones removed meanwhile.
    ++m_postDepth;
    // Observers added by a callback land beyond this count and first hear the next post.
    const std::size_t count = m_observers.size();
    for (std::size_t i = 0; i < count && i < m_observers.size(); ++i) {
        if (!m_observers[i].removed && m_observers[i].name == name) {
            // Called through a copy, because a callback that adds an observer may reallocate the
            // vector and destroy the stored function while it runs.
            Callback callback = m_observers[i].callback;
            callback(object);
        }
    }
    --m_postDepth;
    compact();
}

std::size_t NotificationCenter::observerCount(const std::string& name) const
{
    return static_cast<std::size_t>(std::count_if(m_observers.begin(), m_observers.end(), [&](const Observer& o) {
        return !o.removed && o.name == name;
    }));
}

void NotificationCenter::compact()
{
    // An inner post leaves the depth at 1 or more, so only the outermost one erases entries.
    if (m_postDepth > 0) {
        return;
    }
    m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(), [](const Observer& o) { return o.removed; }),
                      m_observers.end());
}

} // namespace engine
