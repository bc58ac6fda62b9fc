#pragma once

#include <utility>

namespace engine {

// A kept reference to a Ref-derived object: retains on assignment, releases on reset or
// destruction, so a member never holds a bare `retain` without its `release`.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : m_ptr(object) { if (m_ptr) m_ptr->retain(); }  // NOLINT: implicit by design
    RefPtr(const RefPtr& other) : RefPtr(other.m_ptr) {}
    RefPtr(RefPtr&& other) noexcept : m_ptr(std::exchange(other.m_ptr, nullptr)) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) { return *this = other.m_ptr; }
    RefPtr& operator=(RefPtr&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_ptr = std::exchange(other.m_ptr, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* object)
    {
        if (object) object->retain();
        reset();
        m_ptr = object;
        return *this;
    }

    void reset()
    {
        if (T* old = std::exchange(m_ptr, nullptr)) old->release();
    }

    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    bool operator==(const T* other) const { return m_ptr == other; }

private:
    T* m_ptr = nullptr;
};

} // namespace engine
