#pragma once

#include <vector>

namespace engine {

class Ref;

// Holds the creation reference of autoreleased objects until `drain`, which the director calls
// once at the end of every frame. Tests may push a pool of their own with `ScopedPool`.
class AutoreleasePool {
public:
    static AutoreleasePool& current();

    void addObject(Ref* object);
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return m_objects.size(); }

    // Constructing a pool makes it current until it is destroyed.
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

private:
    struct RootTag {};
    explicit AutoreleasePool(RootTag);

    std::vector<Ref*> m_objects;
    AutoreleasePool* m_previous = nullptr;
};

// A pool that becomes current for its scope and is drained when the scope ends.
using ScopedPool = AutoreleasePool;

} // namespace engine
