/*
 * Counts references by hand and deletes the object when the last is released, so counted objects
 * must be created with new.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain()
{
    ++m_uReferenceCount;
}

void Ref::release()
{
    if (m_uReferenceCount == 0) {
        log("engine: release of an object that has no reference left");
        return;
    }
    if (--m_uReferenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease()
{
    // The count stays the same: the pool takes over a reference already held and releases it when
    // drained.
    AutoreleasePool::current().addObject(this);
    return this;
}

} // namespace engine
