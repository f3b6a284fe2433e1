// The stored-settings file read at start-up: salvage, the game's key types, the size cap and
// the write-back, then a read of every kind.
#include "FuzzSupport.h"
#include "SettingsKeys.h"
#include "engine/UserDefault.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startEngine();
    engine::UserDefault::setKnownKeys(SettingsKeys::knownKeys());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::UserDefault::destroyInstance();
    fuzz::clearScratch();
    fuzz::asFile("settings.json", data, size);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->getIntegerForKey("Insect_levelNum");
    store->getBoolForKey("Skarnel_bSound", true);
    store->getFloatForKey("speed");
    store->getStringForKey("Skarnel_Skill_Tree");
    store->setIntegerForKey("Insect_LevelData_3", 2);
    engine::UserDefault::destroyInstance();
    return 0;
}
