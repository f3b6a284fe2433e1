// Start-up over damaged data folders: for each, what the player keeps of their progress
// (balances in the database, cleared levels and stars in the settings) and what they are
// told (a line on the home screen, a log line).

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "AppDelegate.h"
#include "DataFolderLock.h"
#include "EngineTestEnv.h"
#include "GameWinScene.h"
#include "PendingSettings.h"
#include "ProgressNotice.h"
#include "SceneManager.h"
#include "SettingsKeys.h"
#include "SqliteTestFile.h"
#include "TmpfsMount.h"
#include "UIScene.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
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
    // For folders that something else holds or that turn unwritable; the rows above leave
    // these at their defaults.
    // Held from before the start until the test ends: another program's lock, a second copy.
    std::function<std::shared_ptr<void>(const std::string& folder)> hold = nullptr;
    // The start stops cleanly, with the one logged line, and changes nothing in the folder.
    bool startStops = false;
    // Done after the start, before the win; undone when the test ends. Null result: it cannot
    // be done here, and the case is skipped.
    std::function<std::shared_ptr<void>(const std::string& folder)> inPlay = nullptr;
    // The win's settings cannot reach settings.json: the win says so and logs this.
    const char* winNotSaved = nullptr;
};

void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

void truncateFile(const std::string& path, std::uintmax_t size) { fs::resize_file(path, size); }

// Runs `undo` when the last copy of the result goes.
std::shared_ptr<void> whenTheTestEnds(std::function<void()> undo) {
    return std::shared_ptr<void>(new int(0), [undo](void* marker) {
        undo();
        delete static_cast<int*>(marker);
    });
}

// Another connection's exclusive lock on db.db, taken now; let go after `seconds` (or when
// the test ends, whichever comes first).
std::shared_ptr<void> lockDatabase(const std::string& path, double seconds) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
    auto testEnds = std::make_shared<std::promise<void>>();
    auto holder = std::make_shared<std::thread>([db, seconds, ended = testEnds->get_future()] {
        ended.wait_for(std::chrono::duration<double>(seconds));
        sqlite3_exec(db, "rollback", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    });
    return whenTheTestEnds([testEnds, holder] {
        testEnds->set_value();
        holder->join();
    });
}

// What a running copy of the game holds on its data folder.
std::shared_ptr<void> lockFolder(const std::string& folder) {
    fs::create_directories(folder);
    int fd = ::open((folder + DataFolderLock::FileName).c_str(), O_RDWR | O_CREAT, 0644);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    return whenTheTestEnds([fd] { ::close(fd); });
}

void settingsBecomeAFolder(const std::string& folder) {
    fs::remove(folder + "settings.json");
    fs::create_directory(folder + "settings.json");
}

// settings.json stays readable but can no longer be replaced, as an immutable file: a
// read-only bind mount of the file over itself (nothing can be renamed over a mount point).
std::shared_ptr<void> settingsTurnUnwritable(const std::string& folder) {
    const std::string path = folder + "settings.json";
    if (::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0) return nullptr;
    auto unmount = whenTheTestEnds([path] { ::umount2(path.c_str(), MNT_DETACH); });
    if (::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) return nullptr;
    return unmount;
}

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

    // Locks, a second copy, settings that cannot be written, more keyValue rows than slots.
    {"DatabaseLockedForAMoment", [](const std::string&) {}, true, kLevelsCleared, kStarsOfLevel3, "",
     "open db success", false, false, [](const std::string& f) { return lockDatabase(f + "db.db", 0.5); }},
    {"DatabaseLockedThroughTheStart", [](const std::string&) {}, true, kLevelsCleared, kStarsOfLevel3, "",
     "cannot be read now (database is locked): nothing was changed", false, false,
     [](const std::string& f) { return lockDatabase(f + "db.db", 30.0); }, true},
    {"SecondCopyOnTheSameFolder", [](const std::string&) {}, true, kLevelsCleared, kStarsOfLevel3, "",
     "another copy of the game is using the data folder", false, false, [](const std::string& f) { return lockFolder(f); },
     true},
    {"SecondCopyOnAnotherFolder", [](const std::string&) {}, true, kLevelsCleared, kStarsOfLevel3, "",
     "open db success", false, false, [](const std::string& f) { return lockFolder(f + "other/"); }},
    {"SettingsFileIsAFolder", settingsBecomeAFolder, true, 0, 0, "", "is not a file", false, false, nullptr, false,
     nullptr, "progress could not be saved: setting Insect_LevelData_1"},
    {"SettingsTurnUnwritableInPlay", [](const std::string&) {}, true, kLevelsCleared, kStarsOfLevel3, "",
     "open db success", false, false, nullptr, false, settingsTurnUnwritable, "cannot write the settings file"},
    {"FortyMoreKeyValueRowsThanSlots",
     [](const std::string& f) {
         // The balances come after the extra rows, beyond the slots in stored order.
         std::string sql = "create temp table balances as select * from keyValue where key in ('keldor', 'tolvane');"
                           "delete from keyValue where key in ('keldor', 'tolvane');";
         for (int i = 0; i < 40; ++i) sql += "insert into keyValue values ('extra" + std::to_string(i) + "', '1');";
         sqlitetest::exec(f + "db.db", sql + "insert into keyValue select * from balances;");
     },
     true, kLevelsCleared, kStarsOfLevel3, "", "only the first 37 are used", false, false},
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
    // What the next start reads of the settings a win changes: the file as it is, and what
    // the database still records for it.
    std::pair<int, int> settingsAfterRestart() {
        engine::UserDefault::destroyInstance();
        PendingSettings::applyAtStart();
        return {SettingsKeys::getInt(SettingsKeys::LevelNum), SettingsKeys::getLevelStars(1)};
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
    std::shared_ptr<void> held = c.hold ? c.hold(m_dataDir) : nullptr;
    if (c.startStops) {
        std::string dbBefore = sqlitetest::readBytes(m_dataDir + "db.db");
        EXPECT_FALSE(m_app.applicationDidFinishLaunching());
        EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
        EXPECT_TRUE(logContains(c.logged)) << c.logged;
        held.reset();
        EXPECT_EQ(sqlitetest::readBytes(m_dataDir + "db.db"), dbBefore);
        EXPECT_EQ(sqlitetest::readBytes(m_dataDir + "settings.json"), kSettings);
        EXPECT_TRUE(asideFiles(m_dataDir, "db.db.").empty());
        EXPECT_TRUE(asideFiles(m_dataDir, "settings.json.").empty());
        return;
    }
    launch();
    std::shared_ptr<void> changed = c.inPlay ? c.inPlay(m_dataDir) : nullptr;
    if (c.inPlay && !changed) GTEST_SKIP() << "settings.json cannot be made unwritable here (needs the right to mount)";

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
    GameWinScene* win = GameWinScene::create();
    engine::Director::getInstance()->getRunningScene()->addChild(win);
    EXPECT_EQ(manager->getIntValue("keldor"), gold == INT_MAX ? INT_MAX : gold + 25);
    EXPECT_EQ(sqlitetest::one(m_dataDir + "db.db", "select value from keyValue where key='keldor'"),
              std::to_string(manager->getIntValue("keldor")));
    if (c.winNotSaved) {
        EXPECT_NE(win->getChildByName(ProgressNotice::NodeName), nullptr);
        EXPECT_TRUE(logContains(c.winNotSaved)) << c.winNotSaved;
    } else {
        EXPECT_EQ(win->getChildByName(ProgressNotice::NodeName), nullptr);
        EXPECT_FALSE(logContains(ProgressNotice::NotSaved));
    }
    // What the win shows is what the next start has: level 1 cleared (when it was next) with
    // its star.
    std::pair<int, int> shown{SettingsKeys::getInt(SettingsKeys::LevelNum), SettingsKeys::getLevelStars(1)};
    EXPECT_EQ(shown, std::make_pair(c.levelsCleared == 0 ? 1 : c.levelsCleared, 1));
    EXPECT_EQ(settingsAfterRestart(), shown);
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
