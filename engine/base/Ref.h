#pragma once

namespace engine {

// Base of every reference-counted engine object. A new object starts with one reference owned by
// its creator; `autorelease` hands that reference to the current pool, which drops it at the end
// of the frame unless somebody retained the object (a parent node, a RefPtr member, a cache).
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return m_uReferenceCount; }

protected:
    Ref() = default;

private:
    unsigned m_uReferenceCount = 1;
};

// The engine's creation idiom: allocate, run `init(args...)`, autorelease; null when init fails.
template <typename T, typename... Args>
T* createAutoreleased(Args&&... args)
{
    T* object = new T();
    if (object->init(static_cast<Args&&>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

} // namespace engine
