// A battle built from any level file: the level reader, the battle's set-up over what it read
// (map boxes, pieces, insects and their sight), and its first frames, coins included.
#include "FuzzSupport.h"
#include "GameScene.h"
#include "MapRect.h"
#include "SQLiteDB.h"
#include "SceneManager.h"
#include "SettingsKeys.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

constexpr int kLevel = 70;
// The ready tip and the first moments of the countdown: contacts with the map's edges, knock-outs
// and their coins already happen there.
constexpr int kFrames = 40;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startEngine();
    // The level file is looked up in the scratch folder first.
    engine::FileUtils::getInstance()->setSearchPaths({fuzz::scratch(), "height_960"});
    if (!SQLiteDB::sharedSQLiteDB()->Open("db.db")) std::abort();
    // Past the tutorial, as most battles are played.
    SceneManager::getInstance()->setTeachingMode(2);
    SettingsKeys::setInt(SettingsKeys::SpecialLevel, 0);
    SettingsKeys::setInt(SettingsKeys::CurrentLevel, kLevel);
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::asFile(std::to_string(kLevel) + ".txt", data, size);
    // Each input's map sets the battle's rectangle, as the first battle of a process does.
    MapRect::s_MapRect = engine::Rect();
    engine::Director* director = engine::Director::getInstance();
    director->replaceScene(GameScene::createScene());
    for (int frame = 0; frame < kFrames; ++frame) engine::Runtime::stepFrame(1.f / 60.f);
    // The battle goes before the next input.
    director->replaceScene(engine::Scene::create());
    engine::Runtime::stepFrame(1.f / 60.f);
    fuzz::drainPool();
    return 0;
}
