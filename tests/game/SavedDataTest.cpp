// Start-up over damaged data folders: for each, what the player keeps of their progress
// (balances in the database, cleared levels and stars in the settings) and what they are
// told (a line on the home screen, a log line).

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <string>

#include "AppDelegate.h"
#include "EngineTestEnv.h"
#include "GameWinScene.h"
#include "ProgressNotice.h"
#include "SceneManager.h"
#include "SettingsKeys.h"
#include "SqliteTestFile.h"
#include "TmpfsMount.h"
#include "UIScene.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/ui/TextBMFont.h"

namespace {

namespace fs = std::filesystem;

// The player's progress before the damage: in the database and in the settings.
constexpr int kGold = 777;
constexpr int kStones = 55;
constexpr int kLevelsCleared = 7;
constexpr int kStarsOfLevel3 = 2;
const char* const kSettings = "{\n  \"Insect_LevelData_3\": 2,\n  \"Insect_levelNum\": 7,\n  \"Skarnel_Day\": 100\n}\n";

std::string seedPath() { return std::string(IA_TEST_RESOURCE_ROOT) + "/height_960/db.db"; }
int seedInt(const std::string& sql) { return std::stoi(sqlitetest::one(seedPath(), sql)); }
int seedGold() { return seedInt("select value from keyValue where key='keldor'"); }

struct FolderCase {
    const char* name;
    // Damages the folder that holds db.db and settings.json.
    std::function<void(const std::string& folder)> damage;
    // What the player keeps: kGold (their own) or the seed's balance after a replaced file.
    bool keepsGold;
    int levelsCleared;
    int starsOfLevel3;
    // The home screen's line (empty: none), and a log line.
    const char* told;
    const char* logged;
    bool dbKeptAside;
    bool settingsKeptAside;
};

void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

void truncateFile(const std::string& path, std::uintmax_t size) { fs::resize_file(path, size); }

const FolderCase kCases[] = {
    {"TruncatedDatabase", [](const std::string& f) { truncateFile(f + "db.db", 5000); }, false, kLevelsCleared,
     kStarsOfLevel3, "Saved data could not be read: kept as db.db.damaged-", "cannot be read", true, false},
    {"ZeroByteDatabase", [](const std::string& f) { truncateFile(f + "db.db", 0); }, false, kLevelsCleared,
     kStarsOfLevel3, "Saved data could not be read: kept as db.db.damaged-", "it is empty", true, false},
    {"RandomBytesDatabase",
     [](const std::string& f) {
         std::string bytes;
         for (int i = 0; i < 30000; ++i) bytes += char((i * 7919 + 13) % 251);
         sqlitetest::writeBytes(f + "db.db", bytes);
     },
     false, kLevelsCleared, kStarsOfLevel3, "Saved data could not be read: kept as db.db.damaged-",
     "not a SQLite database", true, false},
    {"DirectoryInPlaceOfTheDatabase",
     [](const std::string& f) {
         fs::remove(f + "db.db");
         fs::create_directory(f + "db.db");
     },
     false, kLevelsCleared, kStarsOfLevel3, "Saved data could not be read: kept as db.db.damaged-", "not a file", true,
     false},
    {"MissingTableAndRows",
     [](const std::string& f) { sqlitetest::exec(f + "db.db", "drop table bankInfo; delete from keyValue where key='lackGold';"); },
     true, kLevelsCleared, kStarsOfLevel3, "", "table bankInfo was missing", false, false},
    {"WrongValueTypes",
     [](const std::string& f) {
         sqlitetest::writeBytes(f + "settings.json", "{\"Insect_LevelData_3\": 2, \"Insect_levelNum\": \"7\", \"Skarnel_bSound\": 3}");
     },
     true, 0, kStarsOfLevel3, "", "setting Insect_levelNum", false, true},
    {"HugeValues",
     [](const std::string& f) {
         sqlitetest::exec(f + "db.db", "update keyValue set value='99999999999999' where key='keldor';"
                                       "update insectInfo set m=-5, maxV=1e400 where insectId=1;");
         sqlitetest::writeBytes(f + "settings.json", "{\"Insect_LevelData_3\": 2, \"Insect_levelNum\": 1e20}");
     },
     true, 0, kStarsOfLevel3, "", "insect 1: stored m = -5 cannot be used", false, true},
    {"NestedSettings",
     [](const std::string& f) {
         sqlitetest::writeBytes(f + "settings.json",
                                "{\n  \"Insect_LevelData_3\": 2,\n  \"junk\": {\"a\": [1, {\"b\": 2}]},\n  \"Insect_levelNum\": 7\n}\n");
     },
     true, kLevelsCleared, kStarsOfLevel3, "", "key \"junk\" dropped", false, true},
    {"TruncatedSettings",
     [](const std::string& f) {
         std::string text = kSettings;
         sqlitetest::writeBytes(f + "settings.json", text.substr(0, text.find("\"Skarnel_Day\"") + 8));
     },
     true, kLevelsCleared, kStarsOfLevel3, "", "settings.json was damaged: kept as", false, true},
};

class SavedDataTest : public testenv::EngineTest, public ::testing::WithParamInterface<FolderCase> {
protected:
    // The player's own data, as a run of the game left it.
    void writeProgress(const std::string& folder) {
        fs::copy_file(seedPath(), folder + "db.db", fs::copy_options::overwrite_existing);
        sqlitetest::exec(folder + "db.db", "update keyValue set value='" + std::to_string(kGold) +
                                               "' where key='keldor'; update keyValue set value='" +
                                               std::to_string(kStones) + "' where key='tolvane';");
        sqlitetest::writeBytes(folder + "settings.json", kSettings);
    }
    void launch() {
        ASSERT_TRUE(m_app.applicationDidFinishLaunching());
        frames(2);
    }
    // The line on the home screen, or empty.
    std::string homeNotice() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        for (engine::Node* child : scene->getChildren()) {
            if (!dynamic_cast<UIScene*>(child)) continue;
            engine::Node* notice = child->getChildByName(ProgressNotice::NodeName);
            if (!notice || notice->getChildren().empty()) return std::string();
            auto* label = dynamic_cast<engine::ui::TextBMFont*>(notice->getChildren().front());
            return label ? label->getString() : std::string();
        }
        return std::string();
    }
    std::vector<std::string> asideFiles(const std::string& folder, const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        return names;
    }

    AppDelegate m_app;
};

TEST_P(SavedDataTest, KeepsWhatCanBeReadAndSaysWhatWasLost) {
    const FolderCase& c = GetParam();
    writeProgress(m_dataDir);
    c.damage(m_dataDir);
    launch();

    SceneManager* manager = SceneManager::getInstance();
    int gold = manager->getIntValue("keldor");
    if (std::string(c.name) == "HugeValues")
        EXPECT_EQ(gold, INT_MAX);
    else
        EXPECT_EQ(gold, c.keepsGold ? kGold : seedGold());
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::LevelNum), c.levelsCleared);
    EXPECT_EQ(SettingsKeys::getLevelStars(3), c.starsOfLevel3);
    std::string told = homeNotice();
    if (*c.told)
        EXPECT_EQ(told.rfind(c.told, 0), 0u) << told;
    else
        EXPECT_EQ(told, "");
    EXPECT_TRUE(logContains(c.logged)) << c.logged;
    EXPECT_EQ(asideFiles(m_dataDir, "db.db.damaged-").size(), c.dbKeptAside ? 1u : 0u);
    EXPECT_EQ(asideFiles(m_dataDir, "settings.json.corrupt-").size(), c.settingsKeptAside ? 1u : 0u);

    // Every table the game loads is whole again: the insects, the shop and the texts.
    EXPECT_EQ(manager->getInsectInfo()[7].insectId, 8);
    EXPECT_GT(manager->getInsectInfo()[0].m, 0.0);
    EXPECT_LT(manager->getInsectInfo()[0].maxV, 1e6);
    EXPECT_EQ(manager->getBankInfo()[13].itemId, seedInt("select itemId from bankInfo limit 1 offset 13"));
    EXPECT_FALSE(manager->getKeyValue("lackGold").empty());

    // A win after the start lands, and balances clamp instead of wrapping.
    SettingsKeys::setInt(SettingsKeys::CurrentLevel, 1);
    SettingsKeys::setInt(SettingsKeys::CurrentGold, 25);
    engine::Director::getInstance()->getRunningScene()->addChild(GameWinScene::create());
    EXPECT_EQ(manager->getIntValue("keldor"), gold == INT_MAX ? INT_MAX : gold + 25);
    EXPECT_EQ(sqlitetest::one(m_dataDir + "db.db", "select value from keyValue where key='keldor'"),
              std::to_string(manager->getIntValue("keldor")));
    EXPECT_FALSE(logContains(ProgressNotice::NotSaved));
}

INSTANTIATE_TEST_SUITE_P(Folders, SavedDataTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

// A read-only folder: everything stored is still read and shown; the player is told at
// start that nothing will be saved, and each win says it could not be saved.
TEST_F(SavedDataTest, ReadOnlyFolderKeepsEverythingAndSaysNothingWillBeSaved) {
    std::string folder = m_dataDir + "ro/";
    fs::create_directory(folder);
    testenv::TmpfsMount mount(folder, "1m");
    if (!mount.mounted()) GTEST_SKIP() << mount.why();
    writeProgress(folder);
    ASSERT_TRUE(mount.remountReadOnly());
    engine::FileUtils::getInstance()->setWritablePath(folder);
    launch();

    SceneManager* manager = SceneManager::getInstance();
    EXPECT_EQ(manager->getIntValue("keldor"), kGold);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::LevelNum), kLevelsCleared);
    EXPECT_EQ(homeNotice(), "Saved data is read-only: progress will not be saved");
    SettingsKeys::setInt(SettingsKeys::CurrentLevel, 1);
    SettingsKeys::setInt(SettingsKeys::CurrentGold, 25);
    GameWinScene* win = GameWinScene::create();
    engine::Director::getInstance()->getRunningScene()->addChild(win);
    EXPECT_EQ(manager->getIntValue("keldor"), kGold);
    EXPECT_NE(win->getChildByName(ProgressNotice::NodeName), nullptr);
    EXPECT_TRUE(logContains("progress could not be saved: tolvane:"));
}

}  // namespace
