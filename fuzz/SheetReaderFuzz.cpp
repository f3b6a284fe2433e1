// The sprite-sheet reader over any property list (its texture is looked up next to it).
#include "FuzzSupport.h"
#include "engine/SpriteFrame.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    if (cache->addSpriteFramesWithFile(fuzz::asFile("sheet.plist", data, size))) cache->getSpriteFrameByName("1.png");
    cache->removeSpriteFrames();
    fuzz::drainPool();
    return 0;
}
