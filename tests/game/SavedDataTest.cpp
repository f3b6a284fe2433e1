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
#include "CatalogueValue.h"
#include "EngineTestEnv.h"
#include "GameScene.h"
#include "GameWinScene.h"
#include "PendingSettings.h"
#include "LevelScene.h"
#include "LotteryScene.h"
#include "ProgressNotice.h"
#include "RoleScene.h"
#include "SceneManager.h"
#include "SettingsKeys.h"
#include "ShopScence.h"
#include "SqliteTestFile.h"
#include "TmpfsMount.h"
#include "UIScene.h"
#include "WidgetTap.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "engine/ui/ScrollView.h"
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
    // After the start: what the player does next with the damaged value (tapping through the
    // screens, with its own checks), or nothing.
    std::function<void()> use = {};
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
// ---- damaged catalogue values and a chosen insect out of range ----
// Each stored price, cost factor, pack size, prize and reward negative and beyond the int range:
// one warning names table, row and column, and the purchase, spin or claim that would use it is
// refused with a notice, never paid to or charged from the player.

void settle() {
    for (int i = 0; i < 40; ++i) engine::Runtime::stepFrame(1.f / 60.f);
}
engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
template <class Screen>
Screen* runningScreen() {
    for (engine::Node* child : running()->getChildren())
        if (auto* found = dynamic_cast<Screen*>(child)) return found;
    return nullptr;
}
void tapAndSettle(engine::ui::Widget* widget, const char* what) {
    EXPECT_TRUE(testenv::tap(widget, what));
    settle();
}
engine::Node* card(engine::Node* root, const char* list, int tag) {
    auto* view = dynamic_cast<engine::ui::ScrollView*>(testenv::findIn(root, list));
    return view ? view->getInnerContainer()->getChildByTag(tag) : nullptr;
}
// The press was refused with the notice and changed nothing stored.
void expectRefused() {
    engine::Node* notice = running()->getChildByName(ProgressNotice::NodeName);
    ASSERT_NE(notice, nullptr) << "no notice";
    auto* label = dynamic_cast<engine::ui::TextBMFont*>(notice->getChildren().front());
    EXPECT_EQ(label ? label->getString() : "", CatalogueValue::UnusableNotice);
}

// From the home screen: the roster, then the buy button of card `row`.
void buyOnRosterCard(int row) {
    tapAndSettle(testenv::findInScene("roleBtn"), "roleBtn");
    RoleScene* roster = runningScreen<RoleScene>();
    ASSERT_NE(roster, nullptr);
    tapAndSettle(testenv::findIn(card(roster->rolePanel, "roleScrollView", row), "buyBtn"), "card's buy");
    expectRefused();
}
// From the home screen: the roster, the first insect's skill panel, its first skill's raise.
void raiseFirstSkill() {
    tapAndSettle(testenv::findInScene("roleBtn"), "roleBtn");
    RoleScene* roster = runningScreen<RoleScene>();
    ASSERT_NE(roster, nullptr);
    tapAndSettle(testenv::findIn(card(roster->rolePanel, "roleScrollView", 0), "toSkillDesc"), "card's skills");
    ASSERT_NE(roster->skillPanel, nullptr);
    tapAndSettle(testenv::findIn(roster->skillPanel, "buyBtn"), "skill raise");
    expectRefused();
}
// From the home screen: the shop, then the first gold pack.
void buyFirstGoldPack() {
    tapAndSettle(testenv::findInScene("shopBtn"), "shopBtn");
    ShopScence* shop = runningScreen<ShopScence>();
    ASSERT_NE(shop, nullptr);
    tapAndSettle(testenv::findIn(card(shop->bankPanel, "bankList", 101), "buyBtn"), "gold pack");
    expectRefused();
}
// From the home screen: the shop, its wheel, the day's free spin.
void spinTheWheel() {
    tapAndSettle(testenv::findInScene("shopBtn"), "shopBtn");
    tapAndSettle(testenv::findInScene("lotteryBtn"), "lotteryBtn");
    ASSERT_NE(runningScreen<LotteryScene>(), nullptr);
    tapAndSettle(testenv::findInScene("startBtn"), "startBtn");
    expectRefused();
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::Day), 100) << "the day's free spin is left";
}
// From the home screen: the shop, its achievements panel, the first row's claim.
void claimFirstAchievement() {
    tapAndSettle(testenv::findInScene("shopBtn"), "shopBtn");
    tapAndSettle(testenv::findInScene("achieveBtn"), "achieveBtn");
    engine::Node* list = testenv::findInScene("shopList");
    auto* view = dynamic_cast<engine::ui::ScrollView*>(list);
    ASSERT_NE(view, nullptr);
    tapAndSettle(testenv::findIn(view->getInnerContainer()->getChildByTag(0), "buyBtn"), "claim");
    expectRefused();
}
// The roster flags the first owned insect, and a battle starts with it.
void playWithTheFirstOwnedInsect() {
    tapAndSettle(testenv::findInScene("roleBtn"), "roleBtn");
    RoleScene* roster = runningScreen<RoleScene>();
    ASSERT_NE(roster, nullptr);
    for (int row = 0; row < SceneManager::kInsectInfoCapacity; ++row) {
        engine::ui::Widget* flag = testenv::findIn(card(roster->rolePanel, "roleScrollView", row), "outFlag");
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->isVisible(), row == 0) << row;
    }
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::CurrentInsect), 0);
    SceneManager::getInstance()->setTeachingMode(2);
    tapAndSettle(testenv::findIn(roster->rolePanel, "copyBtn"), "roster's map button");
    LevelScene* map = runningScreen<LevelScene>();
    ASSERT_NE(map, nullptr);
    tapAndSettle(testenv::findIn(testenv::findIn(map->mapPanel, "level1"), "btn"), "node 1");
    tapAndSettle(testenv::findIn(map->preGamePanel, "startBtn"), "start");
    auto* game = dynamic_cast<GameScene*>(running()->getChildByTag(GameScene::SceneTag));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->levelError, "");
    EXPECT_NE(game->player, nullptr);
}

FolderCase damagedCatalogue(const char* name, std::string sql, const char* logged, std::function<void()> use) {
    return {name, [sql](const std::string& f) { sqlitetest::exec(f + "db.db", sql); }, true, kLevelsCleared,
            kStarsOfLevel3, "", logged, false, false, nullptr, false, nullptr, nullptr, std::move(use)};
}
FolderCase chosenInsect(const char* name, int stored) {
    std::string settings = "{\n  \"Insect_LevelData_3\": 2,\n  \"Insect_levelNum\": 7,\n  \"Skarnel_Day\": 100,\n"
                           "  \"InsectCurrentNum\": " + std::to_string(stored) + "\n}\n";
    return {name, [settings](const std::string& f) { sqlitetest::writeBytes(f + "settings.json", settings); }, true,
            kLevelsCleared, kStarsOfLevel3, "", "is not an insect row (0 to 7): row 0", false, false,
            nullptr, false, nullptr, nullptr, playWithTheFirstOwnedInsect};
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
    // Damaged catalogue values and a chosen insect out of range.
    damagedCatalogue("InsectPriceNegative", "update insectInfo set price=-5 where insectId=2",
                     "insectInfo row insectId=2: price = -5", [] { buyOnRosterCard(1); }),
    damagedCatalogue("InsectPriceHuge", "update insectInfo set price=2147483648 where insectId=2",
                     "insectInfo row insectId=2: price = 2147483648", [] { buyOnRosterCard(1); }),
    damagedCatalogue("LevelUpFactorANegative", "update insectInfo set a=-5, gotNum=2 where insectId=1",
                     "insectInfo row insectId=1: a = -5", [] { buyOnRosterCard(0); }),
    damagedCatalogue("LevelUpFactorAHuge", "update insectInfo set a=1e10, gotNum=2 where insectId=1",
                     "insectInfo row insectId=1: a = 10000000000", [] { buyOnRosterCard(0); }),
    damagedCatalogue("LevelUpFactorBNegative", "update insectInfo set b=-5 where insectId=1",
                     "insectInfo row insectId=1: b = -5", [] { buyOnRosterCard(0); }),
    damagedCatalogue("LevelUpFactorBHuge", "update insectInfo set b=1e10 where insectId=1",
                     "insectInfo row insectId=1: b = 10000000000", [] { buyOnRosterCard(0); }),
    damagedCatalogue("SkillFactorANegative", "update skillInfo set a=-500 where skillId=211",
                     "skillInfo row skillId=211: a = -500", raiseFirstSkill),
    damagedCatalogue("SkillFactorAHuge", "update skillInfo set a=2147483648 where skillId=211",
                     "skillInfo row skillId=211: a = 2147483648", raiseFirstSkill),
    damagedCatalogue("SkillFactorBNegative", "update skillInfo set b=-500 where skillId=211",
                     "skillInfo row skillId=211: b = -500", raiseFirstSkill),
    damagedCatalogue("SkillFactorBHuge", "update skillInfo set b=4294967296 where skillId=211",
                     "skillInfo row skillId=211: b = 4294967296", raiseFirstSkill),
    damagedCatalogue("BankPriceNegative", "update bankInfo set price='-5' where itemId=101",
                     "bankInfo row itemId=101: price = '-5'", buyFirstGoldPack),
    damagedCatalogue("BankPriceHuge", "update bankInfo set price='2147483648' where itemId=101",
                     "bankInfo row itemId=101: price = '2147483648'", buyFirstGoldPack),
    damagedCatalogue("BankPriceNotANumber", "update bankInfo set price='abc' where itemId=101",
                     "bankInfo row itemId=101: price = 'abc'", buyFirstGoldPack),
    damagedCatalogue("PackSizeNegative", "update bankInfo set Num=-300 where itemId=101",
                     "bankInfo row itemId=101: Num = -300", buyFirstGoldPack),
    damagedCatalogue("PackSizeHuge", "update bankInfo set Num=2147483648 where itemId=101",
                     "bankInfo row itemId=101: Num = 2147483648", buyFirstGoldPack),
    damagedCatalogue("WheelPrizeNegative", "update lottery set lottery_num=-5000",
                     "lottery row lottery_id=1: lottery_num = -5000", spinTheWheel),
    damagedCatalogue("WheelPrizeHuge", "update lottery set lottery_num=2147483648",
                     "lottery row lottery_id=1: lottery_num = 2147483648", spinTheWheel),
    damagedCatalogue("FirstRewardNegative", "update achivement set award1=-100 where achi_id=1",
                     "achivement row achi_id=1: award1 = -100", claimFirstAchievement),
    damagedCatalogue("FirstRewardHuge", "update achivement set award1=2147483648 where achi_id=1",
                     "achivement row achi_id=1: award1 = 2147483648", claimFirstAchievement),
    damagedCatalogue("SecondRewardNegative", "update achivement set award2=-100, gotNum=1 where achi_id=1",
                     "achivement row achi_id=1: award2 = -100", claimFirstAchievement),
    damagedCatalogue("SecondRewardHuge", "update achivement set award2=2147483648, gotNum=1 where achi_id=1",
                     "achivement row achi_id=1: award2 = 2147483648", claimFirstAchievement),
    damagedCatalogue("ThirdRewardNegative", "update achivement set award3=-100, gotNum=2, ifNum=20 where achi_id=1",
                     "achivement row achi_id=1: award3 = -100", claimFirstAchievement),
    damagedCatalogue("ThirdRewardHuge", "update achivement set award3=2147483648, gotNum=2, ifNum=20 where achi_id=1",
                     "achivement row achi_id=1: award3 = 2147483648", claimFirstAchievement),
    chosenInsect("ChosenInsectTooHigh", 99),
    chosenInsect("ChosenInsectNegative", -1),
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
    if (c.use) c.use();

    SceneManager* manager = SceneManager::getInstance();
    int gold = manager->getIntValue("keldor");
    if (c.keepsGold) {
        EXPECT_EQ(manager->getIntValue("tolvane"), kStones);
    }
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
