#pragma once
// What a cache found for a resource name, kept by name so that a name asked for again is not
// looked up on disk again. Forgotten whenever the search paths, the resource root or the
// writable folder change. Private to the engine.

#include <string>
#include <unordered_map>

#include "engine/FileUtils.h"

namespace engine {

template <class T>
class ResolvedNames {
public:
    /// The value remembered for `name`, or nullptr.
    const T* find(const std::string& name) {
        refresh();
        auto found = m_values.find(name);
        return found == m_values.end() ? nullptr : &found->second;
    }
    void remember(const std::string& name, T value) {
        refresh();
        m_values[name] = std::move(value);
    }
    void clear() { m_values.clear(); }

private:
    void refresh() {
        const unsigned generation = FileUtils::getInstance()->getPathsGeneration();
        if (generation == m_generation) return;
        m_values.clear();
        m_generation = generation;
    }
    std::unordered_map<std::string, T> m_values;
    unsigned m_generation = 0;
};

}  // namespace engine
