/*
 * Turns the stored choice into a row that is valid for the insect table. When it is out of range,
 * the fallback is written back to the settings, so the next call reads a valid row.
 */
#include "ChosenInsect.h"

#include "SceneManager.h"
#include "SettingsKeys.h"
#include "engine/Log.h"

namespace {

int firstOwnedRow() {
    const SInsectInfo* table = SceneManager::getInstance()->getInsectInfo();
    for (int row = 0; row < SceneManager::kInsectInfoCapacity; ++row)
        if (table[row].gotNum >= 1) return row;
    return 0;
}

}  // namespace

namespace ChosenInsect {

int row() {
    int stored = SettingsKeys::getInt(SettingsKeys::CurrentInsect);
    // Only the range is tested: a row in range is returned even when its gotNum is 0.
    if (stored >= 0 && stored < SceneManager::kInsectInfoCapacity) return stored;
    int fallback = firstOwnedRow();
    engine::logWarning("stored %s %d is not an insect row (0 to %d): row %d, the first owned insect, is chosen instead",
                       SettingsKeys::CurrentInsect.name, stored, SceneManager::kInsectInfoCapacity - 1, fallback);
    SettingsKeys::setInt(SettingsKeys::CurrentInsect, fallback);
    return fallback;
}

}  // namespace ChosenInsect
