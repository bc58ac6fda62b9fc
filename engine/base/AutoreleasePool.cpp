#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

namespace {
AutoreleasePool* g_current = nullptr;
}

AutoreleasePool& AutoreleasePool::current()
{
    // The process-wide pool lives for the whole run; pools made later stack on top of it.
    static AutoreleasePool s_root{RootTag{}};
    return g_current ? *g_current : s_root;
}

AutoreleasePool::AutoreleasePool(RootTag) {}

AutoreleasePool::AutoreleasePool()
    : m_previous(g_current)
{
    g_current = this;
}

AutoreleasePool::~AutoreleasePool()
{
    drain();
    if (g_current == this) {
        g_current = m_previous;
    }
}

void AutoreleasePool::addObject(Ref* object)
{
    m_objects.push_back(object);
}

void AutoreleasePool::drain()
{
    // Releasing may destroy objects whose destructors autorelease more objects: keep draining
    // until the pool stays empty.
    while (!m_objects.empty()) {
        std::vector<Ref*> batch;
        batch.swap(m_objects);
        for (Ref* object : batch) {
            object->release();
        }
    }
}

bool AutoreleasePool::contains(const Ref* object) const
{
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

} // namespace engine
