#include "engine/Ref.h"

namespace engine {

Ref::~Ref() = default;

Ref* Ref::autorelease() {
    AutoreleasePool::instance().addObject(this);
    return this;
}

AutoreleasePool& AutoreleasePool::instance() {
    // Never destroyed: objects may still be released during static destruction.
    static auto* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::addObject(Ref* object) { m_objects.push_back(object); }

void AutoreleasePool::clear() {
    // Releasing may autorelease new objects; those wait for the next drain.
    std::vector<Ref*> objects;
    objects.swap(m_objects);
    for (Ref* object : objects) object->release();
    if (m_objects.empty()) {
        objects.clear();
        m_objects.swap(objects);  // keep the capacity: no allocation in the next frame
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    for (const Ref* o : m_objects)
        if (o == object) return true;
    return false;
}

}  // namespace engine
