#pragma once
// A battle on the headless engine with real Box2D, the packaged database and art: small
// level files are written into the test's temporary folder, which is searched first.

#include <box2d/box2d.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "Ball.h"
#include "EngineTestEnv.h"
#include "GameScene.h"
#include "SQLiteDB.h"
#include "SceneManager.h"
#include "SettingsKeys.h"
#include "TapLayer.h"
#include "engine/Engine.h"

namespace battle2 {

constexpr float kFrame = 1.f / 60.f;

// One level line; `label` fills the fixed-width label (7 characters on item lines).
inline std::string item(const char* label, const std::vector<float>& values) {
    std::string line = label;
    line.resize(7, ' ');
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) line += ",";
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", double(values[i]));
        line += buffer;
    }
    return line;
}
inline std::string floorTile(int kind, float x, float y) { return item("floor:", {float(kind), x, y, 0, 1, 0}); }
inline std::string object(int kind, float x, float y, float rotation = 0, float scale = 1, int moveType = 0) {
    return item("object:", {float(kind), x, y, rotation, scale, float(moveType)});
}
inline std::string hero(float x, float y) { return item("insect:", {1, x, y, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0}); }
inline std::string enemy(int kind, float x, float y, int level = 1) {
    return item("insect:", {float(kind), x, y, 0, 1, 0, 0, float(level), 0, 0, 0, 0, 0});
}

// The path of the level file `n` as the game ships it.
inline std::string packagedLevel(int n) {
    return std::string(IA_TEST_RESOURCE_ROOT) + "/height_960/" + std::to_string(n) + ".txt";
}

// A 1920 x 1280 level of the given floor tiles, map objects and insects.
inline std::string levelText(const std::vector<std::string>& floors, const std::vector<std::string>& objects,
                             const std::vector<std::string>& insects) {
    std::string text = "mapsize: 1920,1280\nfriction:2\nrange3:  1,3\nrange4:    1,3\nvalue5:    0\n"
                       "flags:     0,0,0\nvalues7:   0,0\n";
    text += "blockSizes:0," + std::to_string(floors.size()) + "," + std::to_string(objects.size()) + "," +
            std::to_string(insects.size()) + "\n";
    for (const auto* block : {&floors, &objects, &insects})
        for (const std::string& line : *block) text += line + "\n";
    return text;
}

class BattleTest : public testenv::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({m_dataDir, "height_960"});
        ASSERT_TRUE(SQLiteDB::sharedSQLiteDB()->Open("db.db"));
        // Past the tutorial: during the countdown only the player's insect follows its body.
        SceneManager::getInstance()->setTeachingMode(2);
    }

    // Writes the level as `level`.txt, builds the battle and runs it as the scene.
    GameScene* start(int level, const std::string& text) {
        std::ofstream(m_dataDir + std::to_string(level) + ".txt") << text;
        build(level);
        frames(1);
        return game;
    }
    // Builds the battle of the packaged level file `level` (not one written by the test) and
    // runs it as the scene.
    GameScene* startPackaged(int level) {
        engine::FileUtils::getInstance()->setSearchPaths({"height_960"});
        return build(level);
    }
    GameScene* build(int level) {
        SettingsKeys::setInt(SettingsKeys::CurrentLevel, level);
        engine::Scene* scene = GameScene::createScene();
        engine::Director::getInstance()->runWithScene(scene);
        game = static_cast<GameScene*>(scene->getChildByTag(GameScene::SceneTag));
        return game;
    }
    void seconds(float s) { frames(int(std::lround(s * 60.f))); }
    // Runs until the ready tip and the countdown are over (4.2 s after the build).
    void untilPlaying() {
        for (int i = 0; i < 600 && game->battleState == BattleReady; ++i) frames(1);
    }

    // The pieces in the world that are of class T (and of `type` when it is not negative).
    template <class T>
    std::vector<T*> pieces(int type = -1) const {
        std::vector<T*> found;
        for (b2Body* body = game->world->GetBodyList(); body; body = body->GetNext()) {
            auto* piece = reinterpret_cast<b2Sprite*>(body->GetUserData().pointer);
            auto* typed = dynamic_cast<T*>(piece);
            if (typed && (type < 0 || piece->getType() == type)) found.push_back(typed);
        }
        return found;
    }
    std::vector<TapLayer*> overlays() const {
        std::vector<TapLayer*> found;
        for (engine::Node* child : game->getChildren())
            if (auto* overlay = dynamic_cast<TapLayer*>(child)) found.push_back(overlay);
        return found;
    }
    // How many children of the battle layer stand at z-order `z`.
    int spritesAtZ(int z) const {
        int n = 0;
        for (engine::Node* child : game->battleLayer->getChildren())
            if (child->getLocalZOrder() == z) ++n;
        return n;
    }

    GameScene* game = nullptr;
};

}  // namespace battle2
