// A full disk under the player's data folder (a small tmpfs): what could not be stored is said
// on the screen that asked, the files stay whole, and the game stores again once there is room.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "AppDelegate.h"
#include "EngineTestEnv.h"
#include "GameWinScene.h"
#include "ProgressNotice.h"
#include "SceneManager.h"
#include "SettingsKeys.h"
#include "SqliteTestFile.h"
#include "TmpfsMount.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"

namespace {

namespace fs = std::filesystem;

// Fills what is left of the disk; false when nothing would fill it.
bool fillDisk(const std::string& path) {
    std::ofstream filler(path, std::ios::binary);
    std::string block(4096, 'f');
    for (int i = 0; i < 100000 && filler.write(block.data(), std::streamsize(block.size())); ++i) filler.flush();
    return !filler;
}

class FullDiskTest : public testenv::EngineTest {};

TEST_F(FullDiskTest, AWinOnAFullDiskSaysSoKeepsTheFilesWholeAndLandsOnceThereIsRoom) {
    std::string folder = m_dataDir + "disk/";
    fs::create_directory(folder);
    testenv::TmpfsMount disk(folder, "512k");
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    engine::FileUtils::getInstance()->setWritablePath(folder);
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    frames(2);
    SceneManager* manager = SceneManager::getInstance();
    int gold = manager->getIntValue("keldor");
    SettingsKeys::setInt(SettingsKeys::CurrentLevel, 1);
    SettingsKeys::setInt(SettingsKeys::CurrentGold, 25);
    frames(1);
    engine::UserDefault::flushPending();
    std::string settingsBefore = sqlitetest::readBytes(folder + "settings.json");

    ASSERT_TRUE(fillDisk(folder + "filler"));
    GameWinScene* win = GameWinScene::create();
    engine::Director::getInstance()->getRunningScene()->addChild(win);
    frames(1);
    EXPECT_EQ(manager->getIntValue("keldor"), gold);
    EXPECT_NE(win->getChildByName(ProgressNotice::NodeName), nullptr);
    EXPECT_TRUE(logContains("progress could not be saved: keldor: database or disk is full"));
    EXPECT_EQ(sqlitetest::one(folder + "db.db", "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(sqlitetest::one(folder + "db.db", "select value from keyValue where key='keldor'"), std::to_string(gold));
    // The win's settings (stars, cleared levels) stay out with its credit; the frame's other
    // settings cannot be written either, and the file on disk is the whole one from before.
    engine::UserDefault::flushPending();
    EXPECT_TRUE(logContains("cannot write the settings file"));
    EXPECT_EQ(sqlitetest::readBytes(folder + "settings.json"), settingsBefore);

    fs::remove(folder + "filler");
    GameWinScene::create();
    frames(1);
    EXPECT_EQ(manager->getIntValue("keldor"), gold + 25);
    EXPECT_EQ(sqlitetest::one(folder + "db.db", "select value from keyValue where key='keldor'"), std::to_string(gold + 25));
    engine::UserDefault::flushPending();
    EXPECT_TRUE(nlohmann::json::parse(sqlitetest::readBytes(folder + "settings.json")).is_object());
}

}  // namespace
