#pragma once
// The last step of every create(): an object whose init failed is released and nullptr
// returned; otherwise the object is handed to the autorelease pool.

namespace engine::detail {

template <class T>
T* finishCreate(T* object, bool initialized) {
    if (!initialized) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

/// For objects whose set-up cannot fail.
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

}  // namespace engine::detail
