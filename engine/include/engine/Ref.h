#pragma once
// Intrusive reference counting, the autorelease pool and the retaining list.
//
// Ownership rules: `create()` functions return an autoreleased object (count 1, released
// when the pool drains after the frame). Adding an object to a parent node, a RefVector
// or a RefPtr retains it. Never `delete` a Ref; release it.

#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Inline: the action manager and the tree call them many times a frame.
    void retain() {
        assert(m_referenceCount > 0);
        ++m_referenceCount;
    }
    /// Deletes the object when the count reaches zero.
    void release() {
        assert(m_referenceCount > 0);
        if (--m_referenceCount == 0) delete this;
    }
    /// Puts the object into the current pool; it is released once when the pool drains.
    Ref* autorelease();
    unsigned getReferenceCount() const { return m_referenceCount; }

protected:
    Ref() = default;

private:
    unsigned m_referenceCount = 1;
};

/// The pool of objects to release after the current frame. Director::mainLoop drains it.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void addObject(Ref* object);
    /// Releases every pooled object once. Safe when releasing pools new objects.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
};

/// A strong pointer to a Ref: retains on assignment, releases on reset or destruction.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : m_ptr(p) { if (m_ptr) m_ptr->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o.m_ptr) {}
    RefPtr(RefPtr&& o) noexcept : m_ptr(o.m_ptr) { o.m_ptr = nullptr; }
    ~RefPtr() { if (m_ptr) m_ptr->release(); }
    RefPtr& operator=(RefPtr o) { std::swap(m_ptr, o.m_ptr); return *this; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& o) { std::swap(m_ptr, o.m_ptr); }
    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }

private:
    T* m_ptr = nullptr;
};

/// A list that retains what it holds (the game's reference-counted lists).
template <class T>
class RefVector {
public:
    RefVector() = default;
    RefVector(const RefVector& o) : m_items(o.m_items) { for (T* t : m_items) t->retain(); }
    RefVector& operator=(const RefVector& o) {
        if (this != &o) { RefVector copy(o); std::swap(m_items, copy.m_items); }
        return *this;
    }
    ~RefVector() { clear(); }

    void pushBack(T* item) { assert(item); item->retain(); m_items.push_back(item); }
    /// Removes the first occurrence; returns whether it was present.
    bool eraseObject(T* item) {
        for (auto it = m_items.begin(); it != m_items.end(); ++it) {
            if (*it == item) { m_items.erase(it); item->release(); return true; }
        }
        return false;
    }
    void erase(std::size_t index) { T* t = m_items.at(index); m_items.erase(m_items.begin() + index); t->release(); }
    void clear() { auto items = std::move(m_items); m_items.clear(); for (T* t : items) t->release(); }
    bool contains(const T* item) const {
        for (T* t : m_items) if (t == item) return true;
        return false;
    }
    T* at(std::size_t i) const { return m_items.at(i); }
    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    typename std::vector<T*>::const_iterator begin() const { return m_items.begin(); }
    typename std::vector<T*>::const_iterator end() const { return m_items.end(); }

private:
    std::vector<T*> m_items;
};

}  // namespace engine
